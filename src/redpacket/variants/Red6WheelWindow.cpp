/*
 * Runs the ticket wheel from click to payout. Spin shows a rewarded video, whose close sends the
 * request; OnReply stores the answer and sets the target cell, and Step moves the highlight there
 * frame by frame. When the time is up, Step closes the window and hands the reply to
 * GCRed6RequestRed::ReceiveMsg. isRequest covers the wait for the reply and isStart the rotation,
 * and Spin refuses to start during either. Callbacks that can outlive the window check alive_
 * before they touch it.
 */
#include "redpacket/variants/Red6WheelWindow.h"

#include <cmath>
#include <random>

#include "ads/AdShowListener.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/UICtrlBase.h"
#include "framework/ui/WindowRegistry.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "redpacket/core/CGRed6RequestRed.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/Red2RedPoint.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/variants/Red6WheelItem.h"
#include "redpacket/variants/Red6WheelWindowCtrl.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(Red6WheelWindow);

namespace {

constexpr int kTimeoutMs = 5000;

// The wheel's own part of a ticket reply: the spins left, in the account and on the badge.
void StoreSpinsLeft(const GCRed6RequestRed& reply) {
  // Without a logged-in account only the badge is updated.
  if (std::shared_ptr<GCNewLogin> account = GCNewLogin::Current()) account->surplusTurntableNum = reply.surplusTurntableNum;
  Red2RedPoint::BroadRedPointEvent(Red2RedPointType::Red6Wheel, reply.surplusTurntableNum);
}

}  // namespace

// Returns the stored function by reference, so assigning to the result replaces the source for
// later picks. The default generator is seeded once, on first use.
std::function<int(int, int)>& Red6WheelWindow::RandomInt() {
  static std::function<int(int, int)> random = [](int min, int max) {
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<int>(min, max)(engine);
  };
  return random;
}

// Level 3 sits at cells 2 and 6 of levelSave, so a draw of 0 gives cell 2 and a draw of 1 gives
// cell 6. A level outside 1 to 3 falls back to cell 0.
int Red6WheelWindow::PickCell(int rewardLevel) {
  if (rewardLevel < 1 || rewardLevel > 3) return 0;
  std::vector<int> cells;
  for (size_t i = 0; i < levelSave.size(); ++i)
    if (levelSave[i] == rewardLevel) cells.push_back(int(i));
  if (cells.empty()) return 0;
  // The clamp keeps the index valid even if a replaced random source ignores its range.
  return cells[size_t(std::clamp(RandomInt()(0, int(cells.size()) - 1), 0, int(cells.size()) - 1))];
}

// The polynomial has zero speed at both ends, so the wheel starts and stops softly. At u = 0.5 it
// is exactly 0.5: from 0 to 26 the position is then 13.
float Red6WheelWindow::EasedPosition(int startId, int endId, float u) {
  return float(startId) + float(endId - startId) * (u * u * u * (u * (6 * u - 15) + 10));
}

void Red6WheelWindow::OnLoadSuccess() {
  Red6WindowBase::OnLoadSuccess();
  ctrl = Ctrl<Red6WheelWindowCtrl>();
  if (!ctrl) return;
  auto close = [] { framework::GameUIManager::GetInstance()->CloseUI<Red6WheelWindow>(); };
  if (ctrl->closeBtn) ctrl->closeBtn->onClick.AddListener(close);
  if (ctrl->delayCloseBtn) {
    ctrl->delayCloseBtn->onClick.AddListener(close);
    AddFWindowDelayClose(ctrl->delayCloseBtn.get());
  }
  // The search can also return an image on the container itself; it is left out so that lamp
  // indices alternate cleanly.
  if (ctrl->lightList)
    for (engine::Image* lamp : ctrl->lightList->GetComponentsInChildren<engine::Image>(true))
      if (lamp->gameObject() != ctrl->lightList.get()) lightEffect.emplace_back(lamp);
  // Flips lightState from false to true, which lights the even lamps before the first frame.
  FlipLights();
  std::weak_ptr<bool> alive = alive_;
  if (ctrl->startBtn)
    ctrl->startBtn->onClick.AddListener([this, alive] {
      if (auto flag = alive.lock(); flag && *flag) Spin();
    });
  if (ctrl->wheelList) {
    int i = 0;
    for (Red6WheelItem* item : ctrl->wheelList->GetComponentsInChildren<Red6WheelItem>(true)) {
      red6WheelItems.emplace_back(item);
      if (item->choseImg) item->choseImg->SetActive(false);
      // Cells take their levels in child order; a ninth cell would start again with levelSave[0].
      item->Init(levelSave[size_t(i % int(levelSave.size()))]);
      ++i;
    }
  }
  ctrl->AddUpdateAction([this, alive] {
    if (auto flag = alive.lock(); flag && *flag) Step(engine::Time::deltaTime());
  });
  RefreshRemain();
}

void Red6WheelWindow::OnClose() {
  Red6WindowBase::OnClose();
  // Closed in the middle of a spin: the reply already arrived, so it is still shown.
  if (isStart && gcBase) {
    isStart = false;
    // The local pointer keeps the reply alive through the call, whatever happens to gcBase
    // meanwhile.
    std::shared_ptr<GCRed6RequestRed> reply = gcBase;
    GCRed6RequestRed::ReceiveMsg(*reply);
  }
}

void Red6WheelWindow::RefreshRemain() {
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  if (ctrl && ctrl->remainText)
    ctrl->remainText->SetText("剩余次数:" + std::to_string(account ? account->surplusTurntableNum : 0));
}

void Red6WheelWindow::FlipLights() {
  lightState = !lightState;
  if (!ctrl) return;
  for (size_t i = 0; i < lightEffect.size(); ++i) {
    if (!lightEffect[i]) continue;
    // Neighbouring lamps are opposite: even ones are lit while lightState is true, odd ones while
    // it is false.
    const bool on = (lightState && i % 2 == 0) || (!lightState && i % 2 == 1);
    lightEffect[i]->SetSprite(on ? ctrl->haveLight : ctrl->noLight);
  }
}

void Red6WheelWindow::Spin() {
  if (isRequest || isStart) return;
  if (GlobalRedPacketManager* hub = GlobalRedPacketManager::Instance()) hub->DataTracking("Red6WheelPlayBtnClick");
  isRequest = true;
  auto listener = std::make_shared<ads::AdShowListener>();
  // Shared by copies of the listener, so a second close report is recognised and sends no second
  // request.
  auto paid = std::make_shared<bool>(false);
  std::weak_ptr<bool> alive = alive_;
  listener->onCloseListener = [this, alive, paid](const std::string&, const ads::AdInfo* ad) {
    if (*paid) return;  // one request per watched video
    *paid = true;
    auto request = std::make_shared<CGRed6RequestRed>(Red6DividentType::Wheel, ad ? ad->price : 0.0,
                                                      ad ? ad->ad_source_id : std::string(), 0);
    request->SendMessage(kTimeoutMs).OnReply<GCRed6RequestRed>([this, alive](GCRed6RequestRed& reply) {
      // The reply may come after the window is gone; this is not touched unless the flag is still
      // true.
      if (auto flag = alive.lock(); flag && *flag) {
        OnReply(reply);
        return;
      }
      // The wheel closed while the request was out: pay and show it now.
      StoreSpinsLeft(reply);
      GCRed6RequestRed::ReceiveMsg(reply);
    });
  };
  RedPacketGlobalConfig::ShowRewardAD("Red6RedPacket", listener, true, false);
}

void Red6WheelWindow::OnReply(GCRed6RequestRed& reply) {
  gcBase = std::make_shared<GCRed6RequestRed>(reply);
  GCRed6RequestRed::Instance = gcBase;
  isRequest = false;
  // The new spin starts where the last one stopped, so startId must be read before lastResult is
  // overwritten.
  startId = lastResult;
  lastResult = PickCell(reply.rewardLevel);
  // Must come before RefreshRemain, which reads the count back from the account.
  StoreSpinsLeft(reply);
  rotateTimer = 0;
  // Adds three full turns of 8 cells. From cell 5 to cell 2 the target is 26, a way of 21 cells,
  // and 26 % 8 is 2 again.
  endId = lastResult + 3 * int(levelSave.size());
  isStart = true;
  RefreshRemain();
}

void Red6WheelWindow::Step(float deltaTime) {
  lightTimer_ += deltaTime;
  // A long frame can owe several flips: 1.6 s gives two and carries 0.1 s over.
  while (lightTimer_ >= kLightSeconds) {
    lightTimer_ -= kLightSeconds;
    FlipLights();
  }
  if (!isStart) return;
  rotateTimer += deltaTime;
  if (rotateTimer > maxRoateTime) {
    rotateTimer = maxRoateTime;
    // Cleared before CloseUI, since OnClose would otherwise find a running spin and deliver the
    // same reply a second time.
    isStart = false;
    // Sets the exact target, so rounding in the easing cannot leave the highlight one cell short.
    currId = float(endId);
    Highlight(int(std::floor(currId)));
    framework::GameUIManager::GetInstance()->CloseUI<Red6WheelWindow>();
    if (std::shared_ptr<GCRed6RequestRed> reply = gcBase) GCRed6RequestRed::ReceiveMsg(*reply);
    return;
  }
  currId = EasedPosition(startId, endId, rotateTimer / maxRoateTime);
  Highlight(int(std::floor(currId)));
}

void Red6WheelWindow::Highlight(int cell) {
  const int count = int(red6WheelItems.size());
  if (count == 0) return;
  // Wraps the running position onto the cells, negative values included: with 8 cells, 26 gives 2
  // and -1 gives 7. The count comes from the layout, so it must equal levelSave's size for the
  // stop to match the picked cell.
  const int chosen = ((cell % count) + count) % count;
  for (int i = 0; i < count; ++i)
    if (red6WheelItems[size_t(i)] && red6WheelItems[size_t(i)]->choseImg)
      red6WheelItems[size_t(i)]->choseImg->SetActive(i == chosen);
}

void Red6WheelWindow::GetReward() {
  isStart = false;
  framework::GameUIManager::GetInstance()->CloseUI<Red6WheelWindow>();
  if (std::shared_ptr<GCRed6RequestRed> reply = gcBase) GCRed6RequestRed::ReceiveMsg(*reply);
}

}  // namespace quvi::cashRedPacket
