/*
 * Steps TweenManager by hand in frames of 1/60 s and checks values, callbacks and lifetimes of
 * tweens at known times. Game time and real time are handed in separately, so a paused game is
 * just a zero for the first. Tweens read and write through getter and setter lambdas on test
 * variables. The manager is shared between tests, so the fixture kills what is left after each
 * one. Easing curves are checked apart, without the manager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/tween/DOTween.h"

namespace engine {
namespace {

constexpr float kStep = 1.f / 60.f;

class TweenTest : public ::testing::Test {
 protected:
  // The zero step gives the manager one more pass after the kill without moving time on.
  void TearDown() override { TweenManager::Get().KillAll(); TweenManager::Get().Update(0, 0); }
  // dt is game time and unscaled is real time, both in seconds per frame.
  void Frames(int n, float dt = kStep, float unscaled = kStep) {
    for (int i = 0; i < n; ++i) TweenManager::Get().Update(dt, unscaled);
  }
  float value = 0;
  // Only the end value is given; the start is read through the getter once the tween begins.
  TweenPtr ToValue(float to, float dur) {
    return DOTween::To([this] { return value; }, [this](float v) { value = v; }, to, dur);
  }
};

TEST_F(TweenTest, LinearTweenReachesEndOnTheExactFrameAndCompletesOnce) {
  int completes = 0, starts = 0, kills = 0;
  ToValue(10, 0.25f)->SetEase(Ease::Linear)->OnStart([&] { ++starts; })
      ->OnComplete([&] { ++completes; })->OnKill([&] { ++kills; });
  // Six frames are 0.1 s of 0.25 s, 40% of the way from 0 to 10.
  Frames(6);
  EXPECT_NEAR(value, 4.f, 1e-4);
  Frames(8);
  EXPECT_EQ(completes, 0);
  Frames(1);  // frame 15 = 0.25 s
  EXPECT_FLOAT_EQ(value, 10.f);
  EXPECT_EQ(completes, 1);
  // Five frames past the end would reveal a second completion. The tween has also killed itself by
  // now, so OnKill has run and nothing is active.
  Frames(5);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(TweenManager::Get().ActiveCount(), 0);
}

TEST_F(TweenTest, DelayCountsBeforeStartAndStartValueIsReadAfterDelay) {
  // The delay takes the first 30 frames and the tween the next 30. Starting from 4, its midpoint
  // is 4 + (10 - 4) / 2 = 7.
  auto t = ToValue(10, 0.5f)->SetEase(Ease::Linear)->SetDelay(0.5f);
  Frames(15);
  value = 4;  // changed while waiting: the tween starts from here
  Frames(15);
  EXPECT_FLOAT_EQ(value, 4.f);
  Frames(15);
  EXPECT_NEAR(value, 7.f, 1e-4);
  Frames(15);
  EXPECT_FLOAT_EQ(value, 10.f);
}

// At 1.0 s the first loop ends and the second begins. Restart already shows 0 there and reaches 10
// only at the very end, Yoyo turns back and finishes at 0, and Incremental adds another 10 to
// finish at 20.
TEST_F(TweenTest, LoopTypes) {
  struct Case {
    LoopType type;
    std::vector<float> expected;  // at 0.5 s, 1.0 s, 1.5 s, 2.0 s
  } cases[] = {
      {LoopType::Restart, {5, 0, 5, 10}},
      {LoopType::Yoyo, {5, 10, 5, 0}},
      {LoopType::Incremental, {5, 10, 15, 20}},
  };
  for (const Case& c : cases) {
    value = 0;
    int steps = 0, done = 0;
    ToValue(10, 1)->SetEase(Ease::Linear)->SetLoops(2, c.type)
        ->OnStepComplete([&] { ++steps; })->OnComplete([&] { ++done; });
    for (float want : c.expected) {
      Frames(30);
      EXPECT_NEAR(value, want, 1e-3) << int(c.type);
    }
    // OnComplete runs once for the whole tween, OnStepComplete once per loop.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(steps, 2);
    // Gives the manager one more update before this pass's counters go out of scope and value is
    // reused.
    Frames(1);
  }
}

TEST_F(TweenTest, InfiniteYoyoKeepsBreathing) {
  float scale = 1;
  auto t = DOTween::To([&] { return scale; }, [&](float v) { scale = v; }, 1.06f, 0.8f)
               ->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Yoyo);
  // One leg of 0.8 s is 48 frames, so the scale peaks at frame 48 and is back at frame 96.
  Frames(48);
  EXPECT_NEAR(scale, 1.06f, 1e-4);
  Frames(48);
  EXPECT_NEAR(scale, 1.f, 1e-4);
  // Ten more seconds are 12.5 legs; a loop count of -1 never runs out.
  Frames(600);
  EXPECT_TRUE(t->IsPlaying());
}

TEST_F(TweenTest, KillWithCompleteJumpsToEndAndRunsCallbacks) {
  std::vector<std::string> log;
  auto t = ToValue(10, 1)->OnComplete([&] { log.push_back("complete"); })
               ->OnKill([&] { log.push_back("kill"); });
  Frames(3);
  // Takes effect within the call, with no further frame: the value jumps to 10, then OnComplete
  // runs, then OnKill.
  t->Kill(true);
  EXPECT_FLOAT_EQ(value, 10.f);
  EXPECT_EQ(log, (std::vector<std::string>{"complete", "kill"}));
  auto u = ToValue(0, 1)->OnComplete([&] { log.push_back("complete2"); });
  Frames(3);
  // A plain Kill leaves the value where it is and does not run OnComplete, so the log keeps its
  // two entries.
  u->Kill();
  EXPECT_EQ(log.size(), 2u);
  EXPECT_FALSE(u->IsActive());
}

TEST_F(TweenTest, DeadTargetKillsWithoutCallbacksAndDOKillMatchesTarget) {
  auto alive = std::make_shared<bool>(true);
  int calls = 0;
  int owner = 0;
  // The target pairs an address, used for matching, with a check that tells whether it is still
  // alive. The check holds its own shared_ptr, so the flag lasts as long as the check does.
  ToValue(10, 1)->SetTarget({&owner, [alive] { return *alive; }})
      ->OnUpdate([&] { ++calls; })->OnComplete([&] { ++calls; })->OnKill([&] { ++calls; });
  Frames(2);
  float frozen = value;
  // OnUpdate has counted the first two frames; only calls after the target's death matter from
  // here.
  calls = 0;
  *alive = false;
  Frames(60);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(value, frozen);
  EXPECT_EQ(TweenManager::Get().ActiveCount(), 0);

  int a = 0, b = 0;
  float va = 0, vb = 0;
  // With no liveness check, the address serves purely as a key for Kill, which returns how many
  // tweens it matched.
  DOTween::To([&] { return va; }, [&](float v) { va = v; }, 1, 1)->SetTarget({&a, nullptr});
  DOTween::To([&] { return vb; }, [&](float v) { vb = v; }, 1, 1)->SetTarget({&b, nullptr});
  EXPECT_EQ(DOTween::Kill(&a), 1);
  Frames(60);
  EXPECT_EQ(va, 0.f);
  EXPECT_FLOAT_EQ(vb, 1.f);
}

TEST_F(TweenTest, IgnoreTimeScaleAndDelayedCall) {
  int fired = 0;
  DOTween::DelayedCall(0.5f, [&] { ++fired; });                 // real time
  DOTween::DelayedCall(0.5f, [&] { fired += 10; }, false);      // game time
  // Game time stands still, so only the real-time call reaches 0.5 s. The next 30 frames add 10
  // from the other; a repeat of the first would give 12.
  Frames(30, 0.f, kStep);  // game paused (time scale 0)
  EXPECT_EQ(fired, 1);
  Frames(30, kStep, kStep);
  EXPECT_EQ(fired, 11);
}

TEST_F(TweenTest, SequenceOrdersAppendJoinInsertAndCallbacks) {
  float a = 0, b = 0;
  std::vector<std::string> log;
  auto seq = DOTween::Sequence();
  // PrependInterval shifts all that is already placed by 0.5 s. The final timeline is: a and b
  // rise from 0.5 to 1.0 s, "quarter" moves from 0.25 to 0.75 s, "mid" is at 1.0 s, then a pause
  // until 1.5 s, and a falls back until 2.0 s.
  seq->Append(DOTween::To([&] { return a; }, [&](float v) { a = v; }, 1, 0.5f)->SetEase(Ease::Linear))
      ->Join(DOTween::To([&] { return b; }, [&](float v) { b = v; }, 2, 0.5f)->SetEase(Ease::Linear))
      ->AppendCallback([&] { log.push_back("mid"); })
      ->AppendInterval(0.5f)
      ->Append(DOTween::To([&] { return a; }, [&](float v) { a = v; }, 0, 0.5f)->SetEase(Ease::Linear))
      ->InsertCallback(0.25f, [&] { log.push_back("quarter"); })
      ->PrependInterval(0.5f)
      ->OnComplete([&] { log.push_back("done"); });
  EXPECT_FLOAT_EQ(seq->Duration(), 2.f);
  Frames(30);
  EXPECT_NEAR(a, 0.f, 1e-4);
  EXPECT_TRUE(log.empty());
  // Frame 45 is 0.75 s, halfway through both joined tweens: a is at 0.5 and b at 1.
  Frames(15);
  EXPECT_NEAR(a, 0.5f, 1e-4);
  EXPECT_NEAR(b, 1.f, 1e-4);
  EXPECT_EQ(log, (std::vector<std::string>{"quarter"}));
  Frames(15);
  EXPECT_FLOAT_EQ(a, 1.f);
  EXPECT_EQ(log.back(), "mid");
  Frames(30);
  EXPECT_FLOAT_EQ(a, 1.f);  // interval
  Frames(30);
  EXPECT_FLOAT_EQ(a, 0.f);
  EXPECT_EQ(log, (std::vector<std::string>{"quarter", "mid", "done"}));
}

TEST_F(TweenTest, SequenceCallbackCanKillItsSequence) {
  float a = 0;
  SequencePtr seq = DOTween::Sequence();
  // The callback sits at time 0 and kills the sequence while the sequence is running it, so the
  // tween after it must not write a. seq is captured by reference; a copy would make the sequence
  // hold a handle to itself.
  seq->AppendCallback([&] { seq->Kill(); })
      ->Append(DOTween::To([&] { return a; }, [&](float v) { a = v; }, 1, 0.5f));
  Frames(60);
  EXPECT_EQ(a, 0.f);
  EXPECT_FALSE(seq->IsActive());
  seq.reset();
}

TEST_F(TweenTest, PauseRestartAndPlayBackwards) {
  // Without this the tween would kill itself on finishing, and the checks after Restart expect it
  // to be complete yet still active.
  auto t = ToValue(10, 1)->SetEase(Ease::Linear)->SetAutoKill(false);
  Frames(30);
  t->Pause();
  Frames(30);
  EXPECT_NEAR(value, 5, 1e-3);
  t->PlayBackwards();
  Frames(15);
  EXPECT_NEAR(value, 2.5f, 1e-3);
  // From 2.5 the start is only 15 frames away. The tween stops at 0 and does not run below it.
  Frames(30);
  EXPECT_FLOAT_EQ(value, 0);
  EXPECT_FALSE(t->IsPlaying());
  t->Restart();
  Frames(60);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_TRUE(t->IsComplete());
  EXPECT_TRUE(t->IsActive());
}

TEST(EaseTest, EndpointsAndShapes) {
  // Walks the enum by number, so a curve added after InOutBounce would not be covered.
  for (int e = 0; e <= int(Ease::InOutBounce); ++e) {
    EXPECT_NEAR(EaseValue(Ease(e), 0), 0, 1e-5) << e;
    EXPECT_NEAR(EaseValue(Ease(e), 1), 1, 1e-5) << e;
  }
  EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.f);   // overshoots
  EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.f);    // pulls back first
  EXPECT_NEAR(EaseValue(Ease::InOutSine, 0.5f), 0.5f, 1e-5);
  Ease parsed;
  EXPECT_TRUE(ParseEase("OutBack", parsed));
  EXPECT_EQ(parsed, Ease::OutBack);
  EXPECT_FALSE(ParseEase("Wobbly", parsed));
}

}  // namespace
}  // namespace engine
