/*
 * Fetches the table of countdown packets, binds it to the row components found under the list
 * object and sends a claim when a ready row is tapped. Subscribe hooks the count and login events
 * and sends the list request; the reply passes through OnListReply into RebuildRows, which pairs
 * row i with table entry i and with the hub's count data i. Later ticks reach a single row through
 * OnCount. CollectRows has to run before the reply comes in, because just the collected rows get
 * bound.
 */
#include "redpacket/common/Red2OpenPacketList.h"

#include "platform/core/Log.h"
#include "redpacket/common/Red2OpenPacketListItem.h"
#include "redpacket/common/Red2TaskRewardRouter.h"
#include "redpacket/core/CGRed2GetTaskReward.h"
#include "redpacket/core/CGRed2Task.h"
#include "redpacket/core/CountData.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketGlobalConfig.h"

namespace quvi::cashRedPacket {

namespace {
constexpr int kTimeoutMs = 5000;
void Track(const std::string& name) {
  if (auto* hub = GlobalRedPacketManager::Instance()) hub->DataTracking(name);
}
}  // namespace

Red2OpenPacketList::Red2OpenPacketList(engine::Component* owner, std::function<void()> onRows)
    : owner_(owner), onRows_(std::move(onRows)) {}

Red2OpenPacketList::~Red2OpenPacketList() { Unsubscribe(); }

void Red2OpenPacketList::CollectRows() {
  rows.clear();
  if (!openList) return;
  for (auto* row : openList->GetComponentsInChildren<Red2OpenPacketListItem>(true)) rows.emplace_back(row);
}

void Red2OpenPacketList::Open() {
  if (isOpenList) return;
  Track("MomentPacketListOpen");
  isOpenList = true;
  if (maskBtn) maskBtn->gameObject()->SetActive(true);
  if (openList) openList->SetActive(true);
}

void Red2OpenPacketList::Close() {
  // The flag starts out true, so the first Close during setup takes effect and hides the objects;
  // an Open before it would return at once.
  if (!isOpenList) return;
  Track("MomentPacketListClose");
  isOpenList = false;
  if (maskBtn) maskBtn->gameObject()->SetActive(false);
  if (openList) openList->SetActive(false);
}

void Red2OpenPacketList::Toggle() {
  if (isOpenList)
    Close();
  else
    Open();
}

void Red2OpenPacketList::Subscribe() {
  if (subscribed_) return;
  subscribed_ = true;
  // The handles are kept so that Unsubscribe can release them; without that the event would go on
  // calling into this object.
  subscriptions_.push_back(GlobalRedPacketManager::countEvent().Subscribe({this, &Red2OpenPacketList::OnCount}));
  subscriptions_.push_back(GlobalRedPacketManager::LoginDataEvent().Subscribe([] {
    if (auto* hub = GlobalRedPacketManager::Instance()) hub->InitOpenPacketDatas();
  }));
  // Several readers of this reply class coexist (the task lists too); this
  // one acts only while its list is alive and only on packet lists.
  std::weak_ptr<bool> alive = alive_;
  cgRed2Task = std::make_shared<CGRed2Task>(4);
  cgRed2Task->OnReply<GCRed2Task>(
      [this, alive](GCRed2Task& reply) {
        if (alive.lock()) OnListReply(reply);
      },
      true);
  cgRed2Task->SendMessage(kTimeoutMs);
}

void Red2OpenPacketList::Unsubscribe() {
  for (auto& handle : subscriptions_)
    if (handle) handle->Release();
  subscriptions_.clear();
  *alive_ = false;
  // Replacing the token destroys the old one, so the weak pointer held by an earlier request's
  // handler no longer locks and a late reply is dropped. The new token serves the next Subscribe.
  alive_ = std::make_shared<bool>(true);
  subscribed_ = false;
}

void Red2OpenPacketList::OnCount(CountData* const& count) {
  if (!count || count->countType != CountType::OpenPackets) return;
  // extraParams is the packet's position in rows. The sign is tested first, since a negative value
  // cast to size_t would turn into a huge index.
  const int index = count->extraParams;
  if (index >= 0 && size_t(index) < rows.size() && rows[size_t(index)]) rows[size_t(index)]->Refresh(*count);
}

void Red2OpenPacketList::OnListReply(GCRed2Task& reply) {
  // The same 4 goes into the list request and into the claims.
  if (reply.type != 4) return;
  GCRed2Task::TimeDownTemplates = reply.timeDownRedList;
  RebuildRows();
}

void Red2OpenPacketList::RebuildRows() {
  const std::vector<TimeDownTemplate>& table = GCRed2Task::TimeDownTemplates;
  // An empty table leaves the rows as they were and skips onRows_, so the owner's button is not
  // shown by it.
  if (table.empty()) {
    if (isOpenList) {
      Close();
      engine::Debug::LogError("服务器数据出错");
    }
    return;
  }
  if (onRows_) onRows_();
  auto* hub = GlobalRedPacketManager::Instance();
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i]) continue;
    // A row without a packet of the table or without a countdown stays hidden.
    const bool used = i < table.size() && hub && i < hub->OpenPacketDatas.size();
    // With 5 rows, 3 table entries and 4 count entries, rows 0 to 2 are shown and rows 3 and 4 are
    // hidden.
    rows[i]->gameObject()->SetActive(used);
    if (!used) continue;
    // Bind comes before Refresh, which returns at once on a row without a template and takes the
    // bar's full time from it.
    rows[i]->Bind(table[i], [this](Red2OpenPacketListItem& row) { Claim(row); });
    rows[i]->Refresh(*hub->OpenPacketDatas[i]);
  }
}

void Red2OpenPacketList::Claim(Red2OpenPacketListItem& row) {
  if (!row.timeDownTemplate || !row.canGet) return;
  const int id = row.timeDownTemplate->id;
  Track("GetMomentPacketReward" + std::to_string(id));
  // The packet reads as counting again until the reply restarts its countdown,
  // so a second tap cannot claim it twice.
  row.canGet = false;
  // The callbacks hold a Ref and test it, because the row may be gone by the time the reply
  // arrives.
  engine::Ref<Red2OpenPacketListItem> rowRef(&row);
  Red2TaskRewardRouter::Send(
      4, id,
      [rowRef](GCRed2GetTaskReward& reply) {
        if (!HandleClaimReply(reply))
          if (Red2OpenPacketListItem* r = rowRef.get()) r->canGet = true;
      },
      [rowRef] {
        if (Red2OpenPacketListItem* r = rowRef.get()) r->canGet = true;
      });
}

bool Red2OpenPacketList::HandleClaimReply(GCRed2GetTaskReward& reply) {
  reply.HandleResult();
  // The tip is tested before result, so a reply carrying both shows the tip and opens no reward.
  // Returning false makes Claim set the row's canGet again.
  if (!reply.tip.empty()) {
    RedPacketGlobalConfig::ShowTips(reply.tip);
    return false;
  }
  if (!reply.result) return false;
  if (auto account = GCNewLogin::Current()) account->countdownTimeRedList = reply.countdownTimeRedList;
  if (auto* hub = GlobalRedPacketManager::Instance()) hub->InitOpenPacketDatas();
  GlobalRedPacketManager::ShowGetRedPacketReward(reply.GetRewardNum(), reply.bonusType, DoubleRewardType::CountDownRed,
                                                 reply.nextMultipleRed, nullptr, false);
  return true;
}

}  // namespace quvi::cashRedPacket
