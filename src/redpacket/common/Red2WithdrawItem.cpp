/*
 * Draws one withdrawal tier on a tile and passes taps on to its owner. Init copies the tier at an
 * index, sets the amount, remaining count, guide hand and condition badge by strategy letter, and
 * rebuilds the click listener, so it can run again on the same tile at a refresh. A tap runs
 * ExecuteClickAction, which calls the stored action; SetChoseState repaints the tile. When Init
 * raises isShowTimeDown, Update writes the weekly countdown into surplusText until it ends.
 */
#include "redpacket/common/Red2WithdrawItem.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/render/Color.h"
#include "redpacket/core/CGBase.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketUtils.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red2WithdrawItem);

namespace {
const engine::Color kRedBadge = engine::Color::FromHex(0xE8423A);
const engine::Color kGreyBadge = engine::Color::FromHex(0xBDB6AE);
const engine::Color kChosen = engine::Color::FromHex(0xFFE3DC);
const engine::Color kWhite = engine::Color::FromHex(0xFFFFFF);
}  // namespace

void Red2WithdrawItem::DescribeFields(engine::FieldTable<Red2WithdrawItem>& f) {
  f.Field("tips", &Red2WithdrawItem::tips)
      .Field("amountText", &Red2WithdrawItem::amountText)
      .Field("bg", &Red2WithdrawItem::bg)
      .Field("choseBg", &Red2WithdrawItem::choseBg)
      .Field("cornerBg", &Red2WithdrawItem::cornerBg)
      .Field("btn", &Red2WithdrawItem::btn)
      .Field("guideHand", &Red2WithdrawItem::guideHand)
      .Field("surplusText", &Red2WithdrawItem::surplusText)
      .Field("redBadgeSprite", &Red2WithdrawItem::redBadgeSprite)
      .Field("purpleBadgeSprite", &Red2WithdrawItem::purpleBadgeSprite)
      .Field("surplusBadge", &Red2WithdrawItem::surplusBadge);
}

void Red2WithdrawItem::SetCondition(bool shown, const std::string& text, bool greyBadge) {
  if (tips) {
    tips->SetText(text);
    tips->gameObject()->SetActive(shown);
  }
  if (cornerBg) {
    cornerBg->SetColor(greyBadge ? kGreyBadge : kRedBadge);
    cornerBg->gameObject()->SetActive(shown);
  }
}

void Red2WithdrawItem::Init(int index, int, std::function<void(Red2WithdrawItem*)> clickAction) {
  id = index;
  std::vector<NewCash1Template>& tiers = GCInitModel::gcInitModel().GetCashPage();
  // An index outside the tiers binds a default NewCash1Template instead of reading past the list.
  newCash1Template = index >= 0 && size_t(index) < tiers.size() ? tiers[size_t(index)] : NewCash1Template{};
  const NewCash1Template& tier = newCash1Template;
  const std::string letter = CGBase::UserStrategy();
  if (amountText) amountText->SetText(RedPacketUtils::GetMoneySHow2(tier.cashAmount) + "元");

  // Remaining count.
  const int surplus = tier.GetSurplusCount();
  bool showSurplus = false;
  // D hides the badge at a count of 1 and shows it from 2 up. F also shows it for cashIdType 1 at
  // 0, where the countdown text goes.
  if (letter == "D") showSurplus = surplus > 1;
  if (letter == "F") showSurplus = tier.cashIdType == 1 || surplus > 0;
  if (surplusBadge) {
    surplusBadge->SetSprite(redBadgeSprite);
    surplusBadge->gameObject()->SetActive(showSurplus);
  }
  isShowTimeDown = false;
  if (showSurplus) {
    std::string text;
    if (letter == "F" && tier.cashIdType == 1) {
      if (surplusBadge) surplusBadge->SetSprite(purpleBadgeSprite);
      // No text is set here: the flag makes Update fill surplusText, and the window reads it to
      // block the tier.
      if (surplus <= 0)
        isShowTimeDown = true;
      else
        text = "每周一次";
    } else {
      text = "剩余" + std::to_string(surplus) + "次";
    }
    if (surplusText && !isShowTimeDown) surplusText->SetText(text);
  }

  // The guide hand sits on the first tile while it can be withdrawn.
  isShowGuide = false;
  if (index == 0)
    if (auto* hub = GlobalRedPacketManager::Instance())
      for (int listed : hub->canCashList)
        if (listed == 0) isShowGuide = true;
  if (guideHand) guideHand->SetActive(isShowGuide);

  // Init runs again at a refresh, so the old listeners go first; otherwise one tap would run the
  // action several times.
  if (btn) btn->onClick.RemoveAllListeners();
  // A withdrawn tier outside D and F returns below without an action, so ExecuteClickAction cannot
  // choose it.
  clickAction_ = nullptr;
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  const bool withdrawn = account && account->checkCashIdList(tier.GetId());
  if (withdrawn && letter != "D" && letter != "F") {
    if (btn) btn->SetInteractable(false);
    SetCondition(true, "已提现", true);
    return;
  }
  if (btn) btn->SetInteractable(true);
  if (letter == "B") {
    SetCondition(tier.cashType == 1, tier.cashType == 1 ? tier.GetTips() : "", false);
  } else if (letter == "C") {
    // C opens its tiers one after another: id 3 shows its tips once id 2 is in the withdrawn list.
    const bool first = tier.GetId() == 0;
    const bool afterWithdrawn = account && account->checkCashIdList(tier.GetId() - 1);
    SetCondition(first || afterWithdrawn, first || afterWithdrawn ? tier.GetTips() : "", false);
  } else if (letter == "D" || letter == "F") {
    // The remaining count decides here, not the withdrawn list: 0 locks the button, 1 shows the
    // tier's own tips, and a larger count leaves the condition off.
    if (surplus == 0) {
      if (btn) btn->SetInteractable(false);
      SetCondition(true, "已提现", true);
    } else if (surplus == 1) {
      const std::string text = tier.GetTips();
      SetCondition(!text.empty(), text, false);
      if (tips) tips->gameObject()->SetActive(true);
    } else {
      SetCondition(false, "", false);
    }
  } else {
    SetCondition(true, tier.GetTips(), false);
  }
  clickAction_ = std::move(clickAction);
  if (btn) {
    engine::Ref<Red2WithdrawItem> self(this);
    btn->onClick.AddListener([self] {
      if (auto* item = self.get()) item->ExecuteClickAction();
    });
  }
}

void Red2WithdrawItem::ExecuteClickAction() {
  // The hand is hidden but isShowGuide stays set, because the window's ChooseItem reads it to show
  // the hand on the withdraw button.
  if (isShowGuide && guideHand) guideHand->SetActive(false);
  if (clickAction_) clickAction_(this);
}

void Red2WithdrawItem::Refresh() {
  if (choseBg) choseBg->SetActive(isBeChose);
  if (bg) bg->SetColor(isBeChose ? kChosen : kWhite);
}

void Red2WithdrawItem::SetChoseState(bool state) {
  isBeChose = state;
  Refresh();
}

void Red2WithdrawItem::Update() {
  if (!isShowTimeDown) return;
  auto* hub = GlobalRedPacketManager::Instance();
  CountData* week = hub ? hub->Red6EveryWeekCashData.get() : nullptr;
  if (week && week->running() && week->remainSeconds > 0) {
    // Whole days, rounded down: 200000 seconds / 86400 is 2.3, shown as 2天后提现.
    timeDownStr = std::to_string(int(week->remainSeconds / 86400)) + "天";
    if (surplusText) surplusText->SetText(timeDownStr + "后提现");
    return;
  }
  if (surplusText) surplusText->SetText("每周一次");
  // From here Update returns at once until Init raises the flag again.
  isShowTimeDown = false;
}

}  // namespace quvi::cashRedPacket
