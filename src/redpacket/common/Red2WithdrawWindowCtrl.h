/*
 * Gathers the controls of the withdrawal window as typed references and lists them by name for the
 * component system. The members carry no behaviour of their own; Red2WithdrawWindow reaches them
 * through its `ctrl` pointer. DescribeFields ties each member to a string key spelled like the
 * member, after the base class has added its own fields. A new control therefore takes two edits
 * here, the member and its table entry.
 */
#pragma once
#include "framework/ui/UICtrlBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace quvi::cashRedPacket {

// Controls of the withdrawal window: balances (money only, money and gold,
// or tickets), the WeChat binding, the cash-draw and cash-chance countdown
// panels, the tier tiles' container, the withdraw button and the
// explanations of the chosen tier.
class Red2WithdrawWindowCtrl : public framework::UICtrlBase {
 public:
  engine::Ref<engine::Button> backBtn;
  engine::Ref<engine::Button> recordBtn;
  // Each of the three balance layouts has a group object and a money text of its own: moneyText,
  // moneyGoldMoneyText and ticketMoneyText. Code that shows a money amount has to write the text
  // belonging to the group on display, because writing one leaves the other two as they were.
  engine::Ref<engine::GameObject> moneyGroup;
  engine::Ref<engine::Text> moneyText;
  engine::Ref<engine::GameObject> moneyGoldGroup;
  engine::Ref<engine::Text> moneyGoldMoneyText;
  engine::Ref<engine::Text> goldText;
  engine::Ref<engine::Text> convertHintText;
  engine::Ref<engine::Button> convertBtn;
  engine::Ref<engine::GameObject> ticketGroup;
  engine::Ref<engine::Text> ticketText;
  engine::Ref<engine::Text> ticketMoneyText;
  engine::Ref<engine::Button> bindWXBtn;
  engine::Ref<engine::Text> wxNameText;
  engine::Ref<engine::Image> wxHeadImage;
  engine::Ref<engine::Button> playerInfoBtn;
  // The cash-draw and cash-chance panels have parallel controls: group, description, progress
  // image, button and button text. Only this one has a guide object, so code serving both panels
  // must treat cashLotteryGuide as a special case.
  engine::Ref<engine::GameObject> cashLotteryGroup;
  engine::Ref<engine::Text> cashLotteryDesc;
  engine::Ref<engine::Image> cashLotteryProgress;
  engine::Ref<engine::Button> cashLotteryBtn;
  engine::Ref<engine::Text> cashLotteryBtnText;
  engine::Ref<engine::GameObject> cashLotteryGuide;
  engine::Ref<engine::GameObject> cashChanceGroup;
  engine::Ref<engine::Text> cashChanceDesc;
  engine::Ref<engine::Image> cashChanceProgress;
  engine::Ref<engine::Button> cashChanceBtn;
  engine::Ref<engine::Text> cashChanceBtnText;
  // The tiles themselves are not fields here because their number follows the visible tiers;
  // Red2WithdrawWindow holds them in `items`.
  engine::Ref<engine::RectTransform> itemContainer;
  engine::Ref<engine::Button> withdrawBtn;
  engine::Ref<engine::GameObject> withdrawHand;
  // From here on the controls mirror Red2WithdrawWindow::Explain, which has the flags area, clock,
  // newbie and descArea beside the four area objects, and texts such as clockTitle and newbieDesc
  // under the same names. Its cashTips has no control in this class.
  engine::Ref<engine::GameObject> explainPlane;
  engine::Ref<engine::GameObject> clockExplain;
  engine::Ref<engine::Text> clockTitle;
  engine::Ref<engine::Text> clockDesc;
  // An image here, while the Explain member of the same name is a float; the wording of the
  // progress is kept apart in clockProgressText.
  engine::Ref<engine::Image> clockProgress;
  engine::Ref<engine::Text> clockProgressText;
  // The clock state takes two controls, a background and a text, just as Explain splits it into
  // the clockDone flag and the clockState string.
  engine::Ref<engine::Image> clockStateBg;
  engine::Ref<engine::Text> clockStateText;
  engine::Ref<engine::GameObject> newbieExplain;
  engine::Ref<engine::Text> newbieTitle;
  engine::Ref<engine::Text> newbieDesc;
  engine::Ref<engine::GameObject> explainDescPlane;
  engine::Ref<engine::Text> explainDescText;

  // The compiler does not check a key against its member pointer. Renaming a member leaves the old
  // string in place, and pairing "goldText" with &ticketText would still compile, since both are
  // Text references.
  static void DescribeFields(engine::FieldTable<Red2WithdrawWindowCtrl>& f) {
    DescribeBaseFields(f);
    // One chained expression with one entry per member, in declaration order, so a missing entry
    // shows up when the two lists are read side by side.
    f.Field("backBtn", &Red2WithdrawWindowCtrl::backBtn)
        .Field("recordBtn", &Red2WithdrawWindowCtrl::recordBtn)
        .Field("moneyGroup", &Red2WithdrawWindowCtrl::moneyGroup)
        .Field("moneyText", &Red2WithdrawWindowCtrl::moneyText)
        .Field("moneyGoldGroup", &Red2WithdrawWindowCtrl::moneyGoldGroup)
        .Field("moneyGoldMoneyText", &Red2WithdrawWindowCtrl::moneyGoldMoneyText)
        .Field("goldText", &Red2WithdrawWindowCtrl::goldText)
        .Field("convertHintText", &Red2WithdrawWindowCtrl::convertHintText)
        .Field("convertBtn", &Red2WithdrawWindowCtrl::convertBtn)
        .Field("ticketGroup", &Red2WithdrawWindowCtrl::ticketGroup)
        .Field("ticketText", &Red2WithdrawWindowCtrl::ticketText)
        .Field("ticketMoneyText", &Red2WithdrawWindowCtrl::ticketMoneyText)
        .Field("bindWXBtn", &Red2WithdrawWindowCtrl::bindWXBtn)
        .Field("wxNameText", &Red2WithdrawWindowCtrl::wxNameText)
        .Field("wxHeadImage", &Red2WithdrawWindowCtrl::wxHeadImage)
        .Field("playerInfoBtn", &Red2WithdrawWindowCtrl::playerInfoBtn)
        .Field("cashLotteryGroup", &Red2WithdrawWindowCtrl::cashLotteryGroup)
        .Field("cashLotteryDesc", &Red2WithdrawWindowCtrl::cashLotteryDesc)
        .Field("cashLotteryProgress", &Red2WithdrawWindowCtrl::cashLotteryProgress)
        .Field("cashLotteryBtn", &Red2WithdrawWindowCtrl::cashLotteryBtn)
        .Field("cashLotteryBtnText", &Red2WithdrawWindowCtrl::cashLotteryBtnText)
        .Field("cashLotteryGuide", &Red2WithdrawWindowCtrl::cashLotteryGuide)
        .Field("cashChanceGroup", &Red2WithdrawWindowCtrl::cashChanceGroup)
        .Field("cashChanceDesc", &Red2WithdrawWindowCtrl::cashChanceDesc)
        .Field("cashChanceProgress", &Red2WithdrawWindowCtrl::cashChanceProgress)
        .Field("cashChanceBtn", &Red2WithdrawWindowCtrl::cashChanceBtn)
        .Field("cashChanceBtnText", &Red2WithdrawWindowCtrl::cashChanceBtnText)
        .Field("itemContainer", &Red2WithdrawWindowCtrl::itemContainer)
        .Field("withdrawBtn", &Red2WithdrawWindowCtrl::withdrawBtn)
        .Field("withdrawHand", &Red2WithdrawWindowCtrl::withdrawHand)
        .Field("explainPlane", &Red2WithdrawWindowCtrl::explainPlane)
        .Field("clockExplain", &Red2WithdrawWindowCtrl::clockExplain)
        .Field("clockTitle", &Red2WithdrawWindowCtrl::clockTitle)
        .Field("clockDesc", &Red2WithdrawWindowCtrl::clockDesc)
        .Field("clockProgress", &Red2WithdrawWindowCtrl::clockProgress)
        .Field("clockProgressText", &Red2WithdrawWindowCtrl::clockProgressText)
        .Field("clockStateBg", &Red2WithdrawWindowCtrl::clockStateBg)
        .Field("clockStateText", &Red2WithdrawWindowCtrl::clockStateText)
        .Field("newbieExplain", &Red2WithdrawWindowCtrl::newbieExplain)
        .Field("newbieTitle", &Red2WithdrawWindowCtrl::newbieTitle)
        .Field("newbieDesc", &Red2WithdrawWindowCtrl::newbieDesc)
        .Field("explainDescPlane", &Red2WithdrawWindowCtrl::explainDescPlane)
        .Field("explainDescText", &Red2WithdrawWindowCtrl::explainDescText);
  }
};

}  // namespace quvi::cashRedPacket
