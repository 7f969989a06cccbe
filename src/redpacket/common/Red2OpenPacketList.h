#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "framework/events/IRelease.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace quvi::cashRedPacket {

class CGRed2Task;
class CountData;
class GCRed2GetTaskReward;
class GCRed2Task;
class Red2OpenPacketListItem;

// The countdown-packet list behind both packet entries (the entry icon and
// the plain plane): the rows, the list fetch, the countdown ticks, opening
// and closing the list and the claims.
class Red2OpenPacketList {
 public:
  // `owner` is the component the list lives on; `onRows` runs when a list
  // reply brought rows (the entries show their button then).
  Red2OpenPacketList(engine::Component* owner, std::function<void()> onRows);
  ~Red2OpenPacketList();

  engine::Ref<engine::GameObject> openList;
  engine::Ref<engine::Button> maskBtn;
  std::vector<engine::Ref<Red2OpenPacketListItem>> rows;
  std::shared_ptr<CGRed2Task> cgRed2Task;
  bool isOpenList = true;

  void CollectRows();
  void Open();
  void Close();
  void Toggle();
  // Sends the list request once, follows the countdown ticks and rebuilds the
  // countdowns after each login.
  void Subscribe();
  void Unsubscribe();
  bool subscribed() const { return subscribed_; }

  void OnListReply(GCRed2Task& reply);
  void Claim(Red2OpenPacketListItem& row);
  // The claim reply's work; true when a reward was opened.
  static bool HandleClaimReply(GCRed2GetTaskReward& reply);

 private:
  void OnCount(CountData* const& count);
  void RebuildRows();
  engine::Ref<engine::Component> owner_;
  std::function<void()> onRows_;
  std::vector<std::unique_ptr<framework::IRelease>> subscriptions_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool subscribed_ = false;
};

}  // namespace quvi::cashRedPacket
