/*
 * Drives the window manager through opening, layering, masks, animations, listeners, the auto-open
 * queue and closing, on a headless UI scene. The sample windows append each lifecycle step to the
 * fixture's list through g_steps, so a test can compare the exact order of calls. Windows are
 * looked up by their type or registered name, and their layouts decide layer, mask and animation.
 * The fixture creates the manager before each test and destroys it afterwards, so open orders
 * start again at 1.
 */
#include "framework/ui/GameUIManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/FrameworkTestEnv.h"
#include "framework/components/ExampleWindow.h"
#include "framework/components/ParticleAutoSort.h"
#include "framework/ui/AutoOpenWindow.h"
#include "framework/ui/MaskScreenManager.h"
#include "framework/ui/ResourcesMgr.h"
#include "framework/ui/SimpleWindowCtrl.h"
#include "framework/ui/UICtrlBase.h"
#include "framework/ui/WindowRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITestSupport.h"

using namespace framework;

namespace {

// The test layouts under data/UI/Test*.json carry a SimpleWindowCtrl.
using TestWindowCtrl = SimpleWindowCtrl;

// Points at the running fixture's steps. The manager creates the windows itself, so they reach the
// list through this global. RecordingWindow uses it without a null check, which means its windows
// may open and close only between SetUp and the end of TearDown.
std::vector<std::string>* g_steps = nullptr;

struct TestParams : UIOpenWindowParameterBase {
  std::string text;
};

// Records the order of its steps; shows its parameters' text.
class RecordingWindow : public WindowBase {
 public:
  std::string LayoutName() const override { return "TestWindow"; }
  void OnLoadSuccess() override {
    // The base call comes first because Ctrl is read right after it. The log text records whether
    // the controller was there, and own=none shows that OnCreate has not run yet.
    WindowBase::OnLoadSuccess();
    ctrl = Ctrl<TestWindowCtrl>();
    g_steps->push_back(className() + ".OnLoadSuccess ctrl=" + (ctrl ? "yes" : "no") + " own=" + ownStep);
    // The label changes only if the window was opened with TestParams and has a controller; a
    // window opened without parameters keeps the layout's text.
    if (auto* p = OpenParam<TestParams>(); p && ctrl) ctrl->label->SetText(p->text);
  }
  void RefreshData() override { g_steps->push_back(className() + ".RefreshData"); }
  void OnCreate() override {
    ownStep = "done";
    g_steps->push_back(className() + ".OnCreate ctrl=" + (ctrl ? "yes" : "no"));
  }
  void OnClose() override {
    g_steps->push_back(className() + ".OnClose");
    WindowBase::OnClose();
  }
  TestWindowCtrl* ctrl = nullptr;
  std::string ownStep = "none";
};
// Empty subclasses are enough: the manager tells windows apart by type, and className() gives each
// one its own name in the steps, though all four load the TestWindow layout.
class WindowA : public RecordingWindow {};
class WindowB : public RecordingWindow {};
class WindowC : public RecordingWindow {};
class WindowD : public RecordingWindow {};
class MaskWindow : public RecordingWindow {
 public:
  std::string LayoutName() const override { return "TestMaskWindow"; }
};
class TopWindow : public RecordingWindow {
 public:
  std::string LayoutName() const override { return "TestTopWindow"; }
};
// Has no LayoutName of its own, so the manager looks for a layout called after the class, and
// there is none.
class MissingWindow : public WindowBase {};
class NoCtrlWindow : public WindowBase {
 public:
  std::string LayoutName() const override { return "TestNoCtrlWindow"; }
};
// Opening it closes another window, as a chain of reward windows does.
class ClosingWindow : public RecordingWindow {
 public:
  // Calls back into the manager while the manager is still opening this window, which is what the
  // auto-open queue has to survive.
  void OnCreate() override {
    RecordingWindow::OnCreate();
    GameUIManager::GetInstance()->CloseUI<WindowA>();
  }
};
// Only WindowA and WindowB are registered here; the other test windows can be opened by type but
// not by name.
REGISTER_WINDOW(WindowA);
REGISTER_WINDOW(WindowB);

class GameUIManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_steps = &steps;
    engine::Settings::ClearOverrides();
    manager = GameUIManager::GetInstance();
    ResourcesMgr::GetInstance()->SetLoadExtraPath("UI/");
  }
  void TearDown() override {
    // The manager goes before g_steps is cleared, so a window step that its destruction may still
    // trigger finds a valid list.
    GameUIManager::DestroyInstance();
    ResourcesMgr::DestroyInstance();
    g_steps = nullptr;
  }
  engine::Canvas* CanvasOf(WindowBase* w) { return w->CtrlBase()->ctrlCanvas.get(); }

  // Built with the fixture, before SetUp, and destroyed after TearDown, so the scene outlasts the
  // manager and its windows.
  engine::testing::UIScene ui;
  testenv::LogCapture log;
  GameUIManager* manager = nullptr;
  std::vector<std::string> steps;
};

}  // namespace

TEST_F(GameUIManagerTest, ManagerBuildsItsRootsUnderUIFramework) {
  EXPECT_EQ(manager->gameObject()->parent()->name(), "UIFramework");
  ASSERT_NE(manager->uiRoot(), nullptr);
  EXPECT_EQ(manager->uiRoot()->name(), "UIRoot");
  ASSERT_NE(manager->poolRoot(), nullptr);
  // The pool root's canvas is disabled, so objects parked under it are not drawn.
  EXPECT_FALSE(manager->poolRoot()->GetComponent<engine::Canvas>()->enabled());
}

// Base steps with the window's overrides first, then its own construction.
TEST_F(GameUIManagerTest, TwoPhaseConstructionKeepsTheOrderOfSteps) {
  auto params = std::make_shared<TestParams>();
  params->text = "你好";
  WindowA* a = manager->OpenUI<WindowA>(params);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(steps, (std::vector<std::string>{"WindowA.OnLoadSuccess ctrl=yes own=none", "WindowA.RefreshData",
                                            "WindowA.OnCreate ctrl=yes"}));
  EXPECT_EQ(a->ctrl->label->text(), "你好");
  EXPECT_EQ(a->panelRoot()->parent(), manager->gameObject());
  EXPECT_EQ(a->panelRoot()->name(), "TestWindow");
  EXPECT_EQ(a->animRoot()->name(), "Panel");
  EXPECT_EQ(manager->GetUI<WindowA>(), a);
}

TEST_F(GameUIManagerTest, OpenOrdersAndLayers) {
  WindowA* a = manager->OpenUI<WindowA>();
  WindowB* b = manager->OpenUI<WindowB>();
  WindowC* c = manager->OpenUI<WindowC>();
  EXPECT_EQ(a->openOrder(), 1);
  EXPECT_EQ(b->openOrder(), 2);
  EXPECT_EQ(c->openOrder(), 3);
  steps.clear();
  EXPECT_EQ(manager->OpenUI<WindowA>(), a);  // already open: nothing new
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(a->openOrder(), 1);
  WindowD* d = manager->OpenUI<WindowD>();
  // Opening WindowA again also used up a number, 4, although A kept its order 1. Open orders
  // therefore rise but may have gaps.
  EXPECT_EQ(d->openOrder(), 5);
  EXPECT_LT(CanvasOf(c)->sortingOrder, CanvasOf(d)->sortingOrder);

  // A layer-15 window opened last still draws below a layer-20 one opened before it.
  TopWindow* top = manager->OpenUI<TopWindow>();
  // The layer is compared first and the open order only within a layer: mid has the higher open
  // order, yet its canvas sorts below top and above the windows of the lowest layer.
  MaskWindow* mid = manager->OpenUI<MaskWindow>();
  EXPECT_EQ(top->sortingLayer(), 20);
  EXPECT_EQ(mid->sortingLayer(), 15);
  EXPECT_GT(mid->openOrder(), top->openOrder());
  EXPECT_LT(CanvasOf(mid)->sortingOrder, CanvasOf(top)->sortingOrder);
  EXPECT_GT(CanvasOf(mid)->sortingOrder, CanvasOf(d)->sortingOrder);
  EXPECT_TRUE(CanvasOf(top)->overrideSorting);

  // Counts the open windows on layers above that of the given type: mid and top for WindowA, top
  // alone for MaskWindow. A window that is not open, such as ClosingWindow below, gives 0.
  EXPECT_EQ(manager->GetLayerThanTNum<WindowA>(), 2);
  EXPECT_EQ(manager->GetLayerThanTNum<MaskWindow>(), 1);
  EXPECT_EQ(manager->GetLayerThanTNum<TopWindow>(), 0);
  EXPECT_EQ(manager->GetLayerThanTNum<WindowC>(), 2);  // A, B, D of its own layer do not count
  EXPECT_EQ(manager->GetLayerThanTNum<ClosingWindow>(), 0);
}

TEST_F(GameUIManagerTest, ReopeningAHiddenWindowEnablesItsCanvas) {
  WindowA* a = manager->OpenUI<WindowA>();
  // Disabling the canvas hides the window without closing it, so the manager still knows it and
  // must show the same instance again instead of building a second one.
  CanvasOf(a)->SetEnabled(false);
  EXPECT_EQ(manager->OpenUI<WindowA>(), a);
  EXPECT_TRUE(CanvasOf(a)->enabled());
}

TEST_F(GameUIManagerTest, MaskIsTheFirstChildWithTheControllersAlpha) {
  MaskWindow* w = manager->OpenUI<MaskWindow>();
  ASSERT_NE(w, nullptr);
  engine::RectTransform* root = w->panelRoot()->transform();
  // Siblings draw in child order, so as first child the mask lies behind the panel and does not
  // cover it.
  engine::GameObject* mask = root->GetChild(0)->gameObject();
  EXPECT_EQ(mask->name(), MaskScreenManager::MaskName);
  EXPECT_FLOAT_EQ(mask->GetComponent<engine::Image>()->color().a, 0.6f);
  EXPECT_EQ(w->animRoot()->name(), "Panel");

  // A click on the mask does nothing until the window sets a mask action.
  mask->GetComponent<engine::Button>()->Press();
  int clicks = 0;
  w->AddMaskClickAction([&] { ++clicks; });
  mask->GetComponent<engine::Button>()->Press();
  EXPECT_EQ(clicks, 1);

  WindowA* plain = manager->OpenUI<WindowA>();
  for (int i = 0; i < plain->panelRoot()->transform()->childCount(); ++i)
    EXPECT_NE(plain->panelRoot()->transform()->GetChild(i)->gameObject()->name(), MaskScreenManager::MaskName);
}

TEST_F(GameUIManagerTest, ScaleAnimationsOpenAndClose) {
  MaskWindow* w = manager->OpenUI<MaskWindow>();
  engine::RectTransform* anim = w->animRoot()->transform();
  EXPECT_FLOAT_EQ(anim->localScale().x, 0.f);
  ui.Frames(30);
  EXPECT_NEAR(anim->localScale().x, 1.f, 1e-4);

  // A Ref turns false once its object is destroyed, so it can be tested after the window is gone,
  // where a plain pointer could not.
  engine::Ref<engine::GameObject> root = w->panelRoot();
  // Closing has two stages. The manager forgets the window at once, so GetUI gives null, while the
  // object lives on until its closing animation ends: still there after 5 frames, gone after 25.
  EXPECT_TRUE(manager->CloseUI<MaskWindow>());
  EXPECT_EQ(manager->GetUI<MaskWindow>(), nullptr);
  ui.Frames(5);
  EXPECT_TRUE(root);  // still animating away, and deaf to input
  EXPECT_NE(anim->localScale().x, 1.f);
  EXPECT_FALSE(root->GetComponent<engine::CanvasGroup>()->blocksRaycasts);
  ui.Frames(20);
  EXPECT_FALSE(root);

  // A window without a close animation goes at once.
  WindowA* a = manager->OpenUI<WindowA>();
  engine::Ref<engine::GameObject> plain = a->panelRoot();
  manager->CloseUI<WindowA>();
  EXPECT_FALSE(plain);
}

TEST_F(GameUIManagerTest, ListenersRunNewestFirstAndCloseSteps) {
  std::vector<std::string> calls;
  // Lambdas cannot be compared, so the address of a tag identifies a listener. The same tag may
  // stand in the open list and in both kinds of close list without a clash.
  int tag1 = 0, tag2 = 0;
  GameUIManager::WindowListener open1(&tag1, [&](WindowBase* w) { calls.push_back("open1 " + w->className()); });
  GameUIManager::WindowListener open2(&tag2, [&](WindowBase* w) { calls.push_back("open2 " + w->className()); });
  manager->AddOpenAction(open1);
  manager->AddOpenAction(open2);
  // The second add neither duplicates open1 nor moves it. Had it moved to the newest place, open1
  // would run before open2 in the list below.
  manager->AddOpenAction(open1);  // already there
  manager->AddCloseAction(GameUIManager::Listener(&tag1, [&] { calls.push_back("closed"); }));
  manager->AddCloseAction(GameUIManager::Listener(&tag2, [&] { calls.push_back("closed2"); }));
  manager->AddCloseAction(GameUIManager::WindowListener(&tag1, [&](WindowBase* w) { calls.push_back("closed " + w->className()); }));
  WindowA* a = manager->OpenUI<WindowA>();
  int closeActions = 0;
  a->AddCloseAction([&] { calls.push_back("first action"); });
  // A window holds one close action, so this replaces the first. On closing it runs before the
  // manager's listeners; then come the listeners without an argument, newest first, and last those
  // that receive the window.
  a->AddCloseAction([&] { ++closeActions; calls.push_back("second action"); });
  EXPECT_TRUE(manager->CloseUI<WindowA>());
  EXPECT_EQ(calls, (std::vector<std::string>{"open2 WindowA", "open1 WindowA", "second action", "closed2", "closed",
                                            "closed WindowA"}));
  EXPECT_EQ(closeActions, 1);

  calls.clear();
  manager->RemoveOpenAction(open2);
  EXPECT_FALSE(manager->CloseUI<WindowA>());  // not open: nothing runs
  manager->OpenUI<WindowB>();
  EXPECT_EQ(calls, (std::vector<std::string>{"open1 WindowB"}));
  // WindowB is open and derives from WindowBase, but lookup goes by exact type, so asking for the
  // base class closes nothing.
  EXPECT_FALSE(manager->CloseUI<WindowBase>());
}

TEST_F(GameUIManagerTest, AutoOpenQueueOpensOnEveryCloseAndUsesTheLatestParams) {
  auto first = std::make_shared<AutoOpenWindow>();
  first->Add<WindowA>();
  auto second = std::make_shared<AutoOpenWindow>();
  auto p1 = std::make_shared<TestParams>();
  p1->text = "old";
  second->Add<WindowB>(p1);
  // With true the head is opened at once. Of the three entries, first is opened and second stays;
  // the repeated first is not queued again, hence the count of 1.
  manager->AddAutoOpenWindow({first, second, first}, true);
  EXPECT_NE(manager->GetUI<WindowA>(), nullptr);
  EXPECT_EQ(manager->GetUI<WindowB>(), nullptr);
  EXPECT_EQ(manager->AutoOpenCount(), 1u);

  auto p2 = std::make_shared<TestParams>();
  p2->text = "new";
  // Replaced while the entry waits in the queue. The entry reads its parameters when it opens the
  // window, so the label shows "new".
  second->UiOpenWindowParameterBase = p2;
  manager->OpenUI<WindowC>();
  manager->CloseUI<WindowC>();  // any window's close opens the next entry
  ASSERT_NE(manager->GetUI<WindowB>(), nullptr);
  EXPECT_EQ(manager->GetUI<WindowB>()->ctrl->label->text(), "new");
  EXPECT_EQ(manager->AutoOpenCount(), 0u);
  manager->CloseUI<WindowB>();
  EXPECT_EQ(manager->GetUI<WindowB>(), nullptr);
}

// The head comes off before it runs: an entry whose window closes another
// while opening neither runs twice nor swallows the next entry.
TEST_F(GameUIManagerTest, AutoOpenEntryThatClosesAWindowWhileOpening) {
  manager->OpenUI<WindowA>();
  auto closing = std::make_shared<AutoOpenWindow>();
  closing->Add<ClosingWindow>();
  auto next = std::make_shared<AutoOpenWindow>();
  next->Add<WindowB>();
  auto last = std::make_shared<AutoOpenWindow>();
  last->Add<WindowC>();
  // The closing entry leaves the queue, and its window closes A in OnCreate. That close takes the
  // next entry and opens B, all before the outer call returns. Only the last entry then remains,
  // so the count is 1.
  manager->AddAutoOpenWindow({closing, next, last}, true);
  EXPECT_NE(manager->GetUI<ClosingWindow>(), nullptr);
  EXPECT_EQ(manager->GetUI<WindowA>(), nullptr);
  EXPECT_NE(manager->GetUI<WindowB>(), nullptr);  // opened by the close of A
  EXPECT_EQ(manager->GetUI<WindowC>(), nullptr);
  EXPECT_EQ(manager->AutoOpenCount(), 1u);
  int opened = 0;
  for (const auto& s : steps) opened += s == "ClosingWindow.OnCreate ctrl=yes";
  EXPECT_EQ(opened, 1);
}

TEST_F(GameUIManagerTest, RefreshAllDataAndCloseAll) {
  manager->OpenUI<WindowA>();
  manager->OpenUI<WindowB>();
  steps.clear();
  manager->RefreshAllData();
  EXPECT_EQ(steps, (std::vector<std::string>{"WindowA.RefreshData", "WindowB.RefreshData"}));
  steps.clear();
  auto queued = std::make_shared<AutoOpenWindow>();
  queued->Add<WindowC>();
  // With false the entry only waits. CloseAllUI must then leave it alone, though a single CloseUI
  // would have opened it.
  manager->AddAutoOpenWindow({queued}, false);
  manager->CloseAllUI();
  EXPECT_EQ(manager->GetUI<WindowA>(), nullptr);
  EXPECT_EQ(manager->GetUI<WindowB>(), nullptr);
  EXPECT_EQ(manager->GetUI<WindowC>(), nullptr);  // the queue does not run
}

TEST_F(GameUIManagerTest, MissingOrBrokenLayoutFailsCleanly) {
  int opened = 0;
  int tag = 0;
  manager->AddOpenAction(GameUIManager::WindowListener(&tag, [&](WindowBase*) { ++opened; }));
  EXPECT_EQ(manager->OpenUI<MissingWindow>(), nullptr);
  EXPECT_TRUE(log.Has("layout \"MissingWindow\" not found under UI/"));
  EXPECT_EQ(manager->OpenUI<NoCtrlWindow>(), nullptr);
  EXPECT_TRUE(log.Has("has no UICtrlBase controller"));
  EXPECT_EQ(manager->GetUI<MissingWindow>(), nullptr);
  EXPECT_EQ(opened, 0);
  // A count above 2 would mean that a failed open had left a half-built window object behind.
  EXPECT_EQ(manager->gameObject()->transform()->childCount(), 2);  // UIRoot and UIPoolRoot only
  EXPECT_FALSE(manager->CloseUI<MissingWindow>());
}

TEST_F(GameUIManagerTest, WindowsOpenByRegisteredName) {
  WindowBase* b = manager->OpenUI("WindowB");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(manager->GetUI<WindowB>(), b);
  EXPECT_EQ(manager->GetUI("WindowB"), b);
  EXPECT_EQ(manager->OpenUI("NoSuchWindow"), nullptr);
  EXPECT_TRUE(log.Has("no window class named \"NoSuchWindow\""));
  auto entry = std::make_shared<AutoOpenWindow>();
  entry->Add("WindowA");
  manager->AddAutoOpenWindow({entry}, true);
  EXPECT_NE(manager->GetUI<WindowA>(), nullptr);
  EXPECT_TRUE(manager->CloseUI("WindowB"));
}

// The sample window: level text, its event while open, closed by its button.
TEST_F(GameUIManagerTest, ExampleWindow) {
  ExampleWindow* w = manager->OpenUI<ExampleWindow>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->mCtrl->txtLv->text(), "20");
  ExampleWindow::ExampleFEvent.BroadCastEvent();
  EXPECT_TRUE(log.Has("ExampleEvent"));
  // The event is reached through the class and outlives the window, so closing has to remove the
  // handler. Otherwise a later broadcast would call into a destroyed window.
  EXPECT_EQ(ExampleWindow::ExampleFEvent.HandlerCount(), 1u);
  w->mCtrl->okBtn->Press();
  EXPECT_EQ(manager->GetUI<ExampleWindow>(), nullptr);
  EXPECT_EQ(ExampleWindow::ExampleFEvent.HandlerCount(), 0u);
  ui.Frames(30);
}

TEST_F(GameUIManagerTest, ParticlesSortOnTheLayerOfTheirWindow) {
  MaskWindow* w = manager->OpenUI<MaskWindow>();
  // Created under the window's animated panel, because the component takes its layer from the
  // window above it. The expected order is for layer 15 and open order 1, since this is the first
  // window opened.
  auto fx = engine::GameObject::Create("Sparkles", w->animRoot());
  auto* sort = fx->AddComponent<ParticleAutoSort>();
  ASSERT_NE(sort->ownCanvas(), nullptr);
  EXPECT_EQ(sort->ownCanvas()->sortingOrder, WindowBase::SortingOrderFor(15, 1));
  EXPECT_TRUE(sort->ownCanvas()->overrideSorting);
}
