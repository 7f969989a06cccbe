#pragma once
#include <memory>
#include <vector>
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
}

namespace quvi::cashRedPacket {

class IListItem;
struct ListData;

// A long list over the toolkit's scroll view that places rows only for the
// visible entries plus one more row, parking rows that scroll out of view in
// the shared ListPool. Every row has the first entry's length along the scroll
// axis; a row may hold sameItemCount entries side by side. An empty list, or
// a first entry of zero length, places no rows. Rows still placed when the
// manager goes (its window closes) go back to the pool.
class SameItemListManager {
 public:
  SameItemListManager();
  ~SameItemListManager();
  SameItemListManager(const SameItemListManager&) = delete;
  SameItemListManager& operator=(const SameItemListManager&) = delete;

  engine::Ref<engine::ScrollRect> scrollRect;
  std::vector<std::shared_ptr<ListData>> listDatas;
  std::vector<engine::Ref<engine::GameObject>> listItems;
  int currFirstItemIndex = 0;
  float currListOffset = 0;
  int sameItemCount = 1;
  float sameItemDis = 0;
  engine::Ref<engine::RectTransform> viewRect;
  engine::Ref<engine::RectTransform> scrollContent;
  bool isHorizontal = false;
  bool isRewind = false;

  void InitData(engine::ScrollRect* scroll, bool rewind);
  void AddListItem(std::shared_ptr<ListData> data);
  void InitList();
  void CalculateContentSize();
  // The last entry to place; -1 when no row can be placed.
  int GetListLastIndex() const;
  void RenderList();
  void CheckIsOutBounds();
  void JumpOneColumn(int index);
  void RemoveListItem(int index);
  void ClearList();
  void ClearData();
  void ClearContent();
  void RenderListData();

 private:
  int PerRow() const { return sameItemCount > 0 ? sameItemCount : 1; }
  float RowLength() const;
  void ClearPartList(int first, int last);
  IListItem* PlacedItemFor(int index);
  void PlaceRow(IListItem* item, ListData& data, float offset, int column);

  int scrollListener_ = 0;
  std::shared_ptr<bool> alive_;
};

}  // namespace quvi::cashRedPacket
