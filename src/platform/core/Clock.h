#pragma once
#include <cstdint>

namespace engine {

// The wall clock. Countdowns, sign-in days and request times read it through
// Clock::Current(), never std::chrono, so tests can set the date.
class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since 1970-01-01 UTC.
  virtual int64_t NowMs() const = 0;
  // Offset of local time from UTC in seconds (+28800 for UTC+8).
  virtual int UtcOffsetSeconds() const = 0;

  int64_t NowSeconds() const { return NowMs() / 1000; }
  // Local time as milliseconds since 1970-01-01 in the local zone.
  int64_t LocalNowMs() const { return NowMs() + int64_t(UtcOffsetSeconds()) * 1000; }
  // Days since 1970-01-01 in the local zone (the local calendar day).
  int64_t LocalDayNumber() const;

  // The clock in use: the system clock unless a test installed another.
  static Clock& Current();
  // Installs a clock (not owned; null restores the system clock).
  static void SetCurrent(Clock* clock);
};

// The operating system's clock and time zone.
class SystemClock : public Clock {
 public:
  int64_t NowMs() const override;
  int UtcOffsetSeconds() const override;
};

}  // namespace engine
