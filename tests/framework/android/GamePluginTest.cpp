/*
 * Drives the static GamePlugin calls on the desktop and checks what they answer, log or show. The
 * tests of GamePluginTest work on the framework environment, with a recorder in place of the
 * browser, and one of them removes the plugin class from a process-wide registry, so its TearDown
 * defines the classes again. The tests of DesktopDialogsTest run on a UI scene instead and step
 * frames to watch toasts and the rating prompt come and go. Meta-data comes from a JSON file in
 * the state folder, and a rewritten file shows at the next call.
 */
#include "framework/android/GamePlugin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/FrameworkTestEnv.h"
#include "framework/android/DesktopDialogs.h"
#include "framework/android/DesktopPlugins.h"
#include "framework/android/DeviceUtils.h"
#include "framework/config/DefaultGameConfig.h"
#include "framework/utils/GameUtils.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/android/AndroidPluginRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITestSupport.h"

using framework::DesktopDialogs;
using framework::DesktopPlugins;
using framework::GamePlugin;

namespace {

class GamePluginTest : public testenv::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    // The callback holds this, so TearDown has to take it out before the fixture is destroyed.
    DesktopPlugins::SetBrowserForTests([this](const std::string& url) { opened.push_back(url); });
  }
  void TearDown() override {
    DesktopPlugins::SetBrowserForTests(nullptr);
    // Puts back the class that MissingPluginIsCaughtByTheGetters removes; without it, later tests
    // in the same process would find no plugin.
    DesktopPlugins::DefinePluginClasses();
    FrameworkTest::TearDown();
  }
  std::vector<std::string> opened;
};

}  // namespace

TEST_F(GamePluginTest, DesktopIdsAreEmptyOrStable) {
  EXPECT_EQ(GamePlugin::GetAndroidID(), "");
  EXPECT_EQ(GamePlugin::GetIMEI(), "");
  EXPECT_EQ(GamePlugin::GetOAID(), "");
  EXPECT_EQ(GamePlugin::GetIdfv(), "");
  EXPECT_EQ(framework::DeviceUtils::getDeviceIdfa(), "");
  // Unlike the ids above, this one must have a value, and a second call must give the same one.
  std::string udid = framework::DeviceUtils::getDeviceUDID();
  EXPECT_FALSE(udid.empty());
  EXPECT_EQ(framework::DeviceUtils::getDeviceUDID(), udid);
  EXPECT_FALSE(GamePlugin::GetOSVersion().empty());
  EXPECT_EQ(GamePlugin::Dp2Px(12), 12);
}

TEST_F(GamePluginTest, LocaleAnswers) {
  // The value is split at the underscore and the encoding is dropped: "zh_TW.UTF-8" gives "zh" and
  // "TW". With no underscore, as in "en", the country is empty.
  engine::Settings::Set("system.language", "zh_TW.UTF-8");
  EXPECT_EQ(GamePlugin::GetLanguage(), "zh");
  EXPECT_EQ(GamePlugin::GetCountry(), "TW");
  engine::Settings::Set("system.language", "en");
  EXPECT_EQ(GamePlugin::GetCountry(), "");
}

TEST_F(GamePluginTest, ManifestMetaDataFromTheStateFolder) {
  EXPECT_EQ(GamePlugin::getAndroidMetaData("ZVChannelID"), "");
  EXPECT_EQ(GamePlugin::getAndroidMetaData("ZVShow"), "1");  // desktop builds log unless told otherwise
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // next call reads it. An empty "ZVShow" in the file wins over the default "1".
  std::ofstream(StatePath(DesktopPlugins::MetaDataFile)) << R"({"ZVChannelID": "store9", "ZVShow": ""})";
  EXPECT_EQ(GamePlugin::getAndroidMetaData("ZVChannelID"), "store9");
  EXPECT_EQ(GamePlugin::getAndroidMetaData("ZVShow"), "");
  EXPECT_EQ(GamePlugin::getAndroidMetaData("Other"), "");
  testenv::LogCapture log;
  // A file that does not parse gives the same empty answer as a missing one, plus a log line.
  std::ofstream(StatePath(DesktopPlugins::MetaDataFile)) << "{ broken";
  EXPECT_EQ(GamePlugin::getAndroidMetaData("ZVChannelID"), "");
  EXPECT_TRUE(log.Has("is not a JSON object"));
}

TEST_F(GamePluginTest, WebViewOpensOnlyWebAddresses) {
  testenv::LogCapture log;
  GamePlugin::openWebView("https://127.0.0.1:9/privacy.html", "隐私政策");
  GamePlugin::openWebView("HTTP://127.0.0.1:9/a", "");
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://x y", "-e http://x", "ftp://x", ""})
    GamePlugin::openWebView(bad, "");
  EXPECT_EQ(opened, (std::vector<std::string>{"https://127.0.0.1:9/privacy.html", "HTTP://127.0.0.1:9/a"}));
  EXPECT_EQ(log.Count("refused to open"), 6);
}

// A missing plugin behaves as on a phone: getters log and answer "".
TEST_F(GamePluginTest, MissingPluginIsCaughtByTheGetters) {
  engine::AndroidPluginRegistry::Remove(GamePlugin::GamePluginClass);
  testenv::LogCapture log;
  EXPECT_EQ(GamePlugin::GetLanguage(), "");
  EXPECT_TRUE(log.Has("GetLanguage Error"));
  EXPECT_EQ(GamePlugin::getAndroidMetaData("ZVShow"), "");
  EXPECT_FALSE(GamePlugin::GetOSVersion().empty());  // the engine's description instead
  // ShowTips does not catch the exception as the getters do, so it reaches the caller.
  EXPECT_THROW(GamePlugin::ShowTips("x", 1, true), engine::AndroidJavaException);
}

// Does not derive from FrameworkTest, so paths and configuration are not reset for these tests;
// each test that changes them does so by itself.
class DesktopDialogsTest : public ::testing::Test {
 protected:
  engine::testing::UIScene ui;
};

TEST_F(DesktopDialogsTest, ToastShowsOnlyWhenAllowedAndGoesAway) {
  framework::GameConfigHelper::ResetForTests();
  // With the configuration reset, an ordinary toast is not shown; openNativeTips below lets it
  // through.
  GamePlugin::ShowTips("不显示", 0);
  EXPECT_EQ(DesktopDialogs::CurrentToast(), nullptr);
  framework::DefaultGameConfig config;
  config.openNativeTips = true;
  // The helper is given the address of a local, so the reset further down has to come before
  // config goes out of scope.
  framework::GameConfigHelper::SetGameConfig(&config);
  GamePlugin::ShowTips("奖励已到账", 0);
  ASSERT_NE(DesktopDialogs::CurrentToast(), nullptr);
  auto* text = DesktopDialogs::CurrentToast()->transform()->Find("Bubble/Text")->gameObject()->GetComponent<engine::Text>();
  EXPECT_EQ(text->text(), "奖励已到账");
  // The toast is still up after 100 frames and gone by 130, so its lifetime ends somewhere between
  // the two.
  ui.Frames(100);
  EXPECT_NE(DesktopDialogs::CurrentToast(), nullptr);
  ui.Frames(30);
  EXPECT_EQ(DesktopDialogs::CurrentToast(), nullptr);
  framework::GameConfigHelper::ResetForTests();
  GamePlugin::ShowTips("Debug模式", 1, true);  // debug toasts always show
  EXPECT_NE(DesktopDialogs::CurrentToast(), nullptr);
}

TEST_F(DesktopDialogsTest, RatingPromptIsASmallDialog) {
  GamePlugin::showCommentPrompt();
  engine::GameObject* prompt = DesktopDialogs::CurrentRatingPrompt();
  ASSERT_NE(prompt, nullptr);
  GamePlugin::showCommentPrompt();  // one at a time
  EXPECT_EQ(DesktopDialogs::CurrentRatingPrompt(), prompt);
  ui.Frames(2);
  // The prompt counts as closed as soon as the button is pressed, with no further frame needed.
  prompt->transform()->Find("Panel/Content/LaterBtn")->gameObject()->GetComponent<engine::Button>()->Press();
  EXPECT_EQ(DesktopDialogs::CurrentRatingPrompt(), nullptr);
}

// The debug switch of the application configuration: the "Debug模式" toast at
// the first read, and logging on whatever the meta-data says.
TEST_F(DesktopDialogsTest, DebugConfigurationShowsItsToastAndKeepsLogging) {
  // A data folder holding nothing but AppConfig.json lets the test choose the debug switch, while
  // the empty "ZVShow" beside it asks for no logging.
  auto dir = std::filesystem::path(TEST_BINARY_DIR) / "test-state" / "DebugConfiguration";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "data" / "Configs");
  std::ofstream(dir / "data" / "Configs" / "AppConfig.json") << R"({"debug": true})";
  std::ofstream(dir / DesktopPlugins::MetaDataFile) << R"({"ZVShow": ""})";
  engine::Paths::SetStateDir(dir.string());
  engine::Paths::SetDataDir((dir / "data").string());
  framework::AppConfig::ResetForTests();
  // Has to be listening before Instance(), because the toast is logged during that first read.
  testenv::LogCapture log;
  framework::AppConfig::Instance();
  EXPECT_TRUE(log.Has("toast: Debug模式"));
  EXPECT_TRUE(engine::Debug::IsLogEnabled());
  engine::Paths::SetDataDir(TEST_DATA_DIR);  // the toast's layout
  // Forgets the configuration already read, so the next Instance() reads the rewritten file. The
  // meta-data stays the same, which shows that the debug switch alone kept logging on above.
  framework::AppConfig::ResetForTests();
  std::ofstream(dir / "data" / "Configs" / "AppConfig.json") << R"({"debug": false})";
  engine::Paths::SetDataDir((dir / "data").string());
  framework::AppConfig::Instance();
  EXPECT_FALSE(engine::Debug::IsLogEnabled());  // a release build without "ZVShow" logs nothing
  // The log switch, the configuration and the data folder outlive the test, so they are put back
  // for the tests that follow.
  engine::Debug::SetLogEnabled(true);
  framework::AppConfig::ResetForTests();
  engine::Paths::SetDataDir(TEST_DATA_DIR);
}
