#pragma once
#include <map>

#include "framework/events/FEvent.h"

namespace quvi::cashRedPacket {

enum class Red3ImageTipType { Get88Chance = 0, Get100Chance = 1 };

// The queue of draw-chance tips: counts wait per kind while a window covers
// the strategy's head-up window and are announced together, one event per
// kind, when the last covering window closes. Strategies without a head-up
// window (all but B, C and D) never flush.
class Red3ImageTipManager {
 public:
  static Red3ImageTipManager& Instance();

  std::map<Red3ImageTipType, int> imageTipsDic;
  framework::FEvent<Red3ImageTipType, int> Red3ImageTipsFEvent;

  // One more pending tip of the kind, then the check.
  void ShowTips(Red3ImageTipType kind);
  // Flushes the table when the strategy's head-up window is open and on top.
  void CheckCloseWindowCheck();
  // The head-up window of the current strategy letter, empty for none.
  static const char* HeadUpWindow();

  // Tests: an empty table (subscriptions are kept).
  static void ResetForTests();

 private:
  Red3ImageTipManager();
  void RegisterCloseAction();
};

}  // namespace quvi::cashRedPacket
