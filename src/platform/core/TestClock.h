#pragma once
#include "platform/core/Clock.h"

namespace engine {

// A clock that moves only when told: tests set the date and advance it.
// While it lives it is the current clock.
class TestClock : public Clock {
 public:
  explicit TestClock(int64_t nowMs = 1767225600000 /* 2026-01-01 00:00 UTC */,
                     int utcOffsetSeconds = 8 * 3600);
  ~TestClock() override;

  int64_t NowMs() const override { return nowMs_; }
  int UtcOffsetSeconds() const override { return utcOffsetSeconds_; }
  void SetNowMs(int64_t ms) { nowMs_ = ms; }
  void AdvanceMs(int64_t ms) { nowMs_ += ms; }
  void AdvanceSeconds(double seconds) { nowMs_ += int64_t(seconds * 1000.0); }
  void SetUtcOffsetSeconds(int seconds) { utcOffsetSeconds_ = seconds; }

 private:
  int64_t nowMs_;
  int utcOffsetSeconds_;
  Clock* previous_;
};

}  // namespace engine
