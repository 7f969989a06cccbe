#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "redpacket/core/GCInitModel.h"

namespace engine {
template <class T>
class FieldTable;
}

namespace quvi::cashRedPacket {

// One result tile of the strategy-C multi-draw: the reward's picture and its
// text, popping in from 0.7 to full size.
class Reward3Get100RewardItem : public engine::Component {
 public:
  Reward3Get100RewardItem() { wantsUpdate_ = false; }

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> desc;

  void Init(const SingleDraw88Template& row);
  void Init(const SingleDraw100Template& row) { Init(static_cast<const SingleDraw88Template&>(row)); }

  static void DescribeFields(engine::FieldTable<Reward3Get100RewardItem>& f);
};

}  // namespace quvi::cashRedPacket
