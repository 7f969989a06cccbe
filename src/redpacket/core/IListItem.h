#pragma once
#include <memory>

namespace engine {
class GameObject;
}

namespace quvi::cashRedPacket {

struct ListData;

// A row component of a recycling list.
class IListItem {
 public:
  virtual ~IListItem() = default;
  virtual engine::GameObject* GetItemObject() = 0;
  virtual std::shared_ptr<ListData> listData() const = 0;
  virtual void setListData(std::shared_ptr<ListData> data) = 0;
  virtual bool isInPool() const = 0;
  virtual void setIsInPool(bool parked) = 0;
  // Fills the row's controls from listData.
  virtual void BlindUI() = 0;
};

}  // namespace quvi::cashRedPacket
