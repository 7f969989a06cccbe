/*
 * Keeps the one pointer to the clock in use, null for the system clock, which SetCurrent and
 * TestClock both change without a lock.
 */
#include "platform/core/Clock.h"

#include <chrono>
#include <ctime>

#include "platform/core/TestClock.h"

namespace engine {
namespace {

Clock*& Installed() {
  static Clock* clock = nullptr;
  return clock;
}

// Rounds down where plain division rounds towards zero: -1 ms falls on day -1, not day 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

int64_t Clock::LocalDayNumber() const { return FloorDiv(LocalNowMs(), 86400000); }

Clock& Clock::Current() {
  static SystemClock system;
  Clock* c = Installed();
  return c ? *c : system;
}

void Clock::SetCurrent(Clock* clock) { Installed() = clock; }

int64_t SystemClock::NowMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::UtcOffsetSeconds() const {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return int(local.tm_gmtoff);
}

TestClock::TestClock(int64_t nowMs, int utcOffsetSeconds)
    : nowMs_(nowMs), utcOffsetSeconds_(utcOffsetSeconds), previous_(Installed()) {
  Installed() = this;
}

TestClock::~TestClock() {
  // Nested test clocks must end in reverse order; one that is no longer installed leaves the
  // pointer alone.
  if (Installed() == this) Installed() = previous_;
}

}  // namespace engine
