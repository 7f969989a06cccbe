/*
 * Puts a rewarded video between the player and a packet. Loading wires the buttons and counts the
 * opening, and OnCreate takes over the parameters that say which reward is at stake. From there
 * Refuse closes the gate and counts the refusal, while Watch plays the video and sends the ticket
 * request when it closes. Counters and the last opening time are kept in RedPacketPrefs, so they
 * carry over between windows; the video's state is shared with its callbacks.
 */
#include "redpacket/variants/Red6RequestRedPacketWindow.h"

#include <array>

#include "ads/AdShowListener.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/tween/DOTween.h"
#include "redpacket/common/RedPacketWindowParam.h"
#include "redpacket/core/CGRed6RequestRed.h"
#include "redpacket/core/RedPacketFEvent.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/RedPacketLocalTime.h"
#include "redpacket/core/RedPacketPrefs.h"
#include "redpacket/variants/Red6Ads.h"
#include "redpacket/variants/Red6RequestRedPacketWindowCtrl.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(Red6RequestRedPacketWindow);

namespace {

constexpr const char* kOpenCountKey = "RedPacketOpenCount";
constexpr const char* kOpenTimeKey = "RedPacketLastOpenTime";
constexpr const char* kCloseCountKey = "RedPacketCloseCount";
constexpr int64_t kDayMs = 24LL * 3600 * 1000;

int64_t LocalNow() { return engine::Clock::Current().LocalNowMs(); }

}  // namespace

std::string Red6RequestRedPacketWindow::Title(int kind) {
  static const std::array<const char*, 9> titles = {"过关红包", "气泡红包", "",         "任务红包", "任务红包",
                                                    "转盘红包", "签到红包", "视频红包", "过关红包"};
  // Kinds start at 1 and the array at 0: kind 6 reads titles[5], "转盘红包". Kind 3 is in range but
  // has an empty title.
  return kind >= 1 && kind <= 9 ? titles[size_t(kind - 1)] : "";
}

int Red6RequestRedPacketWindow::ReadOpenCount() {
  // With no stored time the difference below is 0, so the stored count is kept.
  int64_t last = LocalNow();
  if (RedPacketPrefs::HasKey(kOpenTimeKey)) {
    const std::string text = RedPacketPrefs::GetString(kOpenTimeKey);
    last = RedPacketLocalTime::Parse(text);
    // INT64_MIN marks a failed parse and has to be caught before the subtraction, which would
    // overflow.
    if (last == INT64_MIN) {
      engine::Debug::LogError("[RedPacket] unreadable gate opening time \"" + text + "\"; counted as 0");
      return 0;
    }
  }
  // Whole days by integer division: 23 h 59 min gives 0 and keeps the count, 24 h gives 1 and
  // resets it. A clock set back gives 0 or less and keeps it too.
  if ((LocalNow() - last) / kDayMs <= 0) return RedPacketPrefs::GetInt(kOpenCountKey, 0);
  WriteOpenCount(0);
  return 0;
}

void Red6RequestRedPacketWindow::WriteOpenCount(int count) {
  // Each write stamps the present time, so the 24 hours run from the latest opening, not from the
  // first.
  RedPacketPrefs::SetString(kOpenTimeKey, RedPacketLocalTime::Format(LocalNow()));
  RedPacketPrefs::SetInt(kOpenCountKey, count);
}

void Red6RequestRedPacketWindow::OnLoadSuccess() {
  Red6WindowBase::OnLoadSuccess();
  ctrl = Ctrl<Red6RequestRedPacketWindowCtrl>();
  if (ctrl) {
    engine::Ref<engine::Button> close = ctrl->closeBtn, delay = ctrl->delayCloseBtn, get = ctrl->getBtn;
    std::weak_ptr<bool> alive = alive_;
    // Builds a click handler for a member function that does nothing once the window is gone.
    auto guarded = [this, alive](void (Red6RequestRedPacketWindow::*step)()) {
      return [this, alive, step] {
        if (auto flag = alive.lock(); flag && *flag) (this->*step)();
      };
    };
    if (close) close->onClick.AddListener(guarded(&Red6RequestRedPacketWindow::Refuse));
    if (delay) {
      delay->onClick.AddListener(guarded(&Red6RequestRedPacketWindow::Refuse));
      AddFWindowDelayClose(delay.get());
    }
    if (get) get->onClick.AddListener(guarded(&Red6RequestRedPacketWindow::Watch));
  }
  CountOpening();
}

void Red6RequestRedPacketWindow::CountOpening() {
  const int count = ReadOpenCount() + 1;
  WriteOpenCount(count);
  const RedPacketConfig config = RedPacketGlobalConfig::redPacketConfig();
  if (count < config.red6_openRedPacketImageStartTime) return;
  engine::Debug::Log("展示红包打开插屏图片");
  Red6Ads& ads = Red6Ads::Instance();
  // With no image ready the count stays at or above the start value, so the next opening tries
  // again.
  if (!ads.canShowImageInterstitial()) return;
  ads.showImageInterstitial("Red6OpenRedPacket");
  // Stepping the count back spaces the images: with start 5 and interval 3, opening 5 stores 2,
  // and the third opening after that reaches 5 again.
  WriteOpenCount(count - config.red3_normalCloseCPInterval);
}

void Red6RequestRedPacketWindow::OnCreate() {
  if (const auto* p = WindowParamAs<Red6RequestRedPacketParameter>(*this)) param = *p;
  if (ctrl && ctrl->title) ctrl->title->SetText(param ? Title(static_cast<int>(param->type)) : std::string());
}

engine::RectTransform* Red6RequestRedPacketWindow::showNative() const {
  return ctrl ? ctrl->adRect.get() : nullptr;
}

void Red6RequestRedPacketWindow::Refuse() {
  // Level is only a placeholder when there are no parameters; the checks on known keep it from
  // acting as a real level reward.
  const Red6DividentType kind = param ? param->type : Red6DividentType::Level;
  const bool known = param.has_value();
  if (known && kind == Red6DividentType::Level) RedPacketFEvent::GamePassRedPacketOver().BroadCastEvent();
  const float closeTime = ctrl ? ctrl->CloseAnimTime : 0.25f;
  if (known && (kind == Red6DividentType::Level || kind == Red6DividentType::LevelLong)) {
    // The kept level packet flies in as the gate has scaled away.
    engine::DOTween::DelayedCall(std::max(0.0f, closeTime - 0.1f),
                                 [] { RedPacketFEvent::GamePassRedPacketLongStateChange().BroadCastEvent(true); });
  }
  // Copied out of param so that it runs from a local, and run before the window closes.
  std::function<void()> closeAction = param ? param->closeAction : nullptr;
  if (closeAction) closeAction();
  framework::GameUIManager::GetInstance()->CloseUI(className());
  // Refusals add up across windows until a paid video sets the count back to 0 in Watch.
  const int refusals = RedPacketPrefs::GetInt(kCloseCountKey, 0) + 1;
  RedPacketPrefs::SetInt(kCloseCountKey, refusals);
  if (refusals >= RedPacketGlobalConfig::redPacketConfig().red4_ContinuousCloseShowCP)
    RedPacketGlobalConfig::ShowInterstitialAD("CloseRed6OpenPacket", nullptr);
}

void Red6RequestRedPacketWindow::Watch() {
  if (!param) return;
  // One video per gate: a second tap while the video is on its way, or after
  // it paid, asks for nothing (the same gate never pays twice).
  if (video_->pending || video_->paid) return;
  // Set before the video is asked for, so a callback that runs during that call isn't overwritten
  // afterwards.
  video_->pending = true;
  auto listener = std::make_shared<ads::AdShowListener>();
  std::shared_ptr<VideoState> state = video_;
  std::weak_ptr<bool> alive = alive_;
  const Red6DividentType kind = param->type;
  const int target = param->target;
  // Taken by value, because the callback may run when the window can no longer be asked for its
  // name.
  const std::string windowClass = className();
  listener->onCloseListener = [state, alive, kind, target, windowClass](const std::string&, const ads::AdInfo* ad) {
    state->pending = false;
    // A repeated close callback ends here, so one video sends one request.
    if (state->paid) return;
    state->paid = true;
    RedPacketPrefs::SetInt(kCloseCountKey, 0);
    // A close without a revenue record still pays the watched video, at price 0.
    CGRed6RequestRed::SendStaticMsg(kind, ad ? ad->price : 0.0, ad ? ad->ad_source_id : std::string(), target);
    // The request is sent whether or not the window still exists; only closing needs it alive.
    if (auto flag = alive.lock(); flag && *flag) framework::GameUIManager::GetInstance()->CloseUI(windowClass);
  };
  // A video that fails leaves the gate open for another try.
  listener->onErrorListener = [state](const std::string&, const std::string&) { state->pending = false; };
  // False is taken to mean that no video is coming, so the gate accepts taps again.
  if (!RedPacketGlobalConfig::ShowRewardAD(kVideoPosition, listener, true, false)) video_->pending = false;
}

}  // namespace quvi::cashRedPacket
