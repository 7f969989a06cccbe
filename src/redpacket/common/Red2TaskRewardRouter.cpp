/*
 * Sends reward claims and hands each reply to the handler kept for its claim type. Send stores the
 * handler and the type before the request goes out, and Dispatch looks them up when the reply
 * comes. Both live in function statics, so all claims share them until Reset.
 */
#include "redpacket/common/Red2TaskRewardRouter.h"

#include "platform/core/Log.h"
#include "redpacket/core/CGRed2GetTaskReward.h"

namespace quvi::cashRedPacket {

namespace {
constexpr int kTimeoutMs = 5000;
}

std::map<int, Red2TaskRewardRouter::Handler>& Red2TaskRewardRouter::Handlers() {
  static std::map<int, Handler> handlers;
  return handlers;
}

int& Red2TaskRewardRouter::LastType() {
  static int last = 0;
  return last;
}

std::shared_ptr<CGRed2GetTaskReward> Red2TaskRewardRouter::Send(int type, int id, Handler handler,
                                                                std::function<void()> onError) {
  Handlers()[type] = std::move(handler);
  LastType() = type;
  auto request = std::make_shared<CGRed2GetTaskReward>(type, id);
  // The lambda captures nothing, so a reply can be routed whatever became of the screen that sent
  // the claim.
  request->OnReply<GCRed2GetTaskReward>([](GCRed2GetTaskReward& reply) { Dispatch(reply); });
  if (onError) request->AddErrorAction(std::move(onError));
  request->SendMessage(kTimeoutMs);
  return request;
}

void Red2TaskRewardRouter::Dispatch(GCRed2GetTaskReward& reply) {
  const int type = reply.type != 0 ? reply.type : LastType();
  auto it = Handlers().find(type);
  // An empty handler counts as missing too, as calling an empty std::function throws.
  if (it == Handlers().end() || !it->second) {
    engine::Debug::LogWarning("[RedPacket] task reward of type " + std::to_string(type) +
                              " without a claim on screen; balance stored only");
    reply.HandleResult();
    return;
  }
  Handler handler = it->second;  // may be replaced while it runs
  handler(reply);
}

void Red2TaskRewardRouter::Reset() {
  Handlers().clear();
  LastType() = 0;
}

}  // namespace quvi::cashRedPacket
