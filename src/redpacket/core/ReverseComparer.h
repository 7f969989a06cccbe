#pragma once
#include "redpacket/core/GCInitModel.h"

namespace quvi::cashRedPacket {

// Order of task rows: claimable first, then running, then claimed.
class ReverseComparer {
 public:
  // -1 claimable (state 1), 0 running (0) or unknown, 1 claimed (2).
  static int GetPower(const TaskTemplate& task);
  int Compare(const TaskTemplate& x, const TaskTemplate& y) const { return GetPower(x) - GetPower(y); }
  // For std::stable_sort.
  bool operator()(const TaskTemplate& x, const TaskTemplate& y) const { return Compare(x, y) < 0; }
};

}  // namespace quvi::cashRedPacket
