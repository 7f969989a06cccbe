/*
 * Hands out list rows by layout path, reusing a parked row before building a new one. Rows taken
 * through GetItemByType come back through RecycleItem, which hides them and moves them under an
 * inactive parking object. listPool_ holds used and parked rows alike; isInPool on the row tells
 * them apart, so recycling flips that flag and leaves the entry where it is.
 */
#include "redpacket/core/ListPool.h"

#include <algorithm>
#include "platform/assets/Instantiate.h"
#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "redpacket/core/IListItem.h"

namespace quvi::cashRedPacket {

ListPool& ListPool::Instance() {
  static ListPool pool;
  return pool;
}

IListItem* ListPool::ItemOf(engine::GameObject* object) {
  if (!object) return nullptr;
  for (const auto& c : object->components())
    if (c && c->alive())
      if (auto* item = dynamic_cast<IListItem*>(c.get())) return item;
  return nullptr;
}

engine::GameObject* ListPool::pool() {
  if (!pool_) {
    pool_ = engine::GameObject::Create("Pool");
    pool_->SetTag(std::string(engine::GameObject::kPersistentTag));
    pool_->SetActive(false);
  }
  return pool_.get();
}

void ListPool::Prune() {
  std::erase_if(listPool_, [](const Entry& e) { return !e.object; });
}

IListItem* ListPool::GetItemByType(const std::string& path) {
  Prune();
  IListItem* item = nullptr;
  // Entries stand in order of creation and parking does not move them, so this picks the
  // latest-built row among the parked ones.
  for (auto it = listPool_.rbegin(); it != listPool_.rend(); ++it) {
    if (it->loadPath != path) continue;
    IListItem* candidate = ItemOf(it->object.get());
    if (candidate && candidate->isInPool()) {
      item = candidate;
      break;
    }
  }
  if (!item) item = CreateItem(path);
  if (!item) return nullptr;
  // Clearing the flag keeps the next call from handing out the same row again. The row's parent is
  // not changed here, so a parked row is still under the pool object when the caller gets it.
  item->setIsInPool(false);
  item->GetItemObject()->SetActive(true);
  return item;
}

void ListPool::SetRowMaker(const std::string& path, RowMaker maker) { makers_[path] = std::move(maker); }

IListItem* ListPool::CreateItem(const std::string& path) {
  engine::Ref<engine::GameObject> object;
  // A registered maker takes precedence over a layout with the same path.
  if (auto maker = makers_.find(path); maker != makers_.end()) {
    object = maker->second(pool()->transform());
  } else {
    auto& layout = loadObjectsPool_[path];
    if (!layout) layout = engine::Resources::LoadLayout(path);
    if (!layout) {
      engine::Debug::LogError("[RedPacket] list row layout missing: " + path);
      // The operator[] lookup above inserted an empty slot, which is dropped again here.
      loadObjectsPool_.erase(path);
      return nullptr;
    }
    std::string error;
    object = engine::Instantiate(*layout, pool()->transform(), &error);
    if (!object) engine::Debug::LogError("[RedPacket] list row not built: " + path + ": " + error);
  }
  if (!object) return nullptr;
  IListItem* item = ItemOf(object.get());
  if (!item) {
    engine::Debug::LogError("[RedPacket] list row has no row component: " + path);
    engine::Destroy(object.get());
    return nullptr;
  }
  // Recorded only after a row component was found; a row without one is destroyed above and never
  // enters the list.
  listPool_.push_back({object, path});
  object->SetActive(false);
  return item;
}

void ListPool::RecycleItem(IListItem* item) {
  if (!item) return;
  engine::GameObject* object = item->GetItemObject();
  item->setIsInPool(true);
  // A row already being destroyed is flagged as parked but keeps its parent.
  if (!object || object->destroying()) return;
  object->SetActive(false);
  object->transform()->SetParent(pool()->transform());
}

void ListPool::ShowHideObj(engine::GameObject* object, bool state) {
  if (object) object->SetActive(state);
}

size_t ListPool::LiveCount() {
  Prune();
  return listPool_.size();
}

size_t ListPool::ParkedCount(const std::string& path) {
  Prune();
  return static_cast<size_t>(std::count_if(listPool_.begin(), listPool_.end(), [&](const Entry& e) {
    // A live row whose component is gone still counts in LiveCount but not here.
    IListItem* item = ItemOf(e.object.get());
    return e.loadPath == path && item && item->isInPool();
  }));
}

void ListPool::ClearForTests() {
  listPool_.clear();
  loadObjectsPool_.clear();
  makers_.clear();
  pool_.Reset();
}

}  // namespace quvi::cashRedPacket
