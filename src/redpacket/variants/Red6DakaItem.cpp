/*
 * Fills one clock-in row from the table and the current account, and sends the claim for it. Init
 * copies the table row into clockInPageTemplate and picks which state objects to show. Claim takes
 * the reward's id from that copy, so Init has to succeed before a tap can name the right reward.
 */
#include "redpacket/variants/Red6DakaItem.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "redpacket/common/Red2TextFormat.h"
#include "redpacket/core/CGRed6GetDaka.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/RedPacketProgress.h"
#include "redpacket/core/RedPacketUtils.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red6DakaItem);

void Red6DakaItem::DescribeFields(engine::FieldTable<Red6DakaItem>& f) {
  using C = Red6DakaItem;
  f.Field("desc", &C::desc).Field("cashNum", &C::cashNum).Field("progressImg", &C::progressImg)
      .Field("progressValue", &C::progressValue).Field("ingObj", &C::ingObj).Field("iconObj", &C::iconObj)
      .Field("canGetObj", &C::canGetObj).Field("getRewardBtn", &C::getRewardBtn).Field("finishObj", &C::finishObj);
}

void Red6DakaItem::Awake() {
  if (getRewardBtn)
    getRewardBtn->onClick.AddListener([self = engine::Ref<Red6DakaItem>(this)] {
      if (auto* s = self.get()) s->Claim();
    });
}

void Red6DakaItem::Init(int index) {
  // This is the row's position in the table, not the reward id that Claim sends, and it is stored
  // even when the check below fails.
  id = index;
  const GCInitModel& tables = GCInitModel::gcInitModel();
  // A missing table or an index outside it leaves the texts and state objects as they were.
  if (!tables.clockInPage || index < 0 || size_t(index) >= tables.clockInPage->size()) {
    engine::Debug::LogWarning("[RedPacket] clock-in row " + std::to_string(index) + " is not in the table");
    return;
  }
  clockInPageTemplate = (*tables.clockInPage)[size_t(index)];
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  const int days = account ? account->cumulateClockInCount : 0;
  const int need = clockInPageTemplate.needClockInNum;
  if (desc) desc->SetText(Red2TextFormat::Fill("打卡 满{0}天 可领", {std::to_string(need)}));
  // The table gives the reward in tickets, so it is converted to money before it is formatted.
  if (cashNum)
    cashNum->SetText(Red2TextFormat::Fill(
        "{0}元", {RedPacketUtils::GetMoneySHow2(RedPacketUtils::ChangeTicketToMoney(clockInPageTemplate.redTickets))}));
  if (progressImg) progressImg->SetFillAmount(RedPacketProgress::Fill(days, need));
  if (progressValue) progressValue->SetText(std::to_string(days) + "/" + std::to_string(need));
  // All four are switched off first, so a row initialised a second time keeps nothing from its
  // former state.
  for (auto* object : {ingObj.get(), canGetObj.get(), finishObj.get(), iconObj.get()})
    if (object) object->SetActive(false);
  // Without an account the row counts as in progress with 0 days, so a need of 7 reads "0/7".
  const TaskStateEnum state = account ? clockInPageTemplate.StateFor(*account) : TaskStateEnum::Ing;
  auto show = [](engine::GameObject* object) {
    if (object) object->SetActive(true);
  };
  // The icon goes with both unclaimed states and stays hidden once the reward is finished.
  if (state == TaskStateEnum::Ing) {
    show(ingObj.get());
    show(iconObj.get());
  } else if (state == TaskStateEnum::CanGet) {
    show(canGetObj.get());
    show(iconObj.get());
  } else {
    show(finishObj.get());
  }
}

void Red6DakaItem::Claim() {
  // Disabled before the request goes out so that a second tap cannot send the same claim. This
  // class does not enable it again; the window's refresh replaces the row with a new copy.
  if (getRewardBtn) getRewardBtn->SetInteractable(false);
  auto request = std::make_shared<CGRed6GetDaka>(clockInPageTemplate.id);
  request->AddMessageEvent(&GCRed6GetDaka::ReceiveMsg);
  request->SendMessage(5000);
}

}  // namespace quvi::cashRedPacket
