#pragma once
#include "redpacket/variants/Red3WheelIconPlane.h"

namespace quvi::cashRedPacket {

// The 88 wheel's icon on the strategy-C head-up window. Its static
// conditions are read by the hub, the online packet and the tips too.
class Red388IconPlane : public Red3WheelIconPlane {
 public:
  // Logged in, switched on and offered by the server ("red88").
  static bool isOpen();
  // The player level is below the server's unlock level (locked without an account).
  static bool isLock();
  // Today's draws reached the daily maximum (used over without an account).
  static bool isUseOver();
  static int UnlockLevel();
  static std::string LockTipsText();

  bool WheelIsOpen() const override { return isOpen(); }
  bool WheelIsLock() const override { return isLock(); }
  bool WheelTimeIsOver() const override;
  std::string LockText() const override { return LockTipsText(); }
  CountType OwnCount() const override { return CountType::Get88Plane; }
  const char* ClickEvent() const override { return "88MainIconClick"; }
  const char* WindowClass() const override { return "Red3Get88Window"; }
  void OnUnlockShakeEnd() override;

  static void DescribeFields(engine::FieldTable<Red388IconPlane>& f) { DescribeIconFields(f); }
};

}  // namespace quvi::cashRedPacket
