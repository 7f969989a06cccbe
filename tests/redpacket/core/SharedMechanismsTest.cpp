// The mechanisms the red-packet windows share: reply handlers owned by their
// sender, the in-flight guard, safe progress and row binding, money in fen.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "HubFixture.h"
#include "platform/core/GameObject.h"
#include "redpacket/core/CGRed2Task.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/InFlightGuard.h"
#include "redpacket/core/RedPacketMoney.h"
#include "redpacket/core/RedPacketProgress.h"
#include "redpacket/core/SenderReply.h"

namespace hub_test {
namespace {

// Being a component, it dies with its game object, which is how the test makes the sender
// disappear. `shown` counts runs of the window part of the handler.
class FakeWindowCtrl : public engine::Component {
 public:
  int shown = 0;
};

TEST_F(HubFixture, ReplyOfAGoneSenderStillUpdatesTheAccountAndSkipsItsWindowWork) {
  auto object = engine::GameObject::Create("Red2TaskWindow");
  FakeWindowCtrl* ctrl = object->AddComponent<FakeWindowCtrl>();
  int accountUpdates = 0;
  // The first callback takes just the reply and runs for each matching one. The second also
  // receives the window and runs only while that window exists.
  rp::ReplyHandler handler = rp::SenderReply::Bind<rp::GCRed2Task, FakeWindowCtrl>(
      ctrl, [&](rp::GCRed2Task&) { ++accountUpdates; }, [](FakeWindowCtrl& window, rp::GCRed2Task&) { ++window.shown; });
  rp::GCRed2Task reply;
  handler(reply);
  EXPECT_EQ(accountUpdates, 1);
  EXPECT_EQ(ctrl->shown, 1);
  // From here on `ctrl` must not be read, so the remaining checks look at the account counter
  // alone.
  engine::Destroy(object.get());
  handler(reply);  // the window is gone: no dangling pointer, balance work still done
  EXPECT_EQ(accountUpdates, 2);
  rp::GCBase other;
  handler(other);  // another reply class is ignored
  EXPECT_EQ(accountUpdates, 2);
}

TEST_F(HubFixture, InFlightGuardClearsOnReplyAndOnEveryError) {
  StartServer("B");
  rp::GlobalRedPacketManager* hub = StartCore();
  // The start-up requests have to finish first; otherwise they would mix with the claims and
  // faults below.
  ASSERT_TRUE(RunUntil([&] { return hub->isInitModels; }));
  Settle();

  rp::InFlightGuard guard;
  int claimed = 0, errors = 0;
  // The order matters: the guard is taken before a request is made, and its error and reply hooks
  // are attached before sending, so no outcome can arrive unheard and leave the guard busy.
  auto claim = [&] {
    if (!guard.TryBegin()) return false;
    auto request = std::make_shared<rp::CGRed2Task>(1);
    guard.Arm(*request, [&] { ++errors; });
    request->OnReply<rp::GCRed2Task>(guard.Clearing<rp::GCRed2Task>([&](rp::GCRed2Task&) { ++claimed; }));
    request->SendMessage(5000);
    return true;
  };
  EXPECT_TRUE(claim());
  EXPECT_FALSE(claim());  // the second tap while the first is out does nothing
  Settle();
  EXPECT_FALSE(guard.busy());
  EXPECT_EQ(claimed, 1);

  // Each round starts with a claim that must succeed, which proves that the failure before it
  // released the guard. Three faults give three error calls, and the successful claim above added
  // none.
  for (rpserver::FaultKind fault : {rpserver::FaultKind::Status500, rpserver::FaultKind::NotBase64,
                                    rpserver::FaultKind::NoTimestamp}) {
    server_->AddFault({fault, "achieve", 1});
    ASSERT_TRUE(claim());
    EXPECT_TRUE(guard.busy());
    Settle();
    EXPECT_FALSE(guard.busy()) << int(fault);
  }
  EXPECT_EQ(errors, 3);

  // A video that never starts clears the guard through its clearer.
  ASSERT_TRUE(guard.TryBegin());
  guard.Clearer()();
  EXPECT_FALSE(guard.busy());
}

TEST(RedPacketProgress, FillsNeverNaN) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double value, target;
    float fill;
  } cases[] = {{3, 10, 0.3f}, {0, 10, 0}, {-2, 10, 0}, {15, 10, 1}, {0, 0, 1},  {5, 0, 1},
               {5, -3, 1},   {nan, 10, 0}, {inf, 10, 0}, {3, nan, 1}, {3, inf, 0}};
  // A normal ratio is clamped to 0..1, so -2/10 gives 0 and 15/10 gives 1. A target that is zero,
  // negative or NaN counts as reached, even for value 0. A NaN or infinite value gives 0, as does
  // an infinite target.
  for (const Case& c : cases) {
    float fill = rp::RedPacketProgress::Fill(c.value, c.target);
    EXPECT_FALSE(std::isnan(fill));
    EXPECT_FLOAT_EQ(fill, c.fill) << c.value << "/" << c.target;
  }
  // The remainder is target minus value, held at 0: 12 of 10 leaves 0 rather than -2.
  EXPECT_EQ(rp::RedPacketProgress::Remaining(3, 10), 7);
  EXPECT_EQ(rp::RedPacketProgress::Remaining(12, 10), 0);
  EXPECT_EQ(rp::RedPacketProgress::Remaining(0, -1), 0);
}

TEST(RedPacketProgress, BindsOnlyRowsAndSlotsThatBothExist) {
  std::vector<int> rows = {1, 2, 3, 4, 5};
  std::vector<int> slots(3, 0);
  // The shorter side sets the count: five rows into three slots bind 3, and five rows into seven
  // slots bind 5 and leave slot 5 at its old 0. With no rows the callback must not run at all.
  EXPECT_EQ(rp::RedPacketProgress::BindRows(rows, slots, [](int row, int& slot, size_t) { slot = row; }), 3u);
  EXPECT_EQ(slots, (std::vector<int>{1, 2, 3}));
  std::vector<int> many(7, 0);
  EXPECT_EQ(rp::RedPacketProgress::BindRows(rows, many, [](int row, int& slot, size_t) { slot = row; }), 5u);
  EXPECT_EQ(many[5], 0);
  std::vector<int> none;
  EXPECT_EQ(rp::RedPacketProgress::BindRows(none, many, [](int, int&, size_t) { FAIL(); }), 0u);
}

TEST(RedPacketMoney, ComparesInWholeFen) {
  const float stored = 0.7f;  // 0.699999988 as stored
  // Widened to double, the stored float falls just below 0.7, so a plain comparison would refuse a
  // balance of exactly 0.70. Rounded to fen, both sides are 70.
  EXPECT_LT(double(stored), 0.7);
  EXPECT_TRUE(rp::RedPacketMoney::AtLeast(stored, 0.70));
  EXPECT_TRUE(rp::RedPacketMoney::AtLeast(0.3 + 0.4, 0.7));
  EXPECT_FALSE(rp::RedPacketMoney::AtLeast(0.69, 0.70));
  // 249.99 is 24999 fen against 25000, so one fen is enough to be below, while equal amounts are
  // not.
  EXPECT_TRUE(rp::RedPacketMoney::Below(249.99f, 250));
  EXPECT_FALSE(rp::RedPacketMoney::Below(250.0f, 250));
  EXPECT_EQ(rp::RedPacketMoney::ToFen(std::nan("")), 0);
  // In doubles 0.1 + 0.2 is slightly more than 0.3; both come to 30 fen.
  EXPECT_TRUE(rp::RedPacketMoney::Equal(0.1 + 0.2, 0.3));
}

}  // namespace
}  // namespace hub_test
