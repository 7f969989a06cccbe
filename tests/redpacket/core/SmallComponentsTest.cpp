// Reward pictures, task-row order, the frame animation and the named events.
#include <gtest/gtest.h>
#include <algorithm>
#include "WidgetFixture.h"
#include "platform/ui/Image.h"
#include "redpacket/core/Red2ImageFrameAnim.h"
#include "redpacket/core/RedPacketFEvent.h"
#include "redpacket/core/RedPacketImageManager.h"
#include "redpacket/core/ReverseComparer.h"

namespace {
namespace rp = quvi::cashRedPacket;
using redpacket_test::WidgetTest;

TEST_F(WidgetTest, RewardPicturesByBonusTypeAndDigit) {
  rp::RedPacketImageManager* images = rp::RedPacketImageManager::Instance();
  ASSERT_TRUE(images);
  images->NumsSprites = {"d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7", "d8", "d9"};
  images->AddPropsSprite({"p1", "p2", "p3"});
  EXPECT_EQ(images->GetSpriteByBonusType(1), images->redPacketSprite);
  EXPECT_EQ(images->GetSpriteByBonusType(2), images->weChatCashSprite);
  // Prop types start at 101, so 101 is the first added picture and 104 would be a fourth, which
  // the list of three lacks. Unknown types give an empty name, whereas a number outside 0 to 9
  // gives the question picture.
  EXPECT_EQ(images->GetSpriteByBonusType(101), "p1");
  EXPECT_EQ(images->GetSpriteByBonusType(104), "");
  EXPECT_EQ(images->GetSpriteByBonusType(0), "");
  EXPECT_EQ(images->GetSpriteByNum(7), "d7");
  EXPECT_EQ(images->GetSpriteByNum(12), images->QuestionSprite);
  EXPECT_EQ(images->GetSpriteByNum(-1), images->QuestionSprite);
}

TEST(ReverseComparer, ClaimableRowsFirstThenRunningThenClaimed) {
  std::vector<rp::TaskTemplate> rows(4);
  rows[0].state = 2, rows[0].taskId = 1;
  rows[1].state = 0, rows[1].taskId = 2;
  rows[2].state = 1, rows[2].taskId = 3;
  rows[3].state = 7, rows[3].taskId = 4;  // unknown counts as running
  // States rank 1, then 0, then 2, and state 7 ranks equal to 0. Tasks 2 and 4 therefore tie, and
  // only a stable sort guarantees that they keep their input order.
  std::stable_sort(rows.begin(), rows.end(), rp::ReverseComparer());
  EXPECT_EQ(rows[0].taskId, 3);
  EXPECT_EQ(rows[1].taskId, 2);
  EXPECT_EQ(rows[2].taskId, 4);
  EXPECT_EQ(rows[3].taskId, 1);
}

TEST_F(WidgetTest, FrameAnimationShowsEachFrameAQuarterSecondAndEndsOnce) {
  auto go = engine::GameObject::Create("Anim", ui().canvasObject.get());
  go->AddComponent<engine::Image>();
  auto* anim = go->AddComponent<rp::Red2ImageFrameAnim>();
  anim->sprites = {"coin", "packet", "star", "cash"};
  int done = 0;
  anim->DoAnim(1, 1);
  anim->AddCompleteAction([&] { ++done; });
  // Four frames over one second last 0.25 s each, so 0.3 s falls in the second frame, index 1.
  Run(0.3);
  EXPECT_EQ(anim->count, 1);
  Run(1.0);
  EXPECT_FALSE(anim->isPlay);
  EXPECT_EQ(anim->count, 3);  // stays on the last frame
  EXPECT_EQ(done, 1);
  // Another second after the end shows that the complete action is not called again.
  Run(1.0);
  EXPECT_EQ(done, 1);
  anim->DoAnimReverse(-1, 0);  // zero cycle length: a frame a step, never a division by zero
  Run(0.2);
  EXPECT_TRUE(anim->isPlay);
  // An index past the end is held at the last frame, 3.
  anim->SetFrame(99);
  EXPECT_EQ(anim->count, 3);
}

TEST(RedPacketFEvent, NamedEventsRaiseTheirStaticEvent) {
  int raised = 0;
  // The event is static and outlives this test, while the handler refers to the local `raised`;
  // the subscription must be released before returning.
  auto sub = rp::RedPacketFEvent::CurrTicketChange().Subscribe([&] { ++raised; });
  EXPECT_TRUE(rp::RedPacketFEvent::Raise("CurrTicketChange"));
  // An unknown name returns false and raises nothing, so the count stays at 1.
  EXPECT_FALSE(rp::RedPacketFEvent::Raise("NoSuchEvent"));
  EXPECT_EQ(raised, 1);
  sub->Release();
}

}  // namespace
