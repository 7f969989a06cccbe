#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "redpacket/core/GCInitModel.h"

namespace engine {
template <class T>
class FieldTable;
}

namespace quvi::cashRedPacket {

// One cell of a strategy-C draw wheel: the prize picture and text of its
// table row, and the highlight frame shown exactly while it is selected.
class Red3WheelItem : public engine::Component {
 public:
  Red3WheelItem() { wantsUpdate_ = false; }

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::GameObject> _frameAnim;
  engine::Ref<engine::Text> desc;
  bool isChose = false;
  SingleDraw88Template row;
  bool hasRow = false;

  // A cell without a row of its own stays blank.
  virtual void Init(const SingleDraw88Template* template_, int index);
  void SetChose(bool chose);

  template <class T>
  static void DescribeItemFields(engine::FieldTable<T>& f) {
    using B = Red3WheelItem;
    f.Field("icon", static_cast<engine::Ref<engine::Image> T::*>(&B::icon))
        .Field("_frameAnim", static_cast<engine::Ref<engine::GameObject> T::*>(&B::_frameAnim))
        .Field("desc", static_cast<engine::Ref<engine::Text> T::*>(&B::desc));
  }
};

}  // namespace quvi::cashRedPacket
