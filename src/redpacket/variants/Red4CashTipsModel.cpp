/*
 * Shows one tip for the first withdrawal tier that still has a count left. Creation finds the tip
 * item and subscribes to canCashTipsEvent; RefreshMainBtnState sets isInit, and from then on both
 * it and the event lead to Refresh. Refresh asks PickTier for a row and sets the picture and the
 * hand from it.
 */
#include "redpacket/variants/Red4CashTipsModel.h"

#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "redpacket/core/GCInitModel.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketWindows.h"
#include "redpacket/variants/Red4CashTipsItem.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red4CashTipsModel);

void Red4CashTipsModel::DescribeFields(engine::FieldTable<Red4CashTipsModel>& f) {
  using C = Red4CashTipsModel;
  f.Field("mainBtn", static_cast<engine::Ref<engine::Button> C::*>(&RedPacketModel::mainBtn))
      .Field("cash1Img", &C::cash1Img)
      .Field("cash2Img", &C::cash2Img)
      .Field("cash3Img", &C::cash3Img)
      .Field("itemList", &C::itemList);
}

// Row order decides, not tier size: with an available 1 row ahead of a 0.3 row, the 1 row wins as
// index 2. Null or used-up rows are passed over. The result points to the caller's row and owns
// nothing.
Red4CashTipsModel::Tier Red4CashTipsModel::PickTier(const std::vector<const NewCash1Template*>& rows) {
  static const float kTiers[] = {0.3f, 0.5f, 1.f};
  for (const NewCash1Template* row : rows) {
    if (!row || row->surplusCount < 1) continue;
    // The tolerance absorbs rounding, as 0.3 has no exact float: 0.305 would match tier 0, while
    // 0.32 matches none.
    for (int i = 0; i < 3; ++i)
      if (std::fabs(static_cast<float>(row->cashAmount) - kTiers[i]) <= 0.01f) return {i, row};
  }
  return {};
}

void Red4CashTipsModel::OnCreatedAction() {
  if (itemList)
    for (engine::RectTransform* child : itemList->children())
      if (auto* item = child->gameObject()->GetComponent<Red4CashTipsItem>()) {
        // The first child that carries the item component is used, and later ones are left alone.
        cashTipsItems = engine::Ref<Red4CashTipsItem>(item);
        break;
      }
  // Shows cash3Img until Refresh picks a tier.
  if (cashTipsItems && cashTipsItems->mainImg) cashTipsItems->mainImg->SetSprite(cash3Img);
  GlobalRedPacketManager::canCashTipsEvent().AddEventHandler({this, &Red4CashTipsModel::OnCanCashTips});
  RedPacketModel::OnCreatedAction();
}

void Red4CashTipsModel::DestroyAction() {
  GlobalRedPacketManager::canCashTipsEvent().RemoveEventHandler({this, &Red4CashTipsModel::OnCanCashTips});
  RedPacketModel::DestroyAction();
}

void Red4CashTipsModel::OnCanCashTips(const std::string&) { Refresh(); }

void Red4CashTipsModel::RefreshMainBtnState() {
  RedPacketModel::RefreshMainBtnState();
  isInit = true;
  Refresh();
}

void Red4CashTipsModel::Refresh() {
  // The event can fire before the first RefreshMainBtnState; it has no effect until then.
  if (!isInit || !cashTipsItems) return;
  // Hidden first, so that finding no tier leaves no tip on screen.
  cashTipsItems->gameObject()->SetActive(false);
  const Tier tier = PickTier(GCInitModel::gcInitModel().DUserCashPage());
  if (!tier.row) return;
  cashTipsItems->gameObject()->SetActive(true);
  // Same order as kTiers in PickTier: index 1 is the 0.5 tier and cash2Img. A change to one list
  // needs the same change in the other.
  const std::string* sprites[] = {&cash1Img, &cash2Img, &cash3Img};
  if (cashTipsItems->mainImg) cashTipsItems->mainImg->SetSprite(*sprites[tier.index]);
  auto account = GCNewLogin::Current();
  if (cashTipsItems->red3GuideHand)
    cashTipsItems->red3GuideHand->SetActive(account && account->checkClockCashIdList(tier.row->GetId()));
}

void Red4CashTipsModel::MainBtnClickAction() {
  RedPacketModel::MainBtnClickAction();
  RedPacketWindows::Current().Open("Red2WithdrawWindow", std::any());
}

}  // namespace quvi::cashRedPacket
