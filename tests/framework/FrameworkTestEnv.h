/*
 * Each test gets its own state folder and scene, while paths, preferences, settings and
 * configuration are static state shared by the whole test binary. SetUp therefore clears what
 * earlier tests left before it creates the scene, and TearDown drops the scene and clears most of
 * it again. A fixture that overrides either method has to call the base version. LogCapture can be
 * declared in a test to check log lines by substring.
 */
#pragma once
// Shared set-up of the framework tests: a scene of their own, a test clock,
// the project's data folder, a fresh state folder and an in-memory preference
// store, with the framework's cached records forgotten between tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/config/AppConfig.h"
#include "framework/config/GameConfigHelper.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Scene.h"
#include "platform/core/Settings.h"
#include "platform/core/TestClock.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"

namespace testenv {

// Collects the log lines written while it lives.
class LogCapture {
 public:
  LogCapture() {
    // The listener holds this, so a capture has to stay where it was built until the destructor
    // removes the listener by its id.
    id_ = engine::Debug::AddLogListener([this](const engine::LogEntry& entry) {
      lines.emplace_back(entry.text);
      levels.push_back(entry.level);
    });
  }
  ~LogCapture() { engine::Debug::RemoveLogListener(id_); }
  bool Has(std::string_view needle) const {
    for (const auto& l : lines)
      if (l.find(needle) != std::string::npos) return true;
    return false;
  }
  // Counts lines, not occurrences: a line holding the needle twice adds one.
  int Count(std::string_view needle) const {
    int n = 0;
    for (const auto& l : lines)
      if (l.find(needle) != std::string::npos) ++n;
    return n;
  }
  std::vector<std::string> lines;
  std::vector<engine::LogLevel> levels;

 private:
  int id_ = 0;
};

class FrameworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is named suite.test, for example "GamePluginTest.LocaleAnswers", so files written
    // by one test are not read by another.
    stateDir_ = std::filesystem::path(TEST_BINARY_DIR) / "test-state" /
                (std::string(::testing::UnitTest::GetInstance()->current_test_suite()->name()) + "." +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(stateDir_);
    std::filesystem::create_directories(stateDir_);
    engine::Paths::SetDataDir(TEST_DATA_DIR);
    engine::Paths::SetStateDir(stateDir_.string());
    engine::Debug::SetLogEnabled(true);
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::DeleteAll();
    engine::Settings::ClearOverrides();
    engine::Time::Reset();
    framework::AppConfig::ResetForTests();
    // A fixed language keeps results independent of the machine's locale; TearDown sets it back to
    // "".
    framework::AppConfig::SetSystemLanguageForTests("zh-Hans");
    framework::GameConfigHelper::ResetForTests();
    scene_ = std::make_unique<engine::Scene>();
  }
  void TearDown() override {
    scene_.reset();
    framework::AppConfig::ResetForTests();
    framework::AppConfig::SetSystemLanguageForTests("");
    framework::GameConfigHelper::ResetForTests();
    engine::PlayerPrefs::DeleteAll();
    engine::Settings::ClearOverrides();
  }
  std::string StatePath(const std::string& name) const { return (stateDir_ / name).string(); }

  engine::TestClock clock_;
  std::filesystem::path stateDir_;
  std::unique_ptr<engine::Scene> scene_;
};

}  // namespace testenv
