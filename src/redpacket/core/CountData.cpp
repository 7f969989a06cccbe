/*
 * Runs a wall-clock countdown as a coroutine on a host component. Init stores the target and
 * starts Tick, which on each pass recomputes the time left from the clock, refreshes the text and
 * broadcasts the object itself. Because nothing is counted down step by step, late ticks do not
 * add up to an error. The inTick_ flag marks the stretch where Tick is executing, when listeners
 * may call back into this object.
 */
#include "redpacket/core/CountData.h"

#include <cstdio>

#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "redpacket/core/GlobalRedPacketManager.h"

namespace quvi::cashRedPacket {
namespace {

int64_t LocalNow() { return engine::Clock::Current().LocalNowMs(); }

}  // namespace

// Tick reads this object's fields after every wait, so its routine has to be stopped before they
// go away.
CountData::~CountData() { Stop(); }

// Fractions of a second are cut off and negative spans count as zero. For 90061000 ms, 90061 s
// splits into 1 day, 1 h, 1 min and 1 s: the plane kinds show "1天 01:01:01", OpenPackets
// "01:01:01" and the others "01:01".
std::string CountData::RunningText(CountType type, int64_t remainMs) {
  if (remainMs < 0) remainMs = 0;
  const int64_t totalSeconds = remainMs / 1000;
  const int64_t days = totalSeconds / 86400;
  const int hours = int(totalSeconds / 3600 % 24);
  const int minutes = int(totalSeconds / 60 % 60);
  const int seconds = int(totalSeconds % 60);
  char text[64];
  switch (type) {
    case CountType::Get88Plane:
    case CountType::Get100Plane:
      std::snprintf(text, sizeof text, "%lld天 %02d:%02d:%02d", static_cast<long long>(days), hours, minutes,
                    seconds);
      break;
    case CountType::OpenPackets:
      std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, seconds);
      break;
    default:
      std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
      break;
  }
  return text;
}

// Not the same text as RunningText at zero, which gives "0天 00:00:00" for the plane kinds.
std::string CountData::EndText(CountType type) {
  switch (type) {
    case CountType::Get88Plane:
    case CountType::Get100Plane:
      return "00天00:00:00";
    case CountType::OpenPackets:
      return "00:00:00";
    default:
      return "00:00";
  }
}

void CountData::Init(engine::Component* hostComponent, int64_t endTime, CountType type, int extra) {
  countType = type;
  host = hostComponent;
  overTime = endTime;
  extraParams = extra;
  if (endTime == LocalNow()) {
    OverTime();
    return;
  }
  isCountOver = false;
  // The live Tick reads overTime and countType afresh on its next pass, so storing them above is
  // enough to retarget it.
  if (running()) return;
  engine::Component* h = host.get();
  if (!h) return;
  routine_ = h->StartCoroutine(Tick());
}

// The first pass runs inside StartCoroutine, before routine_ is assigned; inTick_ keeps a
// listener's Init from starting a second routine then.
bool CountData::running() const { return routine_.running() || inTick_; }

void CountData::Stop() {
  if (routine_.running())
    if (engine::Component* h = host.get()) h->StopCoroutine(routine_);
  routine_ = engine::Coroutine();
}

void CountData::OverTime() {
  isCountOver = true;
  // When Tick itself got here, the coroutine is still executing and must not be stopped from
  // inside; it clears routine_ and returns on its own.
  if (!inTick_) Stop();
  remainSeconds = 0;
  countStr = EndText(countType);
  GlobalRedPacketManager::countEvent().BroadCastEvent(this);
}

engine::Routine CountData::Tick() {
  while (true) {
    inTick_ = true;
    const int64_t now = LocalNow();
    if (overTime < now) {
      OverTime();
      inTick_ = false;
      routine_ = engine::Coroutine();
      co_return;
    }
    isCountOver = false;
    // The remaining span to the nearest millisecond.
    const int64_t remainMs = overTime - now;
    countStr = RunningText(countType, remainMs);
    // Keeps the fraction that the text drops: 1500 ms gives 1.5 here and "00:01" in countStr.
    remainSeconds = double(remainMs) / 1000.0;
    GlobalRedPacketManager::countEvent().BroadCastEvent(this);
    inTick_ = false;
    co_await engine::WaitForSeconds(1.0);
  }
}

}  // namespace quvi::cashRedPacket
