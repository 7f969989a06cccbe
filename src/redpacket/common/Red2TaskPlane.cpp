/*
 * Shows how many passes are still needed for the next cash draw. Login, pass-count and CashLottery
 * events all lead to Refresh, which reads the account and the cash-chance rows, has Compute turn
 * them into done and target, and updates the texts, bar, icon and button shake. Awake builds the
 * shake once; Refresh only plays or pauses it.
 */
#include "redpacket/common/Red2TaskPlane.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/TweenShortcuts.h"
#include "redpacket/common/Red2TextFormat.h"
#include "redpacket/core/CountData.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/RedPacketProgress.h"
#include "redpacket/core/RedPacketWindows.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red2TaskPlane);

void Red2TaskPlane::DescribeFields(engine::FieldTable<Red2TaskPlane>& f) {
  using C = Red2TaskPlane;
  f.Field("mainDesc", &C::mainDesc)
      .Field("progressText", &C::progressText)
      .Field("progressBg", &C::progressBg)
      .Field("progressValue", &C::progressValue)
      .Field("redPacketBtn", &C::redPacketBtn)
      .Field("canCashTipsIcon", &C::canCashTipsIcon)
      .Field("rotateAngle", &C::rotateAngle)
      .Field("rotateDuration", &C::rotateDuration);
}

// The target is the sum of needPassCount over all chances up to the current one, since passes are
// counted in total. With rows of 5, 10 and 20, one draw and none pending, k is 1 and the target
// 15; 12 passes give 12 of 15. If that draw is still pending, k is 0 and the result is 5 of 5.
Red2TaskPlane::Progress Red2TaskPlane::Compute(const std::vector<ExchangeCashTemplate>& chances,
                                               int totalCashDrawCount, bool chancePending, int totalPassCount) {
  Progress p;
  // Must come before the loop: with no rows, size() - 1 would wrap around and the index would be
  // out of range.
  if (chances.empty()) return p;
  // A pending chance is the one just granted: the count still aims at it.
  const int k = std::max(0, chancePending ? totalCashDrawCount - 1 : totalCashDrawCount);
  // Draws beyond the table reuse its last row: with rows of 5, 10 and 20, k = 4 adds 5 + 10 + 20 +
  // 20 + 20 = 75.
  for (int i = 0; i <= k; ++i)
    p.target += chances[std::min<size_t>(size_t(i), chances.size() - 1)].needPassCount;
  // Held between 0 and the target, so the text cannot read 17/15 and the remainder in DescText is
  // not negative.
  p.done = std::min(std::max(0, totalPassCount), p.target);
  return p;
}

// A reached target wins over the draw count. Otherwise accounts without a draw get the first text
// and others the second, filled with the remainder, such as 3 for 12 of 15.
std::string Red2TaskPlane::DescText(const Progress& progress, int totalCashDrawCount) {
  if (progress.reached()) return RedPacketGlobalConfig::TaskPlaneTips03;
  const std::string& text =
      totalCashDrawCount != 0 ? RedPacketGlobalConfig::TaskPlaneTips02 : RedPacketGlobalConfig::TaskPlaneTips01;
  return Red2TextFormat::Fill(text, {std::to_string(progress.target - progress.done)});
}

std::string Red2TaskPlane::ProgressText(const Progress& progress) {
  return std::to_string(progress.done) + "/<color=#FF9313>" + std::to_string(progress.target) + "</color>";
}

void Red2TaskPlane::Awake() {
  if (!redPacketBtn) return;
  redPacketBtn->onClick.AddListener([] {
    if (auto* hub = GlobalRedPacketManager::Instance()) hub->DataTracking("TaskPlaneClick");
    RedPacketWindows::Current().Open("Red2WithdrawWindow", std::any());
  });
  engine::RectTransform* rt = redPacketBtn->gameObject()->transform();
  const float a = rotateAngle, d = rotateDuration;
  shake = engine::DOTween::Sequence();
  // Three weakening swings to each side: a rotateAngle of 10 gives 10, 8 and 6 degrees, with
  // durations shrinking alike. The two Yoyo loops bring the button back before the next swing
  // starts.
  for (float share : {1.0f, 0.8f, 0.6f}) {
    shake->Append(engine::DORotate(rt, a * share, d * share)->SetLoops(2, engine::LoopType::Yoyo));
    shake->Append(engine::DORotate(rt, -a * share, d * share)->SetLoops(2, engine::LoopType::Yoyo));
  }
  shake->AppendInterval(0.35f);
  shake->SetLoops(-1);
}

void Red2TaskPlane::Start() {
  if (progressBg) {
    progressBgWidth = progressBg->sizeDelta().x;
    progressBgHeight = progressBg->sizeDelta().y;
  }
  AutoRelease(GlobalRedPacketManager::GamePassCountChangeEvent().Subscribe({this, &Red2TaskPlane::Refresh}));
  AutoRelease(GlobalRedPacketManager::LoginDataEvent().Subscribe({this, &Red2TaskPlane::Refresh}));
  AutoRelease(GlobalRedPacketManager::countEvent().Subscribe({this, &Red2TaskPlane::OnCount}));
  // Data that arrived before the subscriptions raises no new event, so it is drawn here; the
  // background has been measured by then.
  if (GlobalRedPacketManager::Instance() && GCNewLogin::Current()) Refresh();
}

void Red2TaskPlane::OnDestroy() {
  // The sequence loops without end and turns the button's transform, so it must be stopped before
  // the button goes away.
  if (shake) shake->Kill();
  shake.reset();
  UIFEventAutoRelease::OnDestroy();
}

void Red2TaskPlane::OnCount(CountData* const& count) {
  if (count && count->countType == CountType::CashLottery) Refresh();
}

void Red2TaskPlane::Refresh() {
  // Until the init data, an account and at least one row are present, the method returns and the
  // display keeps its last content.
  if (!GCInitModel::isLoadSuccess()) return;
  auto account = GCNewLogin::Current();
  if (!account) return;
  const std::vector<ExchangeCashTemplate> chances =
      GCInitModel::gcInitModel().cashChance.value_or(std::vector<ExchangeCashTemplate>{});
  if (chances.empty()) {
    engine::Debug::LogWarning("[RedPacket] no cash-chance rows; cash progress left as it is");
    return;
  }
  // A positive surplusCashDrawTime means a granted draw is still unused, which Compute treats as
  // pending.
  const Progress p = Compute(chances, account->totalCashDrawCount, account->surplusCashDrawTime > 0,
                             account->totalPassCount);
  if (p.reached()) {
    if (shake) shake->Play();
    if (canCashTipsIcon) canCashTipsIcon->SetActive(true);
  } else {
    if (shake && shake->IsPlaying()) shake->Pause();
    // Pausing can leave the button tilted in mid-swing, so its rotation is put back to 0.
    if (redPacketBtn) redPacketBtn->gameObject()->transform()->SetLocalRotation(0);
    if (canCashTipsIcon) canCashTipsIcon->SetActive(false);
  }
  if (mainDesc) mainDesc->SetText(DescText(p, account->totalCashDrawCount));
  if (progressText) progressText->SetText(ProgressText(p));
  // A target of 0 is passed on as 1, so Fill is not asked for a share of nothing.
  if (progressValue)
    progressValue->SetSizeDelta({RedPacketProgress::Fill(p.done, p.target == 0 ? 1 : p.target) * progressBgWidth,
                                 progressBgHeight});
}

}  // namespace quvi::cashRedPacket
