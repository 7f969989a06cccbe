#pragma once
#include "redpacket/variants/Red3WheelIconPlane.h"

namespace quvi::cashRedPacket {

// The 100 wheel's icon on the strategy-C head-up window; its conditions are
// the red-packet settings' (open, locked by passes, over due).
class Red3100IconPlane : public Red3WheelIconPlane {
 public:
  static std::string LockTipsText();

  bool WheelIsOpen() const override;
  bool WheelIsLock() const override;
  bool WheelTimeIsOver() const override;
  std::string LockText() const override { return LockTipsText(); }
  CountType OwnCount() const override { return CountType::Get100Plane; }
  const char* ClickEvent() const override { return "100MainIconClick"; }
  const char* WindowClass() const override { return "Red3Get100Window"; }

  static void DescribeFields(engine::FieldTable<Red3100IconPlane>& f) { DescribeIconFields(f); }
};

}  // namespace quvi::cashRedPacket
