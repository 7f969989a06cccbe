/*
 * Drives coroutines on a component one frame at a time and checks the exact frame in which they
 * resume, stop or throw. Host::Note stamps each entry with the frame count, so one comparison of
 * the log proves both order and timing. A routine runs up to its first real wait inside
 * StartCoroutine, and goes on from there as FrameLoop steps. The routines are captureless lambdas
 * that take what they need as parameters: parameters are copied into the coroutine frame, while
 * captures would die with the temporary lambda.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/routine/AsyncResult.h"

using namespace engine;

namespace {

// Counts its own destruction, to show a stopped routine's frame is gone.
struct Sentinel {
  // Points outside the coroutine frame, because the count is read after the frame and this object
  // are gone.
  int* destroyed;
  ~Sentinel() { ++*destroyed; }
};

class Host : public Component {
 public:
  std::vector<std::string> log;
  // The frame count is read at the call, so an entry written in frame 2 ends in "@2".
  void Note(const std::string& what) { log.push_back(what + "@" + std::to_string(Time::frameCount())); }
};

class RoutineTest : public EngineFixture {
 protected:
  Host* MakeHost(const char* name = "host") { return GameObject::Create(name)->AddComponent<Host>(); }
};

// At 1/60 s a frame, a wait begun in frame 1 ends after 30 frames for 0.5 s (frame 31) and after
// 60 for 1 s (frame 61). A wait of zero still costs one frame, like NextFrame.
TEST_F(RoutineTest, WaitsAreExactOnTheFixedStep) {
  Host* h = MakeHost();
  FrameLoop::Step();  // frame 1, time 1/60
  // Each routine starts in frame 1 and notes the frame it resumed in.
  h->StartCoroutine([](Host* h) -> Routine {
    co_await NextFrame();
    h->Note("next");
  }(h));
  h->StartCoroutine([](Host* h) -> Routine {
    co_await WaitForSeconds(1.0);
    h->Note("1s");
  }(h));
  h->StartCoroutine([](Host* h) -> Routine {
    co_await WaitForSeconds(0);
    h->Note("0s");
  }(h));
  h->StartCoroutine([](Host* h) -> Routine {
    co_await WaitForSecondsRealtime(0.5);
    h->Note("0.5s real");
  }(h));
  // Ends at frame 81, past the last expected resume, so a stray second resume would show up as an
  // extra entry.
  FrameLoop::Run(80);
  EXPECT_EQ(h->log, (std::vector<std::string>{"next@2", "0s@2", "0.5s real@31", "1s@61"}));
}

TEST_F(RoutineTest, TimeScaleStretchesGameTimeOnly) {
  Host* h = MakeHost();
  FrameLoop::Step();
  // Each frame now adds 1/120 s of game time, so 1 s of it takes 120 frames and ends at 121, while
  // the realtime wait still ends at 61.
  Time::SetTimeScale(0.5f);
  h->StartCoroutine([](Host* h) -> Routine {
    co_await WaitForSeconds(1.0);
    h->Note("game");
  }(h));
  h->StartCoroutine([](Host* h) -> Routine {
    co_await WaitForSecondsRealtime(1.0);
    h->Note("real");
  }(h));
  FrameLoop::Run(130);
  EXPECT_EQ(h->log, (std::vector<std::string>{"real@61", "game@121"}));
  // The scale is static state. The check above is an EXPECT, not an ASSERT, so this line is
  // reached even when it fails.
  Time::SetTimeScale(1.f);
}

TEST_F(RoutineTest, WaitUntilAndWhileCheckFromTheNextFrame) {
  Host* h = MakeHost();
  bool flag = true;
  // The flag goes in by pointer so that the routine sees the change the test makes later.
  h->StartCoroutine([](Host* h, bool* flag) -> Routine {
    co_await WaitUntil([flag] { return *flag; });  // true already: still a frame later
    h->Note("until");
    co_await WaitWhile([flag] { return *flag; });
    h->Note("while");
  }(h, &flag));
  FrameLoop::Run(3);
  EXPECT_EQ(h->log, (std::vector<std::string>{"until@1"}));  // started before frame 1
  // WaitWhile began in frame 1 and held through frames 2 and 3. The next check is in frame 4,
  // hence "while@4".
  flag = false;
  FrameLoop::Step();
  EXPECT_EQ(h->log.back(), "while@4");
}

TEST_F(RoutineTest, AsyncResultResumesInTheFrameItArrives) {
  Host* h = MakeHost();
  AsyncResult<std::string> reply;
  AsyncResult<int> ready;
  ready.Resolve(7);
  std::string seenByThen;
  reply.Then([&](const std::string& v) { seenByThen = v; });
  // The results are passed by value, yet resolving another copy below wakes this routine: copies
  // share one state.
  h->StartCoroutine([](Host* h, AsyncResult<std::string> reply, AsyncResult<int> ready) -> Routine {
    int n = co_await ready;  // already there: no suspension
    h->Note("ready " + std::to_string(n));
    std::string body = co_await reply;
    h->Note("reply " + body);
  }(h, reply, ready));
  EXPECT_EQ(h->log, (std::vector<std::string>{"ready 7@0"}));
  // Four frames go by with the routine still suspended on reply, so the answer lands in frame 5.
  FrameLoop::Run(4);
  // A worker thread would post this; the queue is drained before Update.
  MainThreadQueue::Post([reply]() mutable { reply.Resolve("ok"); });
  FrameLoop::Step();
  EXPECT_EQ(h->log.back(), "reply ok@5");
  EXPECT_EQ(seenByThen, "ok");
  // A result settles once; a second Resolve is refused and returns false.
  EXPECT_FALSE(reply.Resolve("again"));
}

TEST_F(RoutineTest, StoppedWithTheirComponent) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*stop)(Host*);
  };
  for (const Case& c : std::vector<Case>{
           {"disable", [](Host* h) { h->SetEnabled(false); }},
           {"deactivate", [](Host* h) { h->gameObject()->SetActive(false); }},
           {"destroy component", [](Host* h) { Destroy(h); }},
           {"destroy object", [](Host* h) { Destroy(h->gameObject()); }},
           {"StopAllCoroutines", [](Host* h) { h->StopAllCoroutines(); }},
       }) {
    SCOPED_TRACE(c.name);
    Host* h = MakeHost();
    // Tells whether the host still exists, which the raw pointer cannot do after the two destroy
    // cases.
    Ref<Host> ref = h;
    int destroyed = 0;
    int resumed = 0;
    h->StartCoroutine([](int* destroyed, int* resumed) -> Routine {
      // The loop below never ends, so this destructor can run only when the coroutine frame itself
      // is destroyed.
      Sentinel s{destroyed};
      for (;;) {
        co_await NextFrame();
        ++*resumed;
      }
    }(&destroyed, &resumed));
    FrameLoop::Run(2);
    EXPECT_EQ(resumed, 2);
    c.stop(h);
    EXPECT_EQ(destroyed, 1);  // the frame and its locals went at once
    FrameLoop::Run(3);
    EXPECT_EQ(resumed, 2);
    // Entered for the cases that leave the host alive on an active object, such as "disable".
    // After "deactivate" the object is inactive and the block is skipped.
    if (ref && ref->gameObject()->activeSelf()) {
      h->SetEnabled(true);  // re-enabling does not bring it back
      FrameLoop::Run(2);
      EXPECT_EQ(resumed, 2);
    }
    // Checked on every pass, so a routine leaked by one case is not blamed on the next.
    EXPECT_EQ(RoutineScheduler::Instance().activeCount(), 0u);
  }
}

// Frame 1 resumes the routine, which destroys its owner and still counts to 1. A coroutine may be
// destroyed only while suspended, so the stop takes hold at the second wait and the second
// increment is never reached.
TEST_F(RoutineTest, RoutineThatDestroysItsOwnerRunsToItsNextWaitOnly) {
  Host* h = MakeHost();
  int after = 0, destroyed = 0;
  h->StartCoroutine([](Host* h, int* after, int* destroyed) -> Routine {
    Sentinel s{destroyed};
    co_await NextFrame();
    Destroy(h->gameObject());
    ++*after;  // still safe: memory goes at the end of the frame
    co_await NextFrame();
    ++*after;
  }(h, &after, &destroyed));
  FrameLoop::Run(4);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(destroyed, 1);
}

// Throws only after a wait, so the exception arises in a later frame than the call and still has
// to reach the awaiting parent.
Routine Child(Host* h, bool fail) {
  h->Note("child start");
  co_await NextFrame();
  if (fail) throw std::runtime_error("child failed");
  h->Note("child end");
}

// The first child ends in frame 1, and the parent goes on and starts the second child in that same
// frame, so nesting costs no extra frame. The throw in frame 2 lands in the parent's ordinary
// catch block.
TEST_F(RoutineTest, NestedRoutinesRunLikeCallsAndPassExceptionsUp) {
  Host* h = MakeHost();
  h->StartCoroutine([](Host* h) -> Routine {
    co_await Child(h, false);
    h->Note("after child");
    try {
      co_await Child(h, true);
    } catch (const std::exception& e) {
      h->Note(e.what());
    }
  }(h));
  FrameLoop::Run(3);
  EXPECT_EQ(h->log, (std::vector<std::string>{"child start@0", "child end@1", "after child@1",
                                               "child start@1", "child failed@2"}));
}

TEST_F(RoutineTest, StopCoroutineFromInsideAndAwaitingAnother) {
  Host* h = MakeHost();
  Coroutine worker = h->StartCoroutine([](Host* h) -> Routine {
    co_await WaitForSeconds(0.1);
    h->Note("worker done");
  }(h));
  EXPECT_TRUE(worker.running());
  h->StartCoroutine([](Host* h, Coroutine worker) -> Routine {
    // Resumes in the frame in which the worker ends, after the worker's own last note. Its 0.1 s
    // is 6 frames from frame 0.
    co_await worker;
    h->Note("saw worker finish");
  }(h, worker));
  // Declared before the start so that its address can be passed. The routine runs up to its first
  // wait before the assignment happens, so it may read the handle only after that wait.
  Coroutine self;
  self = h->StartCoroutine([](Host* h, Coroutine* self) -> Routine {
    co_await NextFrame();
    // Stopping itself does not cut the routine off here: "stopping" is still noted, and the next
    // wait is where it ends.
    h->StopCoroutine(*self);
    h->Note("stopping");
    co_await NextFrame();
    h->Note("never");
  }(h, &self));
  FrameLoop::Run(10);
  EXPECT_EQ(h->log, (std::vector<std::string>{"stopping@1", "worker done@6", "saw worker finish@6"}));
}

// Counted from frame 1, 0.25 s is 15 frames, so ticks fall on 16, 31, 46 and 61, and the 0.5 s
// call on 31. There both are due, and the one invoked first notes first.
TEST_F(RoutineTest, InvokeAndInvokeRepeatingKeepTheirSchedule) {
  Host* h = MakeHost();
  FrameLoop::Step();  // time 1/60
  h->Invoke([h] { h->Note("once"); }, 0.5f);
  h->InvokeRepeating([h] { h->Note("tick"); }, 0.25f, 0.25f);
  EXPECT_TRUE(h->IsInvoking());
  FrameLoop::Run(60);  // through frame 61 (time 61/60)
  EXPECT_EQ(h->log, (std::vector<std::string>{"tick@16", "once@31", "tick@31", "tick@46", "tick@61"}));
  h->CancelInvoke();
  EXPECT_FALSE(h->IsInvoking());
  // Without the cancel, these 30 frames would add ticks at 76 and 91.
  FrameLoop::Run(30);
  EXPECT_EQ(h->log.size(), 5u);
}

TEST_F(RoutineTest, NotStartedOnADisabledComponent) {
  Host* h = MakeHost();
  h->SetEnabled(false);
  bool ran = false;
  // On a disabled component the handle comes back empty, and not even the part before a first wait
  // runs.
  Coroutine c = h->StartCoroutine([](bool* ran) -> Routine {
    *ran = true;
    // Makes the lambda a coroutine although it never suspends.
    co_return;
  }(&ran));
  EXPECT_FALSE(c);
  EXPECT_FALSE(ran);
}

// The throw in frame 1 does not escape from Run, and the other routine still finishes in frame 2.
// The count of zero shows that the failed routine was removed too.
TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutine) {
  Host* h = MakeHost();
  h->StartCoroutine([]() -> Routine {
    co_await NextFrame();
    throw std::runtime_error("boom");
  }());
  h->StartCoroutine([](Host* h) -> Routine {
    co_await NextFrame();
    co_await NextFrame();
    h->Note("other");
  }(h));
  FrameLoop::Run(3);
  EXPECT_EQ(h->log, (std::vector<std::string>{"other@2"}));
  EXPECT_EQ(RoutineScheduler::Instance().activeCount(), 0u);
}

}  // namespace
