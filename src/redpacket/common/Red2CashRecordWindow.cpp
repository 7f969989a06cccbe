/*
 * Asks the server for the records that match the stored strategy, keeps the reply in a static
 * holder and builds one list row per record. OnLoadSuccess prepares the list and sends the
 * request; the reply handler stores the data first and then calls BuildList, which takes its
 * length from RecordCount. A shared flag, cleared in OnClose, keeps a late reply from building
 * rows in a closed window.
 */
#include "redpacket/common/Red2CashRecordWindow.h"

#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "redpacket/common/Red2CashRecordWindowCtrl.h"
#include "redpacket/core/CGBase.h"
#include "redpacket/core/CGDivideRecord.h"
#include "redpacket/core/CGMoneyRecord.h"
#include "redpacket/core/ListData.h"
#include "redpacket/core/RedPacketHubHooks.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(Red2CashRecordWindow);

namespace {
constexpr int kTimeoutMs = 5000;
constexpr float kResizeDelay = 0.1f;
}  // namespace

// Reads the holder that the reply for the same strategy fills; while that holder is empty the
// count is 0, so the list is built without rows.
size_t Red2CashRecordWindow::RecordCount() {
  if (CGBase::UserStrategy() == "F") return GCDivideRecord::Instance ? GCDivideRecord::Instance->dividentRecord.size() : 0;
  return GCMoneyRecord::gcMoneyRecord ? GCMoneyRecord::gcMoneyRecord->moneyRecord.size() : 0;
}

void Red2CashRecordWindow::OnLoadSuccess() {
  WindowBase::OnLoadSuccess();
  ctrl = Ctrl<Red2CashRecordWindowCtrl>();
  if (!ctrl) return;
  if (ctrl->backBtn)
    ctrl->backBtn->onClick.AddListener([] { framework::GameUIManager::GetInstance()->CloseUI<Red2CashRecordWindow>(); });
  list.InitData(ctrl->listScrollRect.get(), false);

  std::weak_ptr<bool> alive = alive_;
  // The scroll view takes its parent's height once the layout has settled.
  engine::Ref<engine::ScrollRect> scroll = ctrl->listScrollRect;
  // The callback holds a Ref to the scroll view and not the window, so it does nothing if the view
  // is gone after the 0.1 s.
  RedPacketHubHooks::Instance().delayUnscaled(kResizeDelay, [scroll] {
    engine::ScrollRect* view = scroll.get();
    if (!view) return;
    engine::RectTransform* rect = view->transform();
    engine::RectTransform* parent = rect->parent();
    if (parent) rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, parent->rect().height);
  });

  auto build = [this, alive] {
    if (auto flag = alive.lock(); flag && *flag) BuildList();
  };
  if (CGBase::UserStrategy() == "F") {
    auto request = std::make_shared<CGDivideRecord>();
    request->OnReply<GCDivideRecord>([build](GCDivideRecord& reply) {
      // Must come before build(), because the row count is read from this holder. It is stored
      // even if the window has closed, since only build checks the flag.
      GCDivideRecord::Instance = std::make_shared<GCDivideRecord>(reply);
      build();
    });
    request->SendMessage(kTimeoutMs);
  } else {
    auto request = std::make_shared<CGMoneyRecord>();
    request->OnReply<GCMoneyRecord>([build](GCMoneyRecord& reply) {
      auto held = std::make_shared<GCMoneyRecord>();
      held->moneyRecord = reply.moneyRecord;
      GCMoneyRecord::gcMoneyRecord = held;
      build();
    });
    request->SendMessage(kTimeoutMs);
  }
}

void Red2CashRecordWindow::BuildList() {
  list.ClearList();
  list.ClearData();
  const size_t count = RecordCount();
  // Each ListData carries just the prefab name and the row sizes, not the record itself.
  for (size_t i = 0; i < count; ++i)
    list.AddListItem(std::make_shared<ListData>(kRowAsset, kRowLength, kRowCross));
  list.InitList();
}

// The weak pointer in the callbacks can still lock while the closed window object exists, so the
// flag itself has to turn false as well.
void Red2CashRecordWindow::OnClose() {
  *alive_ = false;
  list.ClearList();
  WindowBase::OnClose();
}

}  // namespace quvi::cashRedPacket
