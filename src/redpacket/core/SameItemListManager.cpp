/*
 * Drives a scrolling list that keeps item objects only for the rows in and near the view. InitData
 * binds the scroll view and empties the data, so entries are added after it; InitList then sizes
 * the content and renders. Scrolling runs CheckIsOutBounds, which moves currFirstItemIndex and
 * currListOffset and renders again. RenderList returns items outside the range to ListPool and
 * fetches those that are missing. The arithmetic takes the first entry's length for every row, so
 * all entries should have the same length.
 */
#include "redpacket/core/SameItemListManager.h"

#include <cmath>
#include <string>
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/DOTween.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "redpacket/core/IListItem.h"
#include "redpacket/core/ListData.h"
#include "redpacket/core/ListPool.h"

namespace quvi::cashRedPacket {

// The scroll listener and the delayed call in JumpOneColumn capture this object; the shared flag
// lets them notice that it has been destroyed.
SameItemListManager::SameItemListManager() : alive_(std::make_shared<bool>(true)) {}

SameItemListManager::~SameItemListManager() {
  *alive_ = false;
  if (auto* scroll = scrollRect.get(); scroll && scrollListener_) scroll->onValueChanged.RemoveListener(scrollListener_);
  ClearList();
}

// Missing data or a length that is zero, negative or not finite gives 0, which the callers take as
// nothing to lay out.
float SameItemListManager::RowLength() const {
  if (listDatas.empty() || !listDatas.front()) return 0;
  float l = listDatas.front()->length;
  return std::isfinite(l) && l > 0 ? l : 0;
}

void SameItemListManager::InitData(engine::ScrollRect* scroll, bool rewind) {
  // Must run before scrollRect is replaced, or the previous view would keep calling this manager.
  if (auto* old = scrollRect.get(); old && scrollListener_) old->onValueChanged.RemoveListener(scrollListener_);
  scrollListener_ = 0;
  scrollRect = engine::Ref<engine::ScrollRect>(scroll);
  isRewind = rewind;
  listDatas.clear();
  listItems.clear();
  currFirstItemIndex = 0;
  currListOffset = 0;
  if (!scroll) {
    engine::Debug::LogError("[RedPacket] list without a scroll view");
    return;
  }
  isHorizontal = scroll->horizontal;
  viewRect = engine::Ref<engine::RectTransform>(scroll->viewport ? scroll->viewport.get() : scroll->transform());
  scrollContent = scroll->content;
  if (auto* content = scrollContent.get()) {
    // Offsets are measured from this corner: top-left for a plain vertical list, bottom-left
    // otherwise. PlaceRow has to choose the same one.
    engine::Vector2 corner = isHorizontal || isRewind ? engine::Vector2(0, 0) : engine::Vector2(0, 1);
    content->SetAnchors(corner, corner);
    content->SetPivot(corner);
  }
  std::weak_ptr<bool> alive = alive_;
  scrollListener_ = scroll->onValueChanged.AddListener([this, alive](engine::Vector2) {
    if (auto a = alive.lock(); a && *a) CheckIsOutBounds();
  });
  if (auto* content = scrollContent.get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
}

void SameItemListManager::AddListItem(std::shared_ptr<ListData> data) {
  if (!data) return;
  // The index equals the position in listDatas. PlacedItemFor and ClearPartList match items to
  // entries by it, so removal has to renumber.
  data->index = static_cast<int>(listDatas.size());
  listDatas.push_back(std::move(data));
}

void SameItemListManager::InitList() {
  CalculateContentSize();
  RenderList();
}

void SameItemListManager::CalculateContentSize() {
  float l0 = RowLength();
  int n = PerRow();
  // Rounds up to make room for a partly filled last row: 7 entries at 3 per row give (7 + 2) / 3 =
  // 3 rows.
  int rows = (static_cast<int>(listDatas.size()) + n - 1) / n;
  float extent = l0 * static_cast<float>(rows);
  if (auto* content = scrollContent.get())
    content->SetSizeDelta(isHorizontal ? engine::Vector2(extent, 0) : engine::Vector2(0, extent));
  // The integer division finds the first item's row: index 6 at 3 per row is row 2, so a length of
  // 100 gives an offset of 200.
  currListOffset = static_cast<float>(currFirstItemIndex / n) * l0;
}

int SameItemListManager::GetListLastIndex() const {
  float l0 = RowLength();
  if (listDatas.empty() || l0 <= 0) return -1;
  int count = static_cast<int>(listDatas.size());
  if (currFirstItemIndex < 0 || currFirstItemIndex >= count) return -1;
  float visible = 0;
  if (auto* view = viewRect.get()) visible = isHorizontal ? view->rect().width : view->rect().height;
  // Asks for one row more than the view holds, since the first row may be partly scrolled out.
  // With one item per row, length 100, a view of 250 and first index 0, need is 350; the loop runs
  // four times and last becomes 4, unless the list ends sooner.
  float need = visible + listDatas[static_cast<size_t>(currFirstItemIndex)]->length;
  int last = currFirstItemIndex;
  float sum = 0;
  do {
    sum += l0;
    last += PerRow();
  } while (sum < need);
  return std::min(last, count - 1);
}

IListItem* SameItemListManager::PlacedItemFor(int index) {
  for (auto& row : listItems) {
    IListItem* item = ListPool::ItemOf(row.get());
    if (item && item->listData() && item->listData()->index == index) return item;
  }
  return nullptr;
}

void SameItemListManager::ClearPartList(int first, int last) {
  // Runs backwards so that an erase does not shift the entries still to be visited.
  for (size_t i = listItems.size(); i-- > 0;) {
    IListItem* item = ListPool::ItemOf(listItems[i].get());
    if (!item) {
      listItems.erase(listItems.begin() + static_cast<long>(i));  // destroyed with its window
      continue;
    }
    // An item without data gets -1, which lies before the range, so it is recycled.
    int index = item->listData() ? item->listData()->index : -1;
    if (index < first || index > last) {
      ListPool::Instance().RecycleItem(item);
      listItems.erase(listItems.begin() + static_cast<long>(i));
    }
  }
}

void SameItemListManager::PlaceRow(IListItem* item, ListData& data, float offset, int column) {
  engine::RectTransform* t = item->GetItemObject()->transform();
  t->SetParent(scrollContent.get());
  engine::Vector2 corner = isHorizontal || isRewind ? engine::Vector2(0, 0) : engine::Vector2(0, 1);
  t->SetAnchors(corner, corner);
  t->SetPivot(corner);
  float across = static_cast<float>(column) * (data.otherLength + sameItemDis);
  // Rows of a plain vertical list go down from the top, hence the negative y; a rewound one grows
  // upward from the bottom.
  if (isHorizontal) t->SetAnchoredPosition({offset, across});
  else t->SetAnchoredPosition({across, isRewind ? offset : -offset});
}

void SameItemListManager::RenderList() {
  if (!scrollContent) return;
  int last = GetListLastIndex();
  if (last < 0) {
    ClearList();
    return;
  }
  ClearPartList(currFirstItemIndex, last);
  float offset = currListOffset;
  int column = 0;
  int n = PerRow();
  for (int i = currFirstItemIndex; i <= last; ++i) {
    ListData& data = *listDatas[static_cast<size_t>(i)];
    // A row already placed is left as it is, but column and offset below still advance so that
    // later rows land in the right spot.
    if (!PlacedItemFor(i)) {
      if (IListItem* item = ListPool::Instance().GetItemByType(data.loadPath)) {
        item->setListData(listDatas[static_cast<size_t>(i)]);
        PlaceRow(item, data, offset, column);
        listItems.emplace_back(item->GetItemObject());
        item->BlindUI();
        item->GetItemObject()->SetName(std::to_string(i));
      }
    }
    // The offset moves on only when the current row is full.
    if (column < n - 1) {
      ++column;
    } else {
      column = 0;
      offset += data.length;
    }
  }
}

void SameItemListManager::CheckIsOutBounds() {
  auto* content = scrollContent.get();
  float l0 = RowLength();
  if (!content || l0 <= 0) return;
  // p is how far the view has moved into the list. Content travels left, up or, when rewound, down
  // as the user scrolls on, so the sign is turned to make p grow in each case.
  float p = isHorizontal ? -content->anchoredPosition().x : content->anchoredPosition().y;
  if (!isHorizontal && isRewind) p = -p;
  int n = PerRow();
  int completeRows = static_cast<int>(listDatas.size()) / n;
  for (int r = 0; r < completeRows; ++r) {
    // Skips rows that end at or before p. With length 100 and p = 250, rows 0 and 1 end at 100 and
    // 200, so row 2 comes first; at 3 per row that is index 6. A negative p, dragged past the
    // start, gives index 0.
    if (l0 * static_cast<float>(r + 1) <= p) continue;
    int first = p < 0 ? 0 : r * n;
    if (first != currFirstItemIndex) {
      currFirstItemIndex = first;
      int row = first / n;
      // With equal lengths this is the start of the row: 300 - 100 = 200 for row 2.
      currListOffset = l0 * static_cast<float>(row + 1) - listDatas[static_cast<size_t>(first)]->length;
      RenderList();
    }
    return;
  }
}

void SameItemListManager::JumpOneColumn(int index) {
  auto* content = scrollContent.get();
  int count = static_cast<int>(listDatas.size());
  if (!content || count == 0) return;
  // Negative values count from the end, so -1 is the last entry; whatever is still out of range is
  // clamped.
  if (index < 0) index += count;
  index = std::clamp(index, 0, count - 1);
  float distance = RowLength() * static_cast<float>(index / PerRow());
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
  engine::Vector2 pos = content->anchoredPosition();
  if (isHorizontal) pos.x = isRewind ? distance : -distance;
  else pos.y = isRewind ? -distance : distance;
  content->SetAnchoredPosition(pos);
  engine::Debug::Log("[RedPacket] list jumped to " + std::to_string(pos.x) + ", " + std::to_string(pos.y));
  std::weak_ptr<bool> alive = alive_;
  // The visible range is worked out again 0.02 s after the jump, and the manager may be gone by
  // then, hence the flag.
  engine::DOTween::DelayedCall(0.02f, [this, alive] {
    if (auto a = alive.lock(); a && *a) CheckIsOutBounds();
  }, true);
}

void SameItemListManager::RemoveListItem(int index) {
  if (index < 0 || index >= static_cast<int>(listDatas.size())) return;
  // Must come before the erase and the renumbering, which change the entry this index stands for.
  if (IListItem* item = PlacedItemFor(index)) {
    ListPool::Instance().RecycleItem(item);
    std::erase_if(listItems, [&](const engine::Ref<engine::GameObject>& r) { return r.get() == item->GetItemObject(); });
  }
  listDatas.erase(listDatas.begin() + index);
  // Closes the gap in the numbering: removing 2 of 0 to 4 turns 3 and 4 into 2 and 3.
  for (size_t i = static_cast<size_t>(index); i < listDatas.size(); ++i) listDatas[i]->index -= 1;
  if (currFirstItemIndex >= static_cast<int>(listDatas.size())) currFirstItemIndex = 0;
  CalculateContentSize();
  // Rows now show shifted entries: place them again.
  ClearList();
  RenderList();
}

void SameItemListManager::ClearList() {
  for (auto& row : listItems)
    if (IListItem* item = ListPool::ItemOf(row.get())) ListPool::Instance().RecycleItem(item);
  listItems.clear();
}

// Placed items stay until the next RenderList, which finds no data and recycles them.
void SameItemListManager::ClearData() { listDatas.clear(); }

// Resets the position and the first index but does not render; data and placed items are kept.
void SameItemListManager::ClearContent() {
  currFirstItemIndex = 0;
  currListOffset = 0;
  if (auto* content = scrollContent.get()) {
    engine::Vector2 pos = content->anchoredPosition();
    if (isHorizontal) pos.x = 0;
    else pos.y = 0;
    content->SetAnchoredPosition(pos);
  }
}

// Refreshes the placed items from the data they already hold; none is added, moved or recycled.
void SameItemListManager::RenderListData() {
  for (auto& row : listItems)
    if (IListItem* item = ListPool::ItemOf(row.get())) item->BlindUI();
}

}  // namespace quvi::cashRedPacket
