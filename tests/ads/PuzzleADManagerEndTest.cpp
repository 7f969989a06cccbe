/*
 * Checks the ShowRewardVideo overload that takes a close and an ended callback: a dismissal or an
 * error runs only the second, a close only the first. Each test shows a video on the fake network,
 * fires the captured listener by hand, and reads from order which callbacks ran.
 */
#include <gtest/gtest.h>

#include "FakeAdAdapter.h"
#include "FakeAdEnvironment.h"
#include "ads/AdManager.h"
#include "ads/PuzzleADManager.h"
#include "ads/ReenterAd.h"

namespace ads::test {
namespace {

// A prop video that ends without its close tells the caller, once, so the props unlock.
class PuzzleADManagerEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    env = std::make_shared<FakeAdEnvironment>();
    AdEnvironment::Install(env);
    // The fake is registered before InitAd names the network; adID "a" leads to the class name
    // "AAdAdapter".
    net = RegisterFake("AAdAdapter");
    AdManager::ResetInstanceForTest();
    PuzzleADManager::ResetInstanceForTest();
    AdManager::Instance().InitAd({Config("a")}, nullptr);
    net->rewardReady = true;
  }
  void TearDown() override {
    // These singletons outlive a test, and the callbacks passed by Show capture this fixture, so
    // they are reset before it goes.
    PuzzleADManager::ResetInstanceForTest();
    AdManager::ResetInstanceForTest();
    ReenterAd::ResetInstanceForTest();
    AdAdapterRegistry::ResetOverrides();
    AdEnvironment::Install(nullptr);
  }
  bool Show() {
    return PuzzleADManager::Instance().ShowRewardVideo(
        "prop_hammer", [this] { order.push_back("close"); }, [this] { order.push_back("ended"); }, true);
  }

  std::shared_ptr<FakeAdEnvironment> env;
  std::shared_ptr<FakeNetwork> net;
  std::vector<std::string> order;
};

TEST_F(PuzzleADManagerEndTest, DismissOrErrorEndsWithoutTheReward) {
  ASSERT_TRUE(Show());
  net->lastListener->onDissmiss("c");
  EXPECT_EQ(order, std::vector<std::string>{"ended"});
  EXPECT_FALSE(AdManager::Instance().IsShowReward());

  order.clear();
  // That this show is accepted also proves the dismissal left the gateway free for a new request.
  ASSERT_TRUE(Show());
  net->lastListener->onError("c", "network failed");
  EXPECT_EQ(order, std::vector<std::string>{"ended"});
}

TEST_F(PuzzleADManagerEndTest, CloseRewardsAndDoesNotEnd) {
  ASSERT_TRUE(Show());
  AdInfo info(5, 0.005, "src");
  net->lastListener->onClose("c", &info);
  net->lastListener->onDissmiss("c");  // a second end after the close is ignored by the gateway
  EXPECT_EQ(order, std::vector<std::string>{"close"});
}

}  // namespace
}  // namespace ads::test
