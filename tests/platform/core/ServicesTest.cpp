/*
 * Covers the services around the game objects: settings, the clock, logging, frame hooks and the
 * stored device id. Most of these are reached through static calls and keep their state between
 * calls, so the tests remove the listeners and hooks they add and put back the state directory
 * they change. The frame-order test ties hooks, components and coroutines together in one log.
 */
#include <string>
#include <thread>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"

using namespace engine;

namespace {

class ServicesTest : public EngineFixture {};

TEST_F(ServicesTest, SettingsOverrideDeclaredDefaults) {
  static const bool declared = Settings::Declare("test.server", "https://a.example", "test server");
  ASSERT_TRUE(declared);
  EXPECT_EQ(Settings::Get("test.server"), "https://a.example");
  Settings::Set("test.server", "http://127.0.0.1:9");
  // A value that was set wins over both the declared default and the fallback given in the call.
  EXPECT_EQ(Settings::Get("test.server", "unused"), "http://127.0.0.1:9");
  // With neither a set value nor a declaration, the fallback of the call is returned.
  EXPECT_EQ(Settings::Get("test.undeclared", "fb"), "fb");
  EXPECT_NE(Settings::Usage().find("test.server (default \"https://a.example\"): test server"),
            std::string::npos);

  // One text read as three types. 99 and 9.5 are the fallbacks passed below, so they mark texts
  // that do not parse as that type.
  struct Case {
    const char* value;
    long long asInt;
    double asFloat;
    int asBool;  // -1: fallback
  };
  // The whole text has to parse: "12abc" is no number at all, and "2.5" is a float but not an int.
  for (const Case& c : std::vector<Case>{{"12", 12, 12.0, -1},
                                          {"1", 1, 1.0, 1},
                                          {"off", 99, 9.5, 0},
                                          {"Yes", 99, 9.5, 1},
                                          {"2.5", 99, 2.5, -1},
                                          {"", 99, 9.5, -1},
                                          {"12abc", 99, 9.5, -1}}) {
    Settings::Set("test.v", c.value);
    EXPECT_EQ(Settings::GetInt("test.v", 99), c.asInt) << c.value;
    EXPECT_EQ(Settings::GetFloat("test.v", 9.5), c.asFloat) << c.value;
    EXPECT_EQ(Settings::GetBool("test.v", true), c.asBool == -1 ? true : bool(c.asBool)) << c.value;
  }
}

TEST_F(ServicesTest, TestClockIsCurrentWhileItLives) {
  EXPECT_EQ(&Clock::Current(), &clock_);
  clock_.SetNowMs(1767225600000 - 3600 * 1000);  // 2025-12-31 23:00 UTC = 2026-01-01 07:00 UTC+8
  // With the UTC+8 offset, 23:00 UTC is already 07:00 on the next day; with the offset set to 0
  // the same instant falls one day earlier.
  EXPECT_EQ(clock_.LocalDayNumber(), 20454);     // 2026-01-01
  clock_.SetUtcOffsetSeconds(0);
  EXPECT_EQ(clock_.LocalDayNumber(), 20453);
  clock_.SetNowMs(-1);  // before 1970 rounds down to the earlier day
  // Plain integer division would truncate -1 ms to day 0.
  EXPECT_EQ(clock_.LocalDayNumber(), -1);
  {
    // A newer clock takes over while it is in scope, and the one from the fixture returns when the
    // block ends.
    TestClock inner(5);
    EXPECT_EQ(Clock::Current().NowMs(), 5);
  }
  EXPECT_EQ(&Clock::Current(), &clock_);
}

TEST_F(ServicesTest, LogListenersSeeEveryLineOnce) {
  std::vector<std::string> seen;
  std::vector<bool> traced;
  int id = Debug::AddLogListener([&](const LogEntry& e) {
    seen.push_back(std::to_string(int(e.level)) + ":" + std::string(e.text));
    traced.push_back(!e.stackTrace.empty());
    EXPECT_TRUE(e.mainThread);
    // Passing this line round again would call the listener without end; seen holding only four
    // lines shows that it is not.
    Debug::Log("from listener");  // written, not passed round again
  });
  Debug::Log("a");
  Debug::LogWarning("b");
  Debug::LogError("c");
  Debug::LogException(std::runtime_error("d"), "ctx");
  Debug::RemoveLogListener(id);
  Debug::Log("after");
  EXPECT_EQ(seen, (std::vector<std::string>{"0:a", "1:b", "2:c", "3:ctx: d"}));
  // Only errors and exceptions carry a stack trace.
  EXPECT_EQ(traced, (std::vector<bool>{false, false, true, true}));
  // Starts as true, so the check fails if the listener is never called.
  bool fromWorker = true;
  id = Debug::AddLogListener([&](const LogEntry& e) { fromWorker = e.mainThread; });
  std::thread([] { Debug::LogError("worker"); }).join();
  Debug::RemoveLogListener(id);
  EXPECT_FALSE(fromWorker);

  int heard = 0;
  id = Debug::AddLogListener([&](const LogEntry&) { ++heard; });
  Debug::SetLogEnabled(false);
  Debug::LogError("silenced");
  Debug::SetLogEnabled(true);
  Debug::LogError("heard");
  Debug::RemoveLogListener(id);
  EXPECT_EQ(heard, 1);
  // Keeps the first four characters and the length, 18 here. A short text shows its length only,
  // since four characters would give most of it away.
  EXPECT_EQ(Debug::Redact("sk_live_0123456789"), "sk_l…(18)");
  EXPECT_EQ(Debug::Redact("short"), "…(5)");
}

TEST_F(ServicesTest, FrameOrderOfHooksAndComponents) {
  // A local struct cannot use the test's local variables, so Probe reaches the log through this
  // static pointer.
  static std::vector<std::string>* order = nullptr;
  std::vector<std::string> log;
  order = &log;
  struct Probe : Component {
    void Start() override { order->push_back("Start"); }
    void Update() override {
      order->push_back("Update");
      // The lambda captures nothing on purpose: its temporary closure is gone by the time the
      // coroutine resumes in the next frame, and captures would dangle.
      StartCoroutine([]() -> Routine {
        co_await NextFrame();
        order->push_back("routine");
      }());
    }
    void LateUpdate() override { order->push_back("LateUpdate"); }
  };
  // Registered in a mixed order to show that the phase decides, not the time of registration.
  // Within Input, the hook with order -1 runs ahead of the one added before it.
  std::vector<int> ids = {
      FrameHooks::Add(FramePhase::EndOfFrame, [&] { log.push_back("end"); }),
      FrameHooks::Add(FramePhase::Layout, [&] { log.push_back("layout"); }),
      FrameHooks::Add(FramePhase::Tweens, [&] { log.push_back("tweens"); }),
      FrameHooks::Add(FramePhase::AfterUpdate, [&] { log.push_back("after-update"); }),
      FrameHooks::Add(FramePhase::Input, [&] { log.push_back("input"); }),
      FrameHooks::Add(FramePhase::Input, [&] { log.push_back("input first"); }, -1),
  };
  GameObject::Create("probe")->AddComponent<Probe>();
  FrameLoop::Step();
  // Drops frame 1, which holds the single Start. The routine begun there resumes in frame 2, right
  // after Update.
  log.clear();
  FrameLoop::Step();
  // The hooks write to the local log and must be gone before it is. The third frame then shows the
  // component calls alone.
  for (int id : ids) FrameHooks::Remove(id);
  FrameLoop::Step();
  order = nullptr;
  EXPECT_EQ(log, (std::vector<std::string>{"input first", "input", "Update", "routine",
                                            "after-update", "LateUpdate", "tweens", "layout", "end",
                                            "Update", "routine", "LateUpdate"}));
}

}  // namespace

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/core/Paths.h"
#include "platform/core/SystemInfo.h"

namespace {

TEST_F(ServicesTest, DeviceIdIsKeptAcrossRunsAndRepairedWhenDamaged) {
  // The process id in the name keeps parallel runs from sharing a directory.
  auto dir = std::filesystem::temp_directory_path() / ("hexmerge_sysinfo_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::string before = Paths::StateDir();
  Paths::SetStateDir(dir.string());
  // Drops the id held in memory, so the next read has to use the new state directory.
  SystemInfo::ResetCache();
  std::string id = SystemInfo::deviceUniqueIdentifier();
  EXPECT_EQ(id.size(), 32u);
  SystemInfo::ResetCache();  // a new run reads the stored one
  EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);

  // Stored text that is not a usable id is replaced by a fresh one, not by the earlier id, which
  // exists nowhere on disk any more.
  std::ofstream(dir / "device_id") << "garbage\n";
  SystemInfo::ResetCache();
  std::string repaired = SystemInfo::deviceUniqueIdentifier();
  EXPECT_EQ(repaired.size(), 32u);
  EXPECT_NE(repaired, id);

  Settings::Set("device.udid", "fixed");
  // The setting wins although an id is already cached, since there was no reset in between.
  EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), "fixed");
  EXPECT_EQ(SystemInfo::identifier(), "com.hexmerge.game");
  EXPECT_FALSE(SystemInfo::operatingSystem().empty());
  SystemInfo::ResetCache();
  Paths::SetStateDir(before);
  std::filesystem::remove_all(dir);
}

}  // namespace
