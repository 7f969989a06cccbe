/*
 * Checks how the application settings record is built from a JSON asset and a metadata file, and
 * what its lookups answer afterwards. Tests that need their own input write it first, because the
 * first Instance() call reads it and later calls reuse the record. ResetForTests() drops the
 * record so that the next Instance() call reads again. Captured log lines show how far
 * initialisation got when the input is bad.
 */
#include "framework/config/AppConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/FrameworkTestEnv.h"
#include "framework/android/DesktopPlugins.h"

using framework::AppConfig;

namespace {

class AppConfigTest : public testenv::FrameworkTest {
 protected:
  // The stream is a temporary, so the file is flushed and closed before this returns. A second
  // call replaces the earlier text.
  void WriteMeta(const std::string& json) {
    std::ofstream(StatePath(framework::DesktopPlugins::MetaDataFile)) << json;
  }
  // Points the data folder at a copy holding only this AppConfig text.
  void UseAppConfigText(const std::string& text) {
    auto dir = stateDir_ / "data";
    // An ofstream does not create folders and would fail silently without this.
    std::filesystem::create_directories(dir / "Configs");
    std::ofstream(dir / "Configs" / "AppConfig.json") << text;
    engine::Paths::SetDataDir(dir.string());
  }
};

}  // namespace

TEST_F(AppConfigTest, BuiltInFileLoadsWithEveryMap) {
  AppConfig& config = AppConfig::Instance();
  EXPECT_EQ(&AppConfig::Instance(), &config);
  EXPECT_EQ(config.quviMd5Key.size(), 32u);
  EXPECT_EQ(config.playerDataEncryptKey.size(), 10u);
  EXPECT_EQ(config.adLoadTypeEnum, framework::AdLoadType::Composite);
  EXPECT_EQ(config.thinkingdatEventDict.size(), 18u);
  EXPECT_EQ(config.GetThinkingdatEvent("Level_Start"), "Level_Start");
  EXPECT_EQ(config.GetThinkingdatEvent("EnterGame"), "APP_Open");
  // A name outside the map is still answered if it carries the marker: every "#S#" is cut out, so
  // "My#S#Event#S#" gives "MyEvent". "Unmapped" has no marker and gives nullopt.
  EXPECT_EQ(config.GetThinkingdatEvent("My#S#Event#S#"), "MyEvent");
  EXPECT_EQ(config.GetThinkingdatEvent("Unmapped"), std::nullopt);
  EXPECT_EQ(config.GetTrackingIOEvent("Withdraw"), "Withdraw");
  EXPECT_EQ(config.GetTrackingIOEvent("Level_Start"), std::nullopt);  // not among the shared 15
  EXPECT_EQ(config.GetTrackingIOEvent("x#T#"), "x");
  // The built-in remote address template points at nothing real.
  ASSERT_NE(config.GetLocalizedConfig("cn"), nullptr);
  EXPECT_NE(config.GetLocalizedConfig("cn")->configURL.find("127.0.0.1:9/"), std::string::npos);
}

TEST_F(AppConfigTest, LanguagePicksEntry) {
  struct {
    const char* system;
    const char* lang;
  } cases[] = {{"zh-Hant", "cn"}, {"zh_CN.UTF-8", "cn"}, {"Chinese", "cn"}, {"en-US", "en"}, {"fr_FR", "en"}};
  for (const auto& c : cases) {
    AppConfig::SetSystemLanguageForTests(c.system);
    EXPECT_EQ(AppConfig::lang(), c.lang) << c.system;
  }
  // The file below has a cn entry only, and the lookup must return that entry rather than null for
  // a system language that is not Chinese.
  AppConfig::SetSystemLanguageForTests("de_DE");
  UseAppConfigText(R"({"localizedConfigs": [{"lang": "cn", "configURL": "cn-url"}]})");
  ASSERT_NE(AppConfig::Instance().GetLocalizedConfig(), nullptr);
  EXPECT_EQ(AppConfig::Instance().GetLocalizedConfig()->configURL, "cn-url");
}

TEST_F(AppConfigTest, FirstChannelStaysForGood) {
  WriteMeta(R"({"ZVChannelID": "abc"})");
  EXPECT_EQ(AppConfig::Instance().GetChannelID(), "abc");
  WriteMeta(R"({"ZVChannelID": "xyz"})");
  // Dropping the record forces a fresh read, so "abc" can only come from a store that outlives the
  // record.
  AppConfig::ResetForTests();
  EXPECT_EQ(AppConfig::Instance().GetChannelID(), "abc");
}

TEST_F(AppConfigTest, ChannelFallsBackToFileThenDefault) {
  WriteMeta("{}");
  UseAppConfigText(R"({"channelID": "store7"})");
  EXPECT_EQ(AppConfig::Instance().GetChannelID(), "store7");
  // The channel found first is remembered in PlayerPrefs. Without this wipe "store7" would be
  // answered again instead of the default.
  engine::PlayerPrefs::DeleteAll();
  AppConfig::ResetForTests();
  UseAppConfigText("{}");
  EXPECT_EQ(AppConfig::Instance().GetChannelID(), "default");
}

TEST_F(AppConfigTest, OddTrackingPairsStopInitBeforeTheMaps) {
  testenv::LogCapture log;
  // Entries are taken in twos, so three of them cannot be paired and initialisation ends before
  // the channel is logged.
  UseAppConfigText(R"({"trackingIOEvent": ["a", "b", "c"]})");
  AppConfig& config = AppConfig::Instance();
  EXPECT_TRUE(log.Has("热云事件配置长度必须是偶数!"));
  EXPECT_FALSE(log.Has("channelID is"));
  EXPECT_EQ(config.GetThinkingdatEvent("Level_Start"), std::nullopt);
  // Cutting out the marker needs no map, so it works even after initialisation stopped early.
  EXPECT_EQ(config.GetThinkingdatEvent("a#S#"), "a");
}

TEST_F(AppConfigTest, ConfigurationErrorsAreLogged) {
  {
    testenv::LogCapture log;
    UseAppConfigText(R"({"adjustKey": "k", "adjustTrackEvent": ["a"]})");
    AppConfig::Instance();
    EXPECT_TRUE(log.Has("adjust事件配置有误!"));
    EXPECT_FALSE(log.Has("channelID is"));
  }
  {
    // Without the reset the record of the previous block would be served and the new text never
    // read.
    AppConfig::ResetForTests();
    testenv::LogCapture log;
    UseAppConfigText(R"({"thinkingdatEvent": ["a", "b"]})");
    // Unlike the adjust error above, this one raises the quit flag and loading goes on: "Get_Coin"
    // is not in the two-entry list, yet it is mapped afterwards.
    EXPECT_TRUE(AppConfig::Instance().quitRequested);
    EXPECT_TRUE(log.Has("移除thinkingdatEvent配置"));
    EXPECT_EQ(AppConfig::Instance().GetThinkingdatEvent("Get_Coin"), "Get_Coin");
  }
  {
    AppConfig::ResetForTests();
    testenv::LogCapture log;
    UseAppConfigText(R"({"adLoadType": "Sometimes"})");
    AppConfig::Instance();
    EXPECT_TRUE(log.Has("unknown ad load type"));
  }
}

// A missing or broken asset never leaves callers without a record.
TEST_F(AppConfigTest, MissingOrBrokenAssetGivesDefaultRecord) {
  // The cases are a folder without the asset, text that is not JSON, and valid JSON whose debug
  // value is not accepted.
  for (const char* text : {"", "{ not json", R"({"debug": "yes"})"}) {
    AppConfig::ResetForTests();
    testenv::LogCapture log;
    if (*text) {
      UseAppConfigText(text);
    } else {
      engine::Paths::SetDataDir((stateDir_ / "empty").string());
    }
    AppConfig& config = AppConfig::Instance();
    EXPECT_EQ(config.channelID, "default") << text;
    EXPECT_TRUE(config.localizedConfigs.empty());
    EXPECT_EQ(config.GetLocalizedConfig(), nullptr);
    EXPECT_TRUE(log.Has("using the default configuration")) << text;
    int lines = log.Count("AppConfig");
    AppConfig::Instance();  // logged once, not on every read
    EXPECT_EQ(log.Count("AppConfig"), lines);
  }
}

TEST_F(AppConfigTest, KeysNeverReachTheLog) {
  // The capture has to exist before the first Instance() call, since loading is what writes the
  // lines.
  testenv::LogCapture log;
  AppConfig& config = AppConfig::Instance();
  for (const auto& line : log.lines) {
    EXPECT_EQ(line.find(config.quviMd5Key), std::string::npos) << line;
    EXPECT_EQ(line.find(config.playerDataEncryptKey), std::string::npos) << line;
  }
}
