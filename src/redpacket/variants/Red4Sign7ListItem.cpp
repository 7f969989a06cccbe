/*
 * Draws one day of the seven-day sign-in list. The index form takes the reward from the sign-in
 * table and the progress from the current account, then sets the texts, picture, highlight and
 * signed mark; the other form sets only the texts and picture it is given. Control references are
 * checked before use, so an item lacking some of them still draws the rest.
 */
#include "redpacket/variants/Red4Sign7ListItem.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/RedPacketUtils.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red4Sign7ListItem);

namespace {
const engine::Color kTodayOutline(11 / 255.f, 121 / 255.f, 27 / 255.f, 1);
const engine::Color kOtherOutline(17 / 255.f, 90 / 255.f, 151 / 255.f, 1);
}  // namespace

void Red4Sign7ListItem::DescribeFields(engine::FieldTable<Red4Sign7ListItem>& f) {
  using C = Red4Sign7ListItem;
  f.Field("title", &C::title)
      .Field("desc", &C::desc)
      .Field("dayOutline", &C::dayOutline)
      .Field("icon", &C::icon)
      .Field("haveSignImg", &C::haveSignImg)
      .Field("bg", &C::bg)
      .Field("currDaySprite", &C::currDaySprite)
      .Field("showRewardImg", &C::showRewardImg);
}

// Clamps the icon number into the list: with three sprites, 5 gives the last and -1 the first. An
// empty list gives an empty string, which Init takes as no picture to set.
std::string Red4Sign7ListItem::IconSprite(const std::vector<std::string>& sprites, int icon) {
  if (sprites.empty()) return "";
  const int last = static_cast<int>(sprites.size()) - 1;
  return sprites[std::clamp(icon, 0, last)];
}

void Red4Sign7ListItem::Init(int index) {
  const auto& page = GCInitModel::gcInitModel().sevenDaysSignPage;
  if (!page || index < 0 || index >= static_cast<int>(page->size())) {
    engine::Debug::LogWarning("[RedPacket] seven-day sign-in table has no day " + std::to_string(index + 1) +
                              "; the day is left empty");
    // Cleared so that an item drawn again does not keep an earlier day's reward.
    SevenDaySignTemplate = {};
  } else {
    SevenDaySignTemplate = (*page)[index];
  }
  if (title) title->SetText("第" + std::to_string(index + 1) + "天");
  if (desc) desc->SetText(RedPacketUtils::GetMoneySHow(SevenDaySignTemplate.bonusNum) + "元");
  if (icon) {
    const std::string sprite = IconSprite(showRewardImg, SevenDaySignTemplate.icon);
    if (!sprite.empty() && icon->SetSprite(sprite)) icon->SetNativeSize();
  }
  auto account = GCNewLogin::Current();
  const int signed7 = account ? account->sevenDaySignCount : 0;
  // The index starts at 0, so the signed count is also the index of the next day to sign: with 3
  // days signed and none today, index 3, the fourth day, is highlighted. Without an account no day
  // is.
  const bool today = account && index == signed7 && !account->sevenDaysHadSign;
  if (bg) {
    if (today) bg->SetSprite(currDaySprite);
    bg->gameObject()->SetActive(today);
  }
  if (dayOutline) {
    dayOutline->effectColor = today ? kTodayOutline : kOtherOutline;
    if (auto* graphic = dayOutline->gameObject()->GetComponent<engine::Graphic>()) graphic->SetVerticesDirty();
  }
  // With 3 days signed, indexes 0 to 2 carry the mark.
  if (haveSignImg) haveSignImg->SetActive(signed7 >= index + 1);
}

void Red4Sign7ListItem::Init(int day, const std::string& sprite, const std::string& descText) {
  if (title) title->SetText("第" + std::to_string(day) + "天");
  if (icon && !sprite.empty()) icon->SetSprite(sprite);
  if (desc) desc->SetText(descText);
}

}  // namespace quvi::cashRedPacket
