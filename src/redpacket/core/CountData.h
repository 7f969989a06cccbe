#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace engine {
class Component;
}

namespace quvi::cashRedPacket {

enum class CountType {
  RedRain = 0,
  CashLottery = 1,
  CashChance = 2,
  OpenPackets = 3,
  Get88Plane = 4,
  Get100Plane = 5,
  Red3DownRed = 6,
  Red4CanMultiWelfare = 7,
  Red4NoMultiWelfare = 8,
  Red6EveryWeekCash = 9,
};

// A countdown to a local date and time (milliseconds since 1970 in the local
// zone). It measures the wall clock, ticks once per second of game time on its
// host's routine, and announces every tick and its end through the hub's
// countEvent.
class CountData {
 public:
  CountData() = default;
  ~CountData();
  CountData(const CountData&) = delete;
  CountData& operator=(const CountData&) = delete;

  engine::Ref<engine::Component> host;
  int64_t overTime = 0;  // local ms
  std::string countStr;
  bool isCountOver = false;
  CountType countType = CountType::RedRain;
  double remainSeconds = 0;
  int extraParams = 0;

  // Starts or retargets the countdown. A running one only moves its end time;
  // the first step of a new one runs at once.
  void Init(engine::Component* host, int64_t endTime, CountType type, int extraParams);
  // Ends the countdown now and announces it.
  void OverTime();
  // Stops the ticks without announcing anything (the countdown is dropped).
  void Stop();
  bool running() const;

  // Display texts of a remaining span by kind.
  static std::string RunningText(CountType type, int64_t remainMs);
  static std::string EndText(CountType type);

 private:
  engine::Routine Tick();
  engine::Coroutine routine_;
  bool inTick_ = false;
};

}  // namespace quvi::cashRedPacket
