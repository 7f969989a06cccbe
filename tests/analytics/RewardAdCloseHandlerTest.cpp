#include "analytics/RewardAdCloseHandler.h"

#include <gtest/gtest.h>

#include "analytics/AnalyticsFakes.h"
#include "analytics/DataTrackingManager.h"
#include "analytics/IExpressionEvaluator.h"

namespace analytics {
namespace {

using test::AnalyticsWorld;

// Answers each chunk through a test function and records what it was given.
class ScriptedEvaluator : public IExpressionEvaluator {
 public:
  using Globals = std::vector<std::pair<std::string, double>>;
  std::function<ExpressionResult(const std::string&, const Globals&)> answer =
      [](const std::string&, const Globals&) { return ExpressionResult{true, false, ""}; };
  std::vector<std::pair<std::string, Globals>> seen;
  ExpressionResult Evaluate(const std::string& chunk, const Globals& globals) override {
    seen.emplace_back(chunk, globals);
    return answer(chunk, globals);
  }
};

double Global(const ScriptedEvaluator::Globals& globals, const std::string& name) {
  for (const auto& [k, v] : globals)
    if (k == name) return v;
  return -1;
}

class ProbeTracker : public DataTracker {
 public:
  void init(const std::string&) override {}
  void login() override {}
  void trackEvent(const std::string& n, const std::string&, const EventParams* p,
                  const EventParams*) override {
    events.push_back(n);
    if (p && p->count("error")) errors.push_back(p->at("error"));
  }
  void trackLevel(const std::string&, const std::string&) override {}
  void userSet(const std::string&) override {}
  std::vector<std::string> events, errors;
};

class RewardRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.app.trackingIO = "tio-key";
    world.context.evaluator = &evaluator;
    hub.RegisterTracker(&probe);
    handler.DoSomething();
    handler.Init(&world.remote.config);
    evaluator.seen.clear();
  }
  void Close(double ecpm, double price) {
    RewardVideoRevenue revenue{ecpm, price};
    handler.CloseHandler(&revenue);
  }

  AnalyticsWorld world;
  ScriptedEvaluator evaluator;
  ProbeTracker probe;
  DataTrackingManager hub{world.context};
  RewardAdCloseHandler handler{world.context, &hub};
};

TEST_F(RewardRulesTest, CountersAndConditionThreshold) {
  Close(50.0, 0.25);
  Close(49.99, 0.5);
  EXPECT_EQ(world.prefs.GetInt("OpenRewardAdTimes", 0), 2);
  EXPECT_FLOAT_EQ(world.prefs.GetFloat("contribution", 0), 0.75f);
  EXPECT_EQ(world.prefs.GetInt("AdConditionTimes", 0), 1);
  // A close without a revenue record changes no counter.
  handler.CloseHandler(nullptr);
  EXPECT_EQ(world.prefs.GetInt("OpenRewardAdTimes", 0), 2);
  EXPECT_EQ(world.prefs.GetInt("TrackIOFirstTime", 0), 1766740000);
}

TEST_F(RewardRulesTest, RegisterMilestoneAtTheFifthVideoOnly) {
  for (int i = 0; i < 4; ++i) Close(10, 0.1);
  EXPECT_FALSE(world.prefs.HasKey("TrackingRegister"));
  Close(10, 0.1);
  EXPECT_EQ(world.prefs.GetInt("TrackingRegister", 0), 1);
  Close(10, 0.1);
  EXPECT_EQ(world.prefs.GetInt("TrackingRegister", 0), 1);
  EXPECT_TRUE(world.device.tips.empty()) << "the milestone toast is for debug builds";
}

TEST_F(RewardRulesTest, InactiveWithoutAKeyOrConfiguration) {
  AnalyticsWorld other;
  RewardAdCloseHandler inactive(other.context, nullptr);
  inactive.DoSomething();
  RewardVideoRevenue revenue{60, 1};
  inactive.CloseHandler(&revenue);
  EXPECT_TRUE(other.prefs.values.empty());

  other.app.trackingIO = "tio-key";
  RewardAdCloseHandler unconfigured(other.context, nullptr);
  unconfigured.DoSomething();
  unconfigured.CloseHandler(&revenue);
  EXPECT_EQ(other.device.tips, std::vector<std::string>{"GameConfig Error Null"});
  EXPECT_FALSE(other.prefs.HasKey("OpenRewardAdTimes"));
}

TEST_F(RewardRulesTest, RulesRunOnlyWhileTheSwitchIsOn) {
  world.remote.config.trackIoConfig.TrackIOEval = {" times>=3"};
  world.remote.config.trackIoConfig.TrackIOEvents = {"RV_3"};
  Close(10, 0.1);
  EXPECT_TRUE(evaluator.seen.empty());
  world.prefs.SetInt("TrackIOInit", 1);
  evaluator.answer = [](const std::string&, const ScriptedEvaluator::Globals& g) {
    return ExpressionResult{true, Global(g, "times") >= 3, ""};
  };
  Close(10, 0.1);
  EXPECT_TRUE(probe.events.empty());
  Close(10, 0.1);
  Close(10, 0.1);
  EXPECT_EQ(probe.events, std::vector<std::string>{"RV_3"});
  EXPECT_EQ(world.prefs.GetInt("RVEventrackIo1", 0), 1);
  ASSERT_FALSE(evaluator.seen.empty());
  EXPECT_EQ(evaluator.seen.back().first, "return  times>=3");
  auto globals = evaluator.seen.back().second;
  std::vector<std::string> names;
  for (const auto& [k, v] : globals) names.push_back(k);
  EXPECT_EQ(names, (std::vector<std::string>{"times", "contribution", "conditionTimes", "timesLimit"}));
}

}  // namespace
}  // namespace analytics
