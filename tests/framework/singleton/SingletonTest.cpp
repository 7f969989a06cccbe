/*
 * Compares two kinds of singleton: a component that creates its own persistent object, and a UI
 * panel placed under a shared root object. Static counters record how often the creation hooks
 * ran, which shows whether a duplicate was ever accepted. They differ in what a duplicate loses:
 * only the component in the first case, its whole object in the second.
 */
#include <gtest/gtest.h>

#include "framework/FrameworkTestEnv.h"
#include "framework/singleton/SingletonComponent.h"
#include "framework/singleton/UISingleton.h"
#include "platform/core/FrameLoop.h"
#include "platform/ui/RectTransform.h"

namespace {

struct Manager : framework::SingletonComponent<Manager> {
  // Static, so it keeps counting across instances and has to be zeroed for each test.
  static inline int created = 0;
  void OnCreatedValidly() override { ++created; }
};

struct Panel : framework::UISingleton<Panel> {
  static inline int inits = 0;
  void Init() override { ++inits; }
};

class SingletonTest : public testenv::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    Manager::ResetInstanceForTests();
    Manager::created = 0;
    // The panel of an earlier test must go first, or GetInstance() would return it and Init()
    // would not run again.
    Panel::DestroyInstance();
    Panel::inits = 0;
  }
};

}  // namespace

TEST_F(SingletonTest, InstanceCreatesOneNamedPersistentObjectAndLogsOnce) {
  testenv::LogCapture log;
  Manager* first = Manager::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject()->name(), "Manager");
  EXPECT_TRUE(first->gameObject()->persistent());
  EXPECT_EQ(Manager::Instance(), first);
  EXPECT_EQ(log.Count("Create singleton object: Manager"), 1);
  EXPECT_EQ(Manager::created, 1);
  EXPECT_TRUE(Manager::IsInstantiated());
}

TEST_F(SingletonTest, ExistingComponentIsUsedAndADuplicateIsRemoved) {
  auto holder = engine::GameObject::Create("Holder");
  Manager* existing = holder->AddComponent<Manager>();
  testenv::LogCapture log;
  // The component added by hand has already become the instance, so nothing new is created.
  EXPECT_EQ(Manager::Instance(), existing);
  EXPECT_FALSE(log.Has("Create singleton object"));

  // A second component: destroyed at creation, its OnCreatedValidly never runs,
  // its object stays.
  auto other = engine::GameObject::Create("Other");
  // Held through a Ref because the component is destroyed while it is being added; the Ref then
  // tests false, where a raw pointer would dangle.
  engine::Ref<Manager> duplicate = other->AddComponent<Manager>();
  EXPECT_FALSE(duplicate);
  EXPECT_TRUE(other);
  EXPECT_EQ(Manager::created, 1);
  EXPECT_EQ(Manager::Instance(), existing);
}

TEST_F(SingletonTest, UISingletonLivesUnderUIFrameworkAndADuplicateLosesItsObject) {
  Panel* panel = Panel::GetInstance();
  ASSERT_NE(panel, nullptr);
  engine::GameObject* root = engine::GameObject::Find("UIFramework");
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(root->persistent());
  EXPECT_EQ(panel->gameObject()->parent(), root);
  EXPECT_EQ(Panel::GetInstance(), panel);
  EXPECT_EQ(Panel::inits, 1);

  engine::Ref<engine::GameObject> other = engine::GameObject::Create("Other");
  // The returned pointer is ignored on purpose, since the panel and its object are already gone
  // when the call returns.
  other->AddComponent<Panel>();
  EXPECT_FALSE(other);
  EXPECT_EQ(Panel::inits, 1);

  Panel::DestroyInstance();
  engine::FrameLoop::Step();
  Panel* again = Panel::GetInstance();
  EXPECT_NE(again, nullptr);
  // Destroying the instance does not bar a new one: the next request builds a second panel and
  // runs Init() again.
  EXPECT_EQ(Panel::inits, 2);
}
