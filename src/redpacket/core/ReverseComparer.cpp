/*
 * Maps a task's state to a rank, where a smaller rank sorts earlier.
 */
#include "redpacket/core/ReverseComparer.h"

namespace quvi::cashRedPacket {

int ReverseComparer::GetPower(const TaskTemplate& task) {
  switch (task.state) {
    case 1: return -1;
    case 2: return 1;
    default: return 0;
  }
}

}  // namespace quvi::cashRedPacket
