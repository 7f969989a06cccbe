/*
 * Checks the text log that stands in for the vendor plugins: calls made by the hub, or directly on
 * the log, each become one line with the method name and a JSON array of arguments. Keys are
 * always shortened here, while the device identifier is hidden only when the debug flag is false.
 */
#include "analytics/VendorAnalyticsLog.h"

#include <gtest/gtest.h>

#include "analytics/AnalyticsFakes.h"
#include "analytics/DataTrackingManager.h"

namespace analytics {
namespace {

using test::AnalyticsWorld;
using test::ReadFile;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream s(text);
  // A final newline adds no empty last entry, so the list holds just the written lines.
  for (std::string line; std::getline(s, line);) out.push_back(line);
  return out;
}

TEST(VendorAnalyticsLogTest, OneLinePerCallWithKeysMasked) {
  AnalyticsWorld world;
  VendorAnalyticsLog log(world.dir.str(), false);
  world.context.vendors = log.Services();
  // Each key has "secret" from its fourth character on. Masking keeps four characters, so
  // "td-secret-key" becomes "td-s***" and the search at the end finds no full word.
  world.app.talkingData = "td-secret-key";
  world.app.appFlyers = "af-secret-key";
  world.app.umeng = "um-secret";
  world.app.trackingIO = "tio-secret";
  DataTrackingManager hub(world.context);
  hub.PrivateInit();
  hub.trackEvent("Level_Start", EventParams{{"level", "2"}});
  hub.trackEvent("EnterGame");
  // Called after the events, which is why TrackingIO.Init comes late in the expected lines:
  // PrivateInit does not start it.
  hub.trackingIOManualInit();
  log.init("td-secret", "https://td.example", "hex@a1b2c3d4");
  EXPECT_EQ(log.getAHParams(), "");

  auto lines = Lines(ReadFile(world.dir.str() + "vendor-analytics.log"));
  EXPECT_EQ(lines, (std::vector<std::string>{
                       R"(TalkingData.SetLogEnabled [true])",
                       R"(TalkingData.OnStart ["td-s***","default"])",
                       R"(TalkingData.SetExceptionReportEnabled [true])",
                       R"(AppsFlyer.setAppsFlyerKey ["af-s***"])",
                       R"(AppsFlyer.setAppID ["com.hexmerge.game"])",
                       R"(AppsFlyer.init ["AppsFlyerTrackerCallbacks"])",
                       R"(Umeng.init ["default","um-s***"])",
                       R"(TalkingData.OnEvent ["Level_Start","",{"level":"2"}])",
                       R"(AppsFlyer.trackRichEvent ["Level_Start",{"level":"2"}])",
                       R"(TalkingData.OnEvent ["EnterGame"])",
                       R"(AppsFlyer.trackRichEvent ["EnterGame",null])",
                       R"(TrackingIO.Init ["tio-***","default"])",
                       R"(ThinkingData.init ["td-s***","https://td.example","hex@<hidden>"])",
                       R"(AHPlugin.getAHParams [])",
                   }));
  for (const auto& line : lines) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
}

TEST(VendorAnalyticsLogTest, IdentifiersShowWhileDebugging) {
  AnalyticsWorld world;
  {
    // The inner scope destroys this log before the next one opens the same file.
    VendorAnalyticsLog log(world.dir.str(), true);
    log.init("k", "u", "hex@a1b2c3d4");
  }
  VendorAnalyticsLog again(world.dir.str(), true);  // appends
  again.OnStop();
  // Read while the second log is still open, so its line must already have reached the file. A
  // one-letter key still gets the mask: "k" becomes "k***".
  EXPECT_EQ(ReadFile(world.dir.str() + "vendor-analytics.log"),
            "ThinkingData.init [\"k***\",\"u\",\"hex@a1b2c3d4\"]\nTalkingData.OnStop []\n");
}

}  // namespace
}  // namespace analytics
