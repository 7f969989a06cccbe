/*
 * A one-at-a-time gate: TryBegin closes it, and the callbacks from Arm or Clearer reopen it.
 */
#include "redpacket/core/InFlightGuard.h"

namespace quvi::cashRedPacket {

bool InFlightGuard::TryBegin() {
  if (*busy_) return false;
  *busy_ = true;
  return true;
}

void InFlightGuard::Arm(CGBase& request, std::function<void()> onError) const {
  request.AddErrorAction([busy = busy_, onError = std::move(onError)] {
    *busy = false;
    // Runs after the clearing, so onError can itself pass TryBegin for a retry.
    if (onError) onError();
  });
}

std::function<void()> InFlightGuard::Clearer() const {
  return [busy = busy_] { *busy = false; };
}

}  // namespace quvi::cashRedPacket
