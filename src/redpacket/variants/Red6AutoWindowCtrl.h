#pragma once
#include "framework/ui/UICtrlBase.h"

namespace quvi::cashRedPacket {

// Controller of strategy F's head-up window; its entries are self-contained icons.
class Red6AutoWindowCtrl : public framework::UICtrlBase {
 public:
  static void DescribeFields(engine::FieldTable<Red6AutoWindowCtrl>& f) { DescribeBaseFields(f); }
};

}  // namespace quvi::cashRedPacket
