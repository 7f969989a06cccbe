/*
 * Pins down when each life-cycle callback runs and in what order, including when objects are
 * disabled, destroyed or created in the middle of an Update. Recorder components append to the
 * shared list calls, which is emptied before each test, and the tests compare that list after
 * stepping FrameLoop by hand. Further tests cover what happens to references and memory after a
 * destroy, and how fixed steps, delayed destruction, exceptions and application events behave.
 */
#include <functional>
#include <string>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

using namespace engine;

namespace {

// Shared by all recorders, so it shows the order between objects and not only within one. Tests
// clear it again after their set-up to keep creation calls out of the comparison.
std::vector<std::string> calls;

// Records every life-cycle call as "object:Call"; its Update runs a scripted
// action once, in a chosen frame.
class Recorder : public Component {
 public:
  std::function<void()> action;
  int actionFrame = 2;

  void Awake() override { calls.push_back(name() + ":Awake"); }
  void OnEnable() override { calls.push_back(name() + ":OnEnable"); }
  void Start() override { calls.push_back(name() + ":Start"); }
  void Update() override {
    calls.push_back(name() + ":Update");
    // The call is logged before the action runs, so whatever the action triggers at once appears
    // after this object's own Update.
    if (action && Time::frameCount() == actionFrame) action();
  }
  void LateUpdate() override { calls.push_back(name() + ":LateUpdate"); }
  void OnDisable() override { calls.push_back(name() + ":OnDisable"); }
  void OnDestroy() override { calls.push_back(name() + ":OnDestroy"); }
};

// The active state is set before the component is added. With active false the recorder is
// attached to an inactive object, so neither Awake nor OnEnable has run when this returns.
Recorder* MakeRecorder(const std::string& id, GameObject* parent = nullptr, bool active = true) {
  Ref<GameObject> go = GameObject::Create(id, parent);
  go->SetActive(active);
  return go->AddComponent<Recorder>();
}

class LifecycleTest : public EngineFixture {
 protected:
  void SetUp() override { calls.clear(); }
};

TEST_F(LifecycleTest, FirstFrameOrder) {
  MakeRecorder("a");
  MakeRecorder("b");
  // Awake and OnEnable run as a pair inside AddComponent, before any frame, so a is finished
  // before b begins.
  EXPECT_EQ(calls, (std::vector<std::string>{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));
  calls.clear();
  FrameLoop::Step();
  // Within a frame each phase completes for both objects before the next phase begins: both
  // Starts, then both Updates, then both LateUpdates.
  EXPECT_EQ(calls, (std::vector<std::string>{"a:Start", "b:Start", "a:Update", "b:Update",
                                              "a:LateUpdate", "b:LateUpdate"}));
}

// Each case acts from a's Update in frame 2; the log covers frames 2 and 3.
struct OrderCase {
  const char* name;
  bool bUnderA;        // b's object is a child of a's
  // Disabled after Awake and OnEnable but before the first frame, so its Start is still
  // outstanding when the action enables it.
  bool bStartsDisabled;
  // The object was never active, so even Awake is outstanding.
  bool bStartsInactive;
  std::function<void(Recorder* a, Recorder* b)> action;
  std::vector<std::string> expected;
};

TEST_F(LifecycleTest, OrderAcrossEnableDisableDestroyInsideUpdate) {
  const std::vector<OrderCase> cases = {
      {"disable other", false, false, false, [](Recorder*, Recorder* b) { b->SetEnabled(false); },
       {"a:Update", "b:OnDisable", "a:LateUpdate", "a:Update", "a:LateUpdate"}},
      {"disable then enable other", false, false, false,
       [](Recorder*, Recorder* b) {
         // Switching off and on within one Update costs b nothing: it still gets its Update in
         // this frame, and Start is not repeated.
         b->SetEnabled(false);
         b->SetEnabled(true);
       },
       {"a:Update", "b:OnDisable", "b:OnEnable", "b:Update", "a:LateUpdate", "b:LateUpdate",
        "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}},
      {"destroy other", false, false, false,
       [](Recorder*, Recorder* b) { Destroy(b->gameObject()); },
       {"a:Update", "b:OnDisable", "b:OnDestroy", "a:LateUpdate", "a:Update", "a:LateUpdate"}},
      {"destroy self", false, false, false, [](Recorder* a, Recorder*) { Destroy(a->gameObject()); },
       {"a:Update", "a:OnDisable", "a:OnDestroy", "b:Update", "b:LateUpdate", "b:Update",
        "b:LateUpdate"}},
      {"destroy own component only", false, false, false, [](Recorder* a, Recorder*) { Destroy(a); },
       {"a:Update", "a:OnDisable", "a:OnDestroy", "b:Update", "b:LateUpdate", "b:Update",
        "b:LateUpdate"}},
      {"destroy parent takes child, parent first", true, false, false,
       [](Recorder* a, Recorder*) { Destroy(a->gameObject()); },
       {"a:Update", "a:OnDisable", "b:OnDisable", "a:OnDestroy", "b:OnDestroy"}},
      {"deactivate parent", true, false, false,
       [](Recorder* a, Recorder*) { a->gameObject()->SetActive(false); },
       {"a:Update", "a:OnDisable", "b:OnDisable"}},
      {"enable disabled other: Start waits for the next frame", false, true, false,
       [](Recorder*, Recorder* b) { b->SetEnabled(true); },
       {"a:Update", "b:OnEnable", "a:LateUpdate", "b:Start", "a:Update", "b:Update",
        "a:LateUpdate", "b:LateUpdate"}},
      {"activate inactive other: first Awake then", false, false, true,
       [](Recorder*, Recorder* b) { b->gameObject()->SetActive(true); },
       {"a:Update", "b:Awake", "b:OnEnable", "a:LateUpdate", "b:Start", "a:Update", "b:Update",
        "a:LateUpdate", "b:LateUpdate"}},
      {"destroy never-activated other: no callbacks", false, false, true,
       [](Recorder*, Recorder* b) { Destroy(b->gameObject()); },
       {"a:Update", "a:LateUpdate", "a:Update", "a:LateUpdate"}},
      {"add component in Update", false, false, false,
       [](Recorder*, Recorder*) { MakeRecorder("c"); },
       {"a:Update", "c:Awake", "c:OnEnable", "b:Update", "a:LateUpdate", "b:LateUpdate",
        "c:Start", "a:Update", "b:Update", "c:Update", "a:LateUpdate", "b:LateUpdate",
        "c:LateUpdate"}},
  };
  for (const OrderCase& oc : cases) {
    SCOPED_TRACE(oc.name);
    // The new scene is built before the assignment destroys the old one. Clearing calls comes
    // after this, so anything logged by that teardown is dropped.
    scene_ = std::make_unique<Scene>();
    // Restarts the frame count, so that actionFrame 2 is again the second Step of this case.
    Time::Reset();
    calls.clear();
    Recorder* a = MakeRecorder("a");
    Recorder* b = MakeRecorder("b", oc.bUnderA ? a->gameObject() : nullptr, !oc.bStartsInactive);
    if (oc.bStartsDisabled) b->SetEnabled(false);
    // Captures the loop's locals by reference, which holds because both later steps happen before
    // this iteration ends.
    a->action = [&] { oc.action(a, b); };
    // Frame 1 gets the first Start calls out of the way; its log is discarded.
    FrameLoop::Step();
    calls.clear();
    FrameLoop::Step();
    // Frame 3 runs no action, so it shows the lasting effect of what happened in frame 2.
    FrameLoop::Step();
    EXPECT_EQ(calls, oc.expected);
  }
}

TEST_F(LifecycleTest, DestroyedRefsReadNullAtOnceAndMemoryGoesAtEndOfFrame) {
  // Static because a local struct cannot use the automatic variables of the function around it.
  static int liveCount = 0;
  struct Counted : Component {
    Counted() { ++liveCount; }
    ~Counted() override { --liveCount; }
  };
  Ref<GameObject> root = GameObject::Create("root");
  Ref<GameObject> child = GameObject::Create("child", root);
  Ref<Counted> c = child->AddComponent<Counted>();
  Ref<RectTransform> t = child->transform();
  // Checks that the references are live first; otherwise reading null after the destroy would
  // prove nothing.
  ASSERT_TRUE(c && t);
  // Destroying the root takes its child along, with the child's component and transform. All four
  // references read null from here on, although the Counted object has not yet been destructed.
  Destroy(root);
  EXPECT_EQ(root, nullptr);
  EXPECT_EQ(child, nullptr);
  EXPECT_EQ(c, nullptr);
  EXPECT_EQ(t, nullptr);
  EXPECT_EQ(liveCount, 1);  // memory stays until the frame ends
  EXPECT_EQ(GameObject::Find("child"), nullptr);
  FrameLoop::Step();
  EXPECT_EQ(liveCount, 0);

  Ref<GameObject> now = GameObject::Create("now");
  now->AddComponent<Counted>();
  // The immediate form runs the destructor within the call, so the count is back at zero without a
  // further Step.
  DestroyImmediate(now);
  EXPECT_EQ(liveCount, 0);
  EXPECT_EQ(scene_->objectCount(), 0u);
}

// A reference to a destroyed object must stay null even if a new object takes over its place in
// memory.
TEST_F(LifecycleTest, SlotReuseDoesNotRevive) {
  Ref<GameObject> first = GameObject::Create("first");
  DestroyImmediate(first);
  Ref<GameObject> second = GameObject::Create("second");  // likely the same slot
  EXPECT_EQ(first, nullptr);
  EXPECT_EQ(second->name(), "second");
  EXPECT_FALSE(first.SameTarget(second));
}

TEST_F(LifecycleTest, DelayedDestroyFollowsGameTime) {
  Ref<GameObject> go = GameObject::Create("timed");
  Destroy(go, 0.5f);
  // 29 frames of 1/60 s make 0.483 s, just short of the delay.
  FrameLoop::Run(29);
  EXPECT_TRUE(go);
  FrameLoop::Step();  // frame 30: time 0.5
  EXPECT_FALSE(go);
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndOthersGoOn) {
  struct Thrower : Component {
    void Update() override { throw std::runtime_error("boom"); }
  };
  // Created before the recorder, so its exception comes first in the Update phase and would cut
  // off r if it were not contained.
  GameObject::Create("t")->AddComponent<Thrower>();
  Recorder* r = MakeRecorder("r");
  calls.clear();
  FrameLoop::Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"r:Start", "r:Update", "r:LateUpdate"}));
  EXPECT_TRUE(r->isActiveAndEnabled());
}

TEST_F(LifecycleTest, FocusAndPauseReachEnabledComponentsOnly) {
  struct Listener : Component {
    std::vector<std::string> seen;
    void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
    void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
  };
  auto* on = GameObject::Create("on")->AddComponent<Listener>();
  auto* off = GameObject::Create("off")->AddComponent<Listener>();
  // Disabled before the broadcasts, so neither event may reach it.
  off->SetEnabled(false);
  scene_->BroadcastFocus(false);
  scene_->BroadcastPause(true);
  EXPECT_EQ(on->seen, (std::vector<std::string>{"blur", "pause"}));
  EXPECT_TRUE(off->seen.empty());
}

TEST_F(LifecycleTest, ClearRunsOnDestroyForPersistentToo) {
  Recorder* keep = MakeRecorder("keep");
  keep->gameObject()->SetTag(std::string(GameObject::kPersistentTag));
  // This child does not carry the tag itself; it survives because its parent does.
  MakeRecorder("go", keep->gameObject());
  MakeRecorder("scene");
  calls.clear();
  scene_->DestroyNonPersistent();
  EXPECT_EQ(calls, (std::vector<std::string>{"scene:OnDisable", "scene:OnDestroy"}));
  EXPECT_NE(GameObject::Find("go"), nullptr);
  calls.clear();
  scene_->Clear();
  // Clear ignores the tag. Both OnDisable calls come before the first OnDestroy, parent ahead of
  // child in each round.
  EXPECT_EQ(calls, (std::vector<std::string>{"keep:OnDisable", "go:OnDisable", "keep:OnDestroy",
                                              "go:OnDestroy"}));
}

}  // namespace

namespace {

TEST_F(LifecycleTest, FixedUpdateFollowsGameTimeInFixedSteps) {
  struct Fixed : Component {
    std::vector<int> frames;
    float seenDelta = 0;
    void FixedUpdate() override {
      frames.push_back(Time::frameCount());
      // Inside FixedUpdate, deltaTime is the fixed step of 0.02; after the frame it reads 1/60
      // again.
      seenDelta = Time::deltaTime();
    }
  };
  auto* f = GameObject::Create("f")->AddComponent<Fixed>();
  FrameLoop::Run(7);  // time 7/60 = 0.1167: steps at 0.02, 0.04, ... 0.10
  // Frame 1 ends at 0.0167, before the first step is due, and frame 7 at 0.1167, before the one at
  // 0.12, so neither has an entry.
  EXPECT_EQ(f->frames, (std::vector<int>{2, 3, 4, 5, 6}));  // frame 6 is at exactly 0.10
  EXPECT_FLOAT_EQ(f->seenDelta, 0.02f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 1.f / 60.f);
  f->frames.clear();
  // One second would owe about fifty steps of 0.02.
  FrameLoop::Step(1.0);  // a stall: at most eight steps, the rest dropped
  EXPECT_EQ(f->frames.size(), 8u);
  f->frames.clear();
  // Had the dropped steps been kept as a debt, this short frame would run several of them instead
  // of one.
  FrameLoop::Step(0.02);
  EXPECT_EQ(f->frames.size(), 1u);
}

}  // namespace
