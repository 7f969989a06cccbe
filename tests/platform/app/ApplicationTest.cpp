/*
 * Runs whole Application instances headless and judges them by exit code, recorded log and files
 * left behind. A test builds its options with Headless, registers FrameHooks or creates components
 * that write to local variables, then calls Run, which blocks until the frame limit, a quit or a
 * fatal error. Hooks and settings are global, so HookScope and ClearOverrides undo them for the
 * tests that follow.
 */
#include "platform/app/Application.h"

#include <SDL_image.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Paths.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"

using namespace engine;

namespace {

// A fresh folder under /tmp for one test, removed when the test ends.
struct TempDir {
  std::string path;
  explicit TempDir(const std::string& name) {
    // The test name and process id keep parallel runs apart; the removal below clears what an
    // earlier process with the same id may have left.
    auto dir = std::filesystem::temp_directory_path() /
               ("hexmerge_app_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    path = dir.string();
  }
  ~TempDir() {
    // The error_code overload reports failure without throwing, which matters in a destructor.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

// Width and height keep their defaults, which the screenshot test expects to be 540 by 960.
AppOptions Headless(const std::string& dir, int frames) {
  AppOptions o;
  o.headless = true;
  o.frames = frames;
  o.stateDir = dir + "/state";
  o.dataDir = TEST_DATA_DIR;
  return o;
}

// Removes the hooks a test registered, so other tests see none of them.
struct HookScope {
  // Declared before the Application in the tests, so the hooks are removed only after the
  // application object is gone.
  std::vector<int> ids;
  ~HookScope() {
    for (int id : ids) FrameHooks::Remove(id);
  }
};

TEST(Application, HeadlessRunWritesScreenshotAndRunsHooksInOrder) {
  TempDir temp("run");
  const std::string& dir = temp.path;
  AppOptions o = Headless(dir, 3);
  o.screenshot = dir + "/shot.png";
  o.config["test.app.key"] = "v";
  o.config["clock.startMs"] = "1767225600000";
  o.config["clock.utcOffset"] = "28800";
  std::vector<std::string> log;
  int64_t clockAtStart = 0, clockAtExit = 0;
  HookScope hooks;
  hooks.ids = {
      FrameHooks::AddStartup([&] {
        log.push_back("startup " + Settings::Get("test.app.key"));
        // Startup hooks run with the settings and the fixed clock already in place but before the
        // first frame, hence frame count 0 and the exact start time.
        clockAtStart = Clock::Current().NowMs();
        EXPECT_EQ(Time::frameCount(), 0);
      }),
      FrameHooks::AddRender([&](SDL_Renderer* r) {
        EXPECT_NE(r, nullptr);
        log.push_back("render " + std::to_string(Time::frameCount()));
      }),
      FrameHooks::AddExit([&] {
        log.push_back("exit");
        clockAtExit = Clock::Current().NowMs();
        EXPECT_EQ(Clock::Current().UtcOffsetSeconds(), 28800);
      }),
  };
  Application app(o);
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"startup v", "render 1", "render 2", "render 3", "exit"}));
  SDL_Surface* png = IMG_Load(o.screenshot.c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 540);
  EXPECT_EQ(png->h, 960);
  SDL_FreeSurface(png);
  EXPECT_TRUE(std::filesystem::exists(o.stateDir + "/app.log"));
  // Headless time advances by a fixed step: 3 frames at 1/60 s give 0.05 s, the same 50 ms the
  // clock check below adds.
  EXPECT_DOUBLE_EQ(Time::time(), 3.0 / 60.0);
  // The fixed clock moved with the three frames and is uninstalled again.
  EXPECT_EQ(clockAtStart, 1767225600000);
  EXPECT_EQ(clockAtExit, 1767225600000 + 50);
  EXPECT_NE(Clock::Current().NowMs(), clockAtExit);
  // The config entries were readable through Settings during the run, so they are cleared to keep
  // them from later tests.
  Settings::ClearOverrides();
}

TEST(Application, InputScriptDrivesPointerFocusAndPause) {
  TempDir temp("input");
  const std::string& dir = temp.path;
  std::ofstream(dir + "/in.txt") << "2 tap 100 200\n3 focus off\n3 pause on\n4 focus on\n";
  AppOptions o = Headless(dir, 5);
  o.inputFile = dir + "/in.txt";
  struct Watcher : Component {
    std::vector<std::string>* log = nullptr;
    void Update() override {
      if (Input::GetPointerDown()) log->push_back("down " + std::to_string(Time::frameCount()));
    }
    void OnApplicationFocus(bool f) override { log->push_back(f ? "focus" : "blur"); }
    void OnApplicationPause(bool p) override { log->push_back(p ? "pause" : "resume"); }
  };
  std::vector<std::string> log;
  HookScope hooks;
  hooks.ids = {
      FrameHooks::AddStartup([&] { GameObject::Create("w")->AddComponent<Watcher>()->log = &log; }),
      FrameHooks::AddFocus([&](bool f) { log.push_back(f ? "hook focus" : "hook blur"); }),
  };
  Application app(o);
  EXPECT_EQ(app.Run(), 0);
  // Components hear of a focus change before the focus hooks do. The tap is seen by Update in its
  // own frame 2, and the two events of frame 3 keep their order in the script.
  EXPECT_EQ(log, (std::vector<std::string>{"down 2", "blur", "hook blur", "pause", "focus",
                                            "hook focus"}));
}

TEST(Application, FatalSetupExitsNonZero) {
  TempDir temp("fatal");
  const std::string& dir = temp.path;
  {
    AppOptions o = Headless(dir, 1);
    // An input script that was asked for but cannot be read ends the run with 1.
    o.inputFile = dir + "/missing.txt";
    Application app(o);
    EXPECT_EQ(app.Run(), 1);
  }
  {
    HookScope hooks;
    // An exception from a startup hook must not escape Run; it becomes exit code 1.
    hooks.ids = {FrameHooks::AddStartup([] { throw std::runtime_error("no config"); })};
    Application app(Headless(dir, 1));
    EXPECT_EQ(app.Run(), 1);
  }
  {
    HookScope hooks;
    hooks.ids = {FrameHooks::Add(FramePhase::AfterUpdate, [] {
      // Quitting in frame 2 of 100 ends the run without starting a third frame, and the code given
      // becomes Run's result.
      if (Time::frameCount() == 2) Application::Quit(3);
    })};
    Application app(Headless(dir, 100));
    EXPECT_EQ(app.Run(), 3);
    EXPECT_EQ(Time::frameCount(), 2);
  }
}

}  // namespace

namespace {

TEST(Application, ObjectsMadeBeforeRunTakePartAndAreTornDownAtExit) {
  TempDir temp("before");
  const std::string& dir = temp.path;
  struct Counter : Component {
    // Points at the test's locals, since the component itself is destroyed before the results are
    // checked.
    int* updates = nullptr;
    bool* destroyed = nullptr;
    void Update() override { ++*updates; }
    void OnDestroy() override { *destroyed = true; }
  };
  int updates = 0;
  bool destroyed = false;
  Ref<GameObject> go = GameObject::Create("early");
  auto* c = go->AddComponent<Counter>();
  c->updates = &updates;
  c->destroyed = &destroyed;
  Application app(Headless(dir, 4));
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(updates, 4);
  EXPECT_TRUE(destroyed);
  // The reference tests false once its object is destroyed, even though it was never reset here.
  EXPECT_FALSE(go);
}

}  // namespace
