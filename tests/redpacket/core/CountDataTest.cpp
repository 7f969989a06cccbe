// Countdowns on the injectable clock, ticking once per second of game time.
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "redpacket/core/CountData.h"
#include "redpacket/core/GCNewLogin.h"

namespace hub_test {
namespace {

using rp::CountData;
using rp::CountType;

TEST(CountDataText, FormatsByKind) {
  struct Case {
    CountType type;
    int64_t remainMs;
    const char* text;
  } cases[] = {
      {CountType::Get88Plane, (86400 + 3600 + 60 + 1) * 1000LL, "1天 01:01:01"},
      {CountType::Get100Plane, 12 * 86400 * 1000LL + 999, "12天 00:00:00"},
      {CountType::CashChance, (3600 + 100) * 1000LL, "01:40"},
      {CountType::RedRain, (3600 + 300) * 1000LL, "05:00"},
      {CountType::OpenPackets, (86400 + 7200 + 5) * 1000LL, "02:00:05"},
      {CountType::Red4CanMultiWelfare, -5000, "00:00"},
  };
  // Each kind drops the units it does not show instead of carrying them over. CashChance with 3700
  // s loses its hour and reads 01:40, OpenPackets with 93605 s loses its day and reads 02:00:05.
  // Only the plane kinds write days. The 999 ms left over are cut off, not rounded up, and a
  // negative rest reads as zero.
  for (const Case& c : cases) EXPECT_EQ(CountData::RunningText(c.type, c.remainMs), c.text);
  // The end text has no space after 天, whereas the running text has one.
  EXPECT_EQ(CountData::EndText(CountType::Get88Plane), "00天00:00:00");
  EXPECT_EQ(CountData::EndText(CountType::OpenPackets), "00:00:00");
  EXPECT_EQ(CountData::EndText(CountType::Red6EveryWeekCash), "00:00");
}

class CountdownTest : public HubFixture {
 protected:
  void SetUp() override {
    HubFixture::SetUp();
    hub_ = StartOffline("B");
    account_ = std::make_shared<rp::GCNewLogin>();
    // Hub and test share this account, so the seconds that a countdown writes back can be read
    // through account_.
    hub_->gcNewLogin = account_;
    // Copies the fields out of each event, because the CountData object belongs to the hub and can
    // move on to later values.
    sub_ = std::make_unique<ScopedSubscription>(rp::GlobalRedPacketManager::countEvent().Subscribe(
        [this](CountData* const& data) { ticks_.push_back({data->countType, data->countStr, data->extraParams}); }));
  }
  void TearDown() override {
    // The callback captures this fixture, so it is released before the base takes the hub apart.
    sub_.reset();
    HubFixture::TearDown();
  }
  // One second of wall clock and of game time.
  void Second() {
    // The clock has to move before the frame: the tick takes the remaining time from the clock,
    // and with the order turned round it would still show the old second.
    clock_.AdvanceSeconds(1);
    Frame(1.0);
  }
  struct Tick {
    CountType type;
    std::string text;
    // Tells the open packets apart, since all of them share one CountType.
    int extra;
  };
  rp::GlobalRedPacketManager* hub_ = nullptr;
  std::shared_ptr<rp::GCNewLogin> account_;
  std::unique_ptr<ScopedSubscription> sub_;
  std::vector<Tick> ticks_;
};

TEST_F(CountdownTest, TicksOncePerSecondWritesBackAndEnds) {
  account_->rainWaitTime = 3;
  hub_->InitRedRainData();
  ASSERT_EQ(ticks_.size(), 1u);  // the first step runs inside the start
  EXPECT_EQ(ticks_[0].text, "00:03");
  Frame(0.5);
  clock_.AdvanceMs(500);
  EXPECT_EQ(ticks_.size(), 1u);  // half a second: no tick
  clock_.AdvanceMs(500);
  // Game time now reaches 1.0 s and the clock stands 1000 ms on, so exactly one tick comes and
  // shows 2 s left.
  Frame(0.5);
  ASSERT_EQ(ticks_.size(), 2u);
  EXPECT_EQ(ticks_[1].text, "00:02");
  EXPECT_EQ(account_->rainWaitTime, 2);
  Second();
  Second();
  // The text is already at zero here, and one more second passes before the countdown is expected
  // to be marked as over.
  EXPECT_EQ(ticks_.back().text, "00:00");
  Second();
  EXPECT_TRUE(hub_->redRainCountData->isCountOver);
  EXPECT_EQ(hub_->redRainCountData->remainSeconds, 0);
  EXPECT_EQ(account_->rainWaitTime, 0);
  const size_t ended = ticks_.size();
  Second();
  EXPECT_EQ(ticks_.size(), ended);
}

TEST_F(CountdownTest, ZeroSecondsEndsAtOnceInsideTheStart) {
  // rainWaitTime was never set on the new account, so the countdown starts from 0 and its only
  // event comes with no frame run.
  hub_->InitRedRainData();
  ASSERT_EQ(ticks_.size(), 1u);
  EXPECT_EQ(ticks_[0].text, "00:00");
  EXPECT_TRUE(hub_->redRainCountData->isCountOver);
  EXPECT_FALSE(hub_->redRainCountData->running());
}

TEST_F(CountdownTest, PausedGameTimeStopsTicksButTheClockDecides) {
  account_->surplusCashDrawTime = 600;
  hub_->InitCashLotteryData();
  // Stops the routines, while Second() goes on moving the wall clock.
  engine::Time::SetTimeScale(0);
  for (int i = 0; i < 5; ++i) Second();
  EXPECT_EQ(ticks_.size(), 1u);
  engine::Time::SetTimeScale(1);
  Second();
  ASSERT_EQ(ticks_.size(), 2u);
  // 600 s less five paused seconds and one running second leaves 594 s, or 9 min 54 s. Counting
  // ticks instead of reading the clock would give 09:59.
  EXPECT_EQ(ticks_[1].text, "09:54");
  EXPECT_EQ(account_->surplusCashDrawTime, 594);
}

TEST_F(CountdownTest, RestartWithAShorterTimeKeepsOneRoutine) {
  account_->rainWaitTime = 100;
  hub_->InitRedRainData();
  // The hub has other routines of its own, so the test compares with the number after the first
  // start instead of expecting 1.
  const size_t routines = engine::RoutineScheduler::Instance().CountOf(hub_);
  account_->rainWaitTime = 10;
  hub_->InitRedRainData();
  EXPECT_EQ(engine::RoutineScheduler::Instance().CountOf(hub_), routines);
  Second();
  EXPECT_EQ(ticks_.back().text, "00:09");
}

TEST_F(CountdownTest, PacketsDroppedFromAShorterListStop) {
  std::string list = "[";
  // Packet i gets i * 2 seconds, from 0 for the first to 18 for the last.
  for (int i = 0; i < 10; ++i) list += std::string(i ? "," : "") + "{\"surplusTime\":" + std::to_string(i * 2) + ",\"id\":" + std::to_string(i) + "}";
  account_->countdownTimeRedList = list + "]";
  hub_->InitOpenPacketDatas();
  EXPECT_EQ(hub_->OpenPacketDatas.size(), 10u);
  EXPECT_EQ(badges_["CountDownRed"], 1);  // only the packet with 0 s is over

  // Packets 8 and 9 are missing now, though they had 16 and 18 seconds left, so they would go on
  // ticking if the shorter list did not stop them. Packets 1 and 2 have 0 seconds, which makes the
  // badge 2.
  account_->countdownTimeRedList = R"([{"surplusTime":5,"id":0},{"surplusTime":0,"id":1},{"surplusTime":0,"id":2},
      {"surplusTime":9,"id":3},{"surplusTime":9,"id":4},{"surplusTime":9,"id":5},{"surplusTime":9,"id":6},
      {"surplusTime":9,"id":7}])";
  hub_->InitOpenPacketDatas();
  ASSERT_EQ(hub_->OpenPacketDatas.size(), 8u);
  EXPECT_EQ(badges_["CountDownRed"], 2);
  // Drops the events sent by the two starts, so only the next two seconds are judged.
  ticks_.clear();
  Second();
  Second();
  for (const Tick& tick : ticks_) {
    EXPECT_EQ(tick.type, CountType::OpenPackets);
    EXPECT_LT(tick.extra, 8);
  }
  // Packet 3 was started by both lists. Two seconds must give two ticks, and a routine left from
  // the first list would make it four.
  EXPECT_EQ(std::count_if(ticks_.begin(), ticks_.end(), [](const Tick& t) { return t.extra == 3; }), 2);
}

TEST_F(CountdownTest, WelfareAndWheelCountdownsStartFromTheAccount) {
  // 90061 s is one day, one hour, one minute and one second. This kind shows only minutes and
  // seconds, hence 01:01.
  account_->surplusCanMultipleWelfareTime = 90061;
  account_->surplusNoMultipleWelfareTime = 65;
  hub_->InitRed4CanMultipleWelfareTimeData();
  hub_->InitRed4NoMultipleWelfareTimeData();
  EXPECT_EQ(hub_->Red4CanMultipleWelfareTimeData->countStr, "01:01");
  EXPECT_EQ(hub_->Red4NoMultipleWelfareTimeData->countStr, "01:05");
  hub_->gcNewLogin.reset();
  hub_->InitRedRainData();  // nothing without an account
  EXPECT_EQ(hub_->redRainCountData, nullptr);
}

TEST_F(CountdownTest, StaticTimeHelpers) {
  const int64_t now = clock_.LocalNowMs();
  EXPECT_TRUE(rp::GlobalRedPacketManager::DateTimeIsCountOver(now - 1));
  // A moment is over only once it lies in the past: now itself does not count yet.
  EXPECT_FALSE(rp::GlobalRedPacketManager::DateTimeIsCountOver(now));
  EXPECT_EQ(rp::GlobalRedPacketManager::GetDateTimeCountDay(now + (86400 + 61) * 1000LL), "1天 00:01:01");
  // A moment that has passed reads as zero and not as a negative time.
  EXPECT_EQ(rp::GlobalRedPacketManager::GetDateTimeCountHour(now - 1000), "00:00:00");
  EXPECT_EQ(rp::GlobalRedPacketManager::GetDateTimeCountMinute(now + 61000), "01:01");
  // Zero becomes 28,800,000 ms, so the conversion adds eight hours to the time it is given.
  EXPECT_EQ(rp::GlobalRedPacketManager::ConvertTimeMillis(0), 8 * 3600 * 1000LL);
}

}  // namespace
}  // namespace hub_test
