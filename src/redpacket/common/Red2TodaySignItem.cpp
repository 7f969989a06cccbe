/*
 * Draws one slot of the moment sign and picks what a tap on it says. Bind stores the slot's row
 * and must come before Show, which reads the reward and hour from it. Show runs again at each
 * refresh, so it first sets the plain look and then lays the state's changes over it.
 */
#include "redpacket/common/Red2TodaySignItem.h"

#include "redpacket/common/Red2NumberText.h"
#include "redpacket/core/RedPacketGlobalConfig.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red2TodaySignItem);

namespace {
const engine::Color kClaimable(252 / 255.f, 72 / 255.f, 9 / 255.f, 1);
const engine::Color kGrey(0.5f, 0.5f, 0.5f, 1);
}  // namespace

void Red2TodaySignItem::Bind(const MomentSignTemplate& row, bool last) {
  momentSignTemplate = row;
  isLast = last;
  bound = true;
  if (mainBtn) mainBtn->onClick.RemoveAllListeners();
}

std::string Red2TodaySignItem::TapTip(Red2TodaySignType type) {
  switch (type) {
    case Red2TodaySignType::timeIsNotUp: return "时间未到";
    case Red2TodaySignType::timeHaveGone: return "已过期";
    case Red2TodaySignType::haveGet: return "已经领取过了";
    // Empty because a claimable slot isn't claimed by its own tap; the plane's button does that.
    case Red2TodaySignType::canGet: return "";
  }
  return "";
}

void Red2TodaySignItem::Show(Red2TodaySignType type) {
  red2TodaySignType = type;
  if (rewardText) rewardText->SetText("+" + Red2NumberText::General(momentSignTemplate.bonusNum));
  if (timeText) {
    timeText->SetText(std::to_string(momentSignTemplate.moment) + "点领奖");
    // Back to black, or a slot that was claimable would keep that colour once its time has passed.
    timeText->SetColor(engine::Color::Black());
  }
  if (lastIcon) lastIcon->SetActive(isLast);
  if (giftIcon) giftIcon->SetActive(isLast);
  if (goldIcon) {
    // The last slot shows the gift icon instead of the gold one.
    goldIcon->gameObject()->SetActive(!isLast);
    goldIcon->SetAlpha(1);
  }
  const bool faded = type == Red2TodaySignType::timeHaveGone || type == Red2TodaySignType::haveGet;
  if (timeText) {
    if (type == Red2TodaySignType::timeHaveGone) timeText->SetText("已过期");
    if (type == Red2TodaySignType::haveGet) {
      timeText->SetText("已领取");
      timeText->SetColor(kGrey);
    }
    if (type == Red2TodaySignType::canGet) timeText->SetColor(kClaimable);
  }
  if (goldIcon && faded) goldIcon->SetAlpha(0.5f);
  // Each refresh replaces the tap action, so a tap matches the state shown.
  if (!mainBtn) return;
  mainBtn->onClick.RemoveAllListeners();
  const std::string tip = TapTip(type);
  if (!tip.empty()) mainBtn->onClick.AddListener([tip] { RedPacketGlobalConfig::ShowTips(tip); });
}

}  // namespace quvi::cashRedPacket
