#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
struct LayoutAsset;
}

namespace quvi::cashRedPacket {

class IListItem;

// The rows of every recycling list, by row layout. Rows are held by handle:
// a row destroyed with its window drops out of the pool instead of being
// handed out again.
class ListPool {
 public:
  struct Entry {
    engine::Ref<engine::GameObject> object;
    std::string loadPath;
  };

  static ListPool& Instance();

  // A parked row for that layout (the last parked wins), else a new one;
  // null when the layout does not exist or has no row component.
  IListItem* GetItemByType(const std::string& path);
  IListItem* CreateItem(const std::string& path);
  void RecycleItem(IListItem* item);
  static void ShowHideObj(engine::GameObject* object, bool state);

  // The persistent parking object "Pool", made again if the scene lost it.
  engine::GameObject* pool();
  // Live rows (in use or parked); destroyed ones are dropped on the way.
  size_t LiveCount();
  size_t ParkedCount(const std::string& path);
  // Tests: forget every row and layout.
  void ClearForTests();

  static IListItem* ItemOf(engine::GameObject* object);

  // Rows for a path made by code instead of a layout (rows built in place).
  using RowMaker = std::function<engine::Ref<engine::GameObject>(engine::RectTransform* parent)>;
  void SetRowMaker(const std::string& path, RowMaker maker);

 private:
  void Prune();
  std::vector<Entry> listPool_;
  engine::Ref<engine::GameObject> pool_;
  std::map<std::string, std::shared_ptr<const engine::LayoutAsset>> loadObjectsPool_;
  std::map<std::string, RowMaker> makers_;
};

}  // namespace quvi::cashRedPacket
