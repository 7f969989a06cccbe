#pragma once
#include <cstdint>

namespace analytics {

class IAnalyticsClock {
 public:
  virtual ~IAnalyticsClock() = default;
  // Wall clock, milliseconds since 1970 UTC.
  virtual int64_t CurrentTimeMillis() const = 0;
  // Engine time, seconds since start (the frame clock).
  virtual double EngineTime() const = 0;
};

}  // namespace analytics
