#pragma once
#include <functional>
#include <map>
#include <memory>

namespace quvi::cashRedPacket {

class CGRed2GetTaskReward;
class GCRed2GetTaskReward;

// Daily tasks, achievements, the moment sign and the countdown packets claim
// their rewards with one request class, whose replies reach one handler. The
// handler installed here routes each reply by the claim type it carries, so a
// reply never lands on the screen of another kind of claim sent after it.
class Red2TaskRewardRouter {
 public:
  using Handler = std::function<void(GCRed2GetTaskReward&)>;

  // Sends the claim `type` for `id`; its reply goes to `handler` (the latest
  // handler of that type). `onError` runs when the request fails.
  static std::shared_ptr<CGRed2GetTaskReward> Send(int type, int id, Handler handler,
                                                   std::function<void()> onError = {});
  // Routes one reply. A reply without a type goes to the claim sent last; a
  // type nobody claims still stores its balance.
  static void Dispatch(GCRed2GetTaskReward& reply);
  static void Reset();

 private:
  static std::map<int, Handler>& Handlers();
  static int& LastType();
};

}  // namespace quvi::cashRedPacket
