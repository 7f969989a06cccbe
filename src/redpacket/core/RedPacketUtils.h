#pragma once
#include <string>
#include "platform/tween/Sequence.h"

namespace engine {
class GameObject;
}

namespace quvi::cashRedPacket {

// Money texts, tickets to money, the shake of entry icons and the test whether
// the strategy's head-up window is on top.
class RedPacketUtils {
 public:
  static constexpr float animEuler = 15;   // degrees
  static constexpr float animTime = 0.1f;  // seconds

  // Whole amounts without decimals; otherwise two decimals when the hundredths
  // digit is set (in double precision, so 1.1 shows 1.10), else one.
  static std::string GetMoneySHow(double money);
  // Whole amounts above 10 without decimals; otherwise as above (5 shows 5.0).
  static std::string GetMoneySHow2(double money);
  // tickets / 10000 in single precision.
  static double ChangeTicketToMoney(int ticketNum);
  // Seven rotations of 0.1 s (-7.5, +7.5, ..., back to 0), a 1 s pause, repeated
  // loopTime times (-1: forever) as a yoyo. The caller keeps the sequence.
  static engine::SequencePtr AddShakeAnim(engine::GameObject* target, int loopTime);
  // True when the strategy's head-up window is open with nothing of a higher
  // layer above it, or not open at all; false for strategies without one.
  static bool IsBackTopWindow();
  // Hides the given button object.
  static void AddFWindowDelayClose(engine::GameObject* closeButton);
};

}  // namespace quvi::cashRedPacket
