/*
 * Shows the progress towards the next withdrawal chance as a text and a bar. Awake wires the
 * buttons, measures the bar's background and decides by login and strategy whether the plane is
 * active, and a login event repeats that decision. The numbers come from the current account and
 * are written each time the plane is enabled.
 */
#include "redpacket/common/Red2CashProgressPlane.h"

#include "framework/ui/GameUIManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "redpacket/common/Red2CashLotteryExplainWindow.h"
#include "redpacket/common/Red2TextFormat.h"
#include "redpacket/core/CGBase.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/Red2TipsWindowParameterBase.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/RedPacketProgress.h"
#include "redpacket/core/RedPacketWindows.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red2CashProgressPlane);

namespace {
void Track(const std::string& name) {
  if (auto* hub = GlobalRedPacketManager::Instance()) hub->DataTracking(name);
}
}  // namespace

void Red2CashProgressPlane::Awake() {
  if (getCashBtn)
    getCashBtn->onClick.AddListener([this] {
      Track("cashProgressBtnClick");
      // The tip repeats the progress text as it stands at the click, or is empty without that
      // label.
      const std::string text = cashProgressDesc ? cashProgressDesc->text() : std::string();
      RedPacketWindows::Current().Open("Red2TipsWindow", Red2TipsWindowParameterBase(text, ""));
    });
  if (lotteryExplainBtn)
    lotteryExplainBtn->onClick.AddListener([] {
      Track("cashProgressExplainBtnClick");
      framework::GameUIManager::GetInstance()->OpenUI<Red2CashLotteryExplainWindow>();
    });
  if (tips) tips->SetText(RedPacketGlobalConfig::Red2CashProgressPlaneTips);
  if (progressBg) {
    // The background's size is the full bar; Refresh scales its width by the filled share.
    progressBgWidth = progressBg->size().x;
    progressBgHeight = progressBg->size().y;
  }
  // The login may already be over before the subscription below exists.
  CheckOpenState();
  AutoRelease(GlobalRedPacketManager::LoginDataEvent().Subscribe({this, &Red2CashProgressPlane::CheckOpenState}));
}

void Red2CashProgressPlane::OnEnable() { Refresh(); }

void Red2CashProgressPlane::CheckOpenState() {
  auto* hub = GlobalRedPacketManager::Instance();
  // Until the login succeeds, the plane's active state is left as it is.
  if (!hub || !hub->isLoginSuccess) return;
  gameObject()->SetActive(CGBase::UserStrategy() == "B");
}

// With 10 packets per chance and 3 still needed, (10 - 3) / 10 fills 0.7 of the bar. Subtracting
// as doubles rules out integer overflow.
float Red2CashProgressPlane::Fraction(int needPassForExchangeCash, int exchangeTimeCashPassNum) {
  // A chance that needs no packets is full, never a division by zero.
  return RedPacketProgress::Fill(double(exchangeTimeCashPassNum) - double(needPassForExchangeCash),
                                 exchangeTimeCashPassNum);
}

// Without an account both numbers are 0, which counts as a full bar.
void Red2CashProgressPlane::Refresh() {
  auto account = GCNewLogin::Current();
  const int need = account ? account->needPassForExchangeCash : 0;
  const int perChance = account ? account->exchangeTimeCashPassNum : 0;
  if (cashProgressDesc)
    cashProgressDesc->SetText(Red2TextFormat::Fill(RedPacketGlobalConfig::CashChanceTips, {std::to_string(need)}));
  // Only the width changes: a share of 0.7 on a background 300 wide gives 210.
  if (cashProgressValue)
    cashProgressValue->SetSizeDelta({Fraction(need, perChance) * progressBgWidth, progressBgHeight});
}

}  // namespace quvi::cashRedPacket
