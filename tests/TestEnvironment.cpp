// Linked into every test program: tests run headless and silent unless the
// caller's environment says otherwise.
#include <cstdlib>

namespace {
const bool kHeadlessDrivers = [] {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();
}  // namespace
