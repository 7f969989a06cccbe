/*
 * Plays rewarded videos closing and checks what remains: counters in the fake preferences, events
 * at a probe tracker, and marks for rules that came true. Each fixture registers the probe with
 * the hub, calls DoSomething and then Init; after that, Close sends one revenue record through
 * CloseHandler. The first fixture scripts the evaluator's answers to show what the handler passes
 * in, the second runs rules in real Lua. Init gets a pointer to the remote configuration, so tests
 * edit rules between closes.
 */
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
  // The second field is the verdict, so a rule is false until a test scripts otherwise. A default
  // is needed because calling an empty std::function throws.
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
  // A missing name yields -1, so a check such as times >= 3 fails instead of passing by accident.
  return -1;
}

class ProbeTracker : public DataTracker {
 public:
  void init(const std::string&) override {}
  void login() override {}
  void trackEvent(const std::string& n, const std::string&, const EventParams* p,
                  const EventParams*) override {
    events.push_back(n);
    // The null test comes first because an event may carry no parameters. Events without an error
    // add nothing here, so the two lists need not match by index.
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
    // Drops anything evaluated during start-up, so a test sees only what its own closes cause.
    evaluator.seen.clear();
  }
  void Close(double ecpm, double price) {
    RewardVideoRevenue revenue{ecpm, price};
    handler.CloseHandler(&revenue);
  }

  // Order matters: hub is built from world.context and handler from both, so each is declared
  // after what it refers to and destroyed before it.
  AnalyticsWorld world;
  ScriptedEvaluator evaluator;
  ProbeTracker probe;
  DataTrackingManager hub{world.context};
  RewardAdCloseHandler handler{world.context, &hub};
};

TEST_F(RewardRulesTest, CountersAndConditionThreshold) {
  // 50.0 meets the condition threshold and 49.99 does not, so two closes add one to
  // AdConditionTimes. Both prices still count: 0.25 + 0.5 = 0.75, exact in binary.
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
  // With a key but no Init call, the close ends in a single tip before any counter is touched.
  unconfigured.CloseHandler(&revenue);
  EXPECT_EQ(other.device.tips, std::vector<std::string>{"GameConfig Error Null"});
  EXPECT_FALSE(other.prefs.HasKey("OpenRewardAdTimes"));
}

TEST_F(RewardRulesTest, RulesRunOnlyWhileTheSwitchIsOn) {
  world.remote.config.trackIoConfig.TrackIOEval = {" times>=3"};
  world.remote.config.trackIoConfig.TrackIOEvents = {"RV_3"};
  // Counts as a video although no rule is evaluated, so the later closes see times as 2, 3 and 4.
  // The rule comes true at 3; at 4 its mark RVEventrackIo1 is already set, so RV_3 is not sent
  // again.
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
  // "return " is put before the rule as it stands, hence two spaces with this rule's own leading
  // one.
  EXPECT_EQ(evaluator.seen.back().first, "return  times>=3");
  auto globals = evaluator.seen.back().second;
  std::vector<std::string> names;
  for (const auto& [k, v] : globals) names.push_back(k);
  EXPECT_EQ(names, (std::vector<std::string>{"times", "contribution", "conditionTimes", "timesLimit"}));
}

}  // namespace
}  // namespace analytics

#include "analytics/LuaExpressionEvaluator.h"

namespace analytics {
namespace {

// The rules in the engine's sandboxed Lua.
class LuaRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.app.trackingIO = "tio-key";
    world.context.evaluator = &lua;
    world.prefs.SetInt("TrackIOInit", 1);
    hub.RegisterTracker(&probe);
    handler.DoSomething();
    handler.Init(&world.remote.config);
  }
  void Close(double ecpm = 10, double price = 0.1) {
    RewardVideoRevenue revenue{ecpm, price};
    handler.CloseHandler(&revenue);
  }
  size_t Count(const std::string& name) const {
    return std::count(probe.events.begin(), probe.events.end(), name);
  }

  AnalyticsWorld world;
  LuaExpressionEvaluator lua;
  ProbeTracker probe;
  DataTrackingManager hub{world.context};
  RewardAdCloseHandler handler{world.context, &hub};
};

TEST_F(LuaRulesTest, RuleFiresOnceWhenItBecomesTrueWithOrWithoutALeadingSpace) {
  auto& rules = world.remote.config.trackIoConfig;
  rules.TrackIOEval = {" times>=3", "times>=3", "", "(conditionTimes >= 1) and contribution > 0.25"};
  rules.TrackIOEvents = {"RV_A", "RV_B", "unused", "RV_C"};
  rules.ShuShuEval = {"timesLimit < 60 and times == 2"};
  rules.ShuShuEvents = {"SS_2"};
  // After the second close times is 2 and only SS_2 holds. The third brings times to 3,
  // contribution to about 0.3 and leaves conditionTimes at 1 from the 60 close, so the three
  // remaining rules fire together in list order.
  Close(10);
  Close(60);
  EXPECT_EQ(probe.events, std::vector<std::string>{"SS_2"});
  Close(10);
  EXPECT_EQ(probe.events, (std::vector<std::string>{"SS_2", "RV_A", "RV_B", "RV_C"}));
  Close(10);
  Close(10);
  EXPECT_EQ(probe.events.size(), 4u) << "each rule fires once per install";
  EXPECT_TRUE(probe.errors.empty());
  for (const char* key : {"RVEventrackIo1", "RVEventrackIo2", "RVEventrackIo4", "RVEvenshushu1"})
    EXPECT_EQ(world.prefs.GetInt(key, 0), 1) << key;
  // An empty rule is skipped but keeps its place: the rule after it is marked as number 4, not 3.
  EXPECT_FALSE(world.prefs.HasKey("RVEventrackIo3"));
}

TEST_F(LuaRulesTest, RulesReachingOutsideOrNeverEndingEvaluateFalseWithOneErrorEach) {
  const std::vector<std::string> bad = {
      "os.execute('touch /tmp/analytics-rule-ran') or true",
      "io.open('/etc/passwd') ~= nil",
      "require('os') ~= nil",
      "(function() while true do end end)()",
      "load('return true')()",
      "string.dump(print) ~= nil",
      "times >=",
  };
  // The rules take turns in slot 1. A failed rule leaves no mark, so the next one is still
  // evaluated there. The endless loop is valid Lua, so only a bound on its running lets Close
  // return.
  for (const auto& rule : bad) {
    world.remote.config.trackIoConfig.TrackIOEval = {rule};
    world.remote.config.trackIoConfig.TrackIOEvents = {"RV_BAD"};
    probe.events.clear();
    probe.errors.clear();
    Close();
    EXPECT_EQ(probe.events, std::vector<std::string>{"EvalExpression2Error"}) << rule;
    ASSERT_EQ(probe.errors.size(), 1u) << rule;
    EXPECT_FALSE(probe.errors[0].empty());
    EXPECT_FALSE(world.prefs.HasKey("RVEventrackIo1")) << rule;
  }
  EXPECT_FALSE(std::filesystem::exists("/tmp/analytics-rule-ran"));
  // The counters updated before the rule pass stay.
  EXPECT_EQ(world.prefs.GetInt("OpenRewardAdTimes", 0), static_cast<int>(bad.size()));
}

TEST_F(LuaRulesTest, OnlyTheGivenValuesAreGlobals) {
  world.remote.config.trackIoConfig.TrackIOEval = {"times == 1 and ecpm == nil and hour == nil"};
  world.remote.config.trackIoConfig.TrackIOEvents = {"RV_ONLY"};
  Close();
  EXPECT_EQ(probe.events, std::vector<std::string>{"RV_ONLY"});
}

TEST_F(LuaRulesTest, AMissingEventNameEndsThePass) {
  auto& rules = world.remote.config.trackIoConfig;
  rules.TrackIOEval = {"true", "true"};
  rules.TrackIOEvents = {"RV_1"};
  rules.ShuShuEval = {"true"};
  rules.ShuShuEvents = {"SS_1"};
  // The second rule has no name to send, which stops the pass before the ShuShu list, even though
  // SS_1 is complete.
  Close();
  EXPECT_EQ(probe.events, std::vector<std::string>{"RV_1"});
  EXPECT_FALSE(world.prefs.HasKey("RVEventrackIo2"));
  EXPECT_FALSE(world.prefs.HasKey("RVEvenshushu1"));
}

TEST_F(LuaRulesTest, FirstDayChecksMarkWithoutEvents) {
  world.remote.config.trackIoConfig.RV10Eval = {"times >= 1", "contribution > 1", "conditionTimes == 1",
                                                "true"};
  Close(60, 0.5);
  EXPECT_EQ(world.prefs.GetInt("RVEven1", 0), 1);
  EXPECT_FALSE(world.prefs.HasKey("RVEven2"));
  EXPECT_EQ(world.prefs.GetInt("RVEven3", 0), 1);
  EXPECT_EQ(world.prefs.GetInt("RVEven4", 0), 1);
  EXPECT_TRUE(probe.events.empty());
  // From the second day on nothing more is marked.
  world.clock.millis += 25LL * 3600 * 1000;
  // Contribution is now 1.5, so the second check would hold; it stays unmarked because 25 hours
  // have passed.
  Close(60, 1.0);
  EXPECT_FALSE(world.prefs.HasKey("RVEven2"));
}

TEST_F(LuaRulesTest, ReadinessJudgementUsesTheVideosRecord) {
  world.prefs.SetInt("TrackIOInit", 0);
  // Unlike the event rules, this one can read ecpm and hour. The hour test holds at any time of
  // day; it shows that hour is defined, as comparing nil with a number is an error in Lua.
  world.remote.config.trackIoConfig.trackIOInitEval = "ecpm >= 100 and hour < 24 and contribution > 0";
  Close(99);
  EXPECT_FALSE(handler.lastReadiness());
  Close(120);
  EXPECT_TRUE(handler.lastReadiness());
  // Without a rule the answer is the video count against the configured threshold.
  world.remote.config.trackIoConfig.trackIOInitEval.clear();
  // The threshold is inclusive: the third close meets 3 and the fourth meets 4, but the fifth
  // falls short of 6.
  world.remote.config.trackIOInit = 3;
  Close();
  EXPECT_TRUE(handler.lastReadiness());
  world.remote.config.trackIOInit = 4;
  Close();
  EXPECT_TRUE(handler.lastReadiness());
  world.remote.config.trackIOInit = 6;
  Close();
  EXPECT_FALSE(handler.lastReadiness());
  EXPECT_TRUE(probe.events.empty());
}

}  // namespace
}  // namespace analytics
