/*
 * Pins down how an event keeps and runs its handlers: in the order added, with duplicates kept,
 * and with equality deciding what a removal takes out. The tests add handlers as member functions,
 * free functions or lambdas, broadcast, and compare a shared log with the expected order. They
 * also cover changes to the list during a broadcast, subscription handles that outlive their
 * event, and handlers that throw.
 */
#include "framework/events/FEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using framework::FEvent;
using framework::FEventHandler;

namespace {

// Holds only a pointer to the log, so the vector must outlive every broadcast that reaches the
// listener.
struct Listener {
  std::vector<std::string>* log;
  std::string name;
  void OnValue(int v) { log->push_back(name + ":" + std::to_string(v)); }
  void OnText(const std::string& s) { log->push_back(name + ":" + s); }
  void OnPing() { log->push_back(name); }
};

// A free function carries no object, so its log is reached through this pointer, which must be set
// before FreePing runs.
std::vector<std::string>* g_log = nullptr;
void FreePing() { g_log->push_back("free"); }

}  // namespace

TEST(FEventTest, RunsInOrderAddedAndDuplicatesRunTwice) {
  std::vector<std::string> log;
  Listener a{&log, "a"}, b{&log, "b"};
  FEvent<int> ev;
  ev.AddEventHandler({&a, &Listener::OnValue});
  ev.AddEventHandler({&b, &Listener::OnValue});
  ev.AddEventHandler({&a, &Listener::OnValue});
  ev.BroadCastEvent(3);
  EXPECT_EQ(log, (std::vector<std::string>{"a:3", "b:3", "a:3"}));

  // One removal by an equal handler takes out every copy.
  ev.RemoveEventHandler({&a, &Listener::OnValue});
  log.clear();
  ev.BroadCastEvent(4);
  EXPECT_EQ(log, (std::vector<std::string>{"b:4"}));
  EXPECT_EQ(ev.HandlerCount(), 1u);
}

TEST(FEventTest, HandlerIdentityIsObjectAndFunction) {
  std::vector<std::string> log;
  g_log = &log;
  Listener a{&log, "a"}, b{&log, "b"};
  FEvent<> ev;
  ev.AddEventHandler({&a, &Listener::OnPing});
  ev.AddEventHandler({&b, &Listener::OnPing});
  ev.AddEventHandler(&FreePing);
  // Same function on another object, and an absent handler: only b's goes.
  ev.RemoveEventHandler({&b, &Listener::OnPing});
  ev.RemoveEventHandler({&a, &Listener::OnPing});
  ev.RemoveEventHandler({&a, &Listener::OnPing});
  ev.BroadCastEvent();
  EXPECT_EQ(log, (std::vector<std::string>{"free"}));
  ev.RemoveEventHandler(&FreePing);
  EXPECT_EQ(ev.HandlerCount(), 0u);

  // Owner plus callable type: the same lambda expression with the same owner is equal.
  int hits = 0;
  // Each call makes a new closure, but all share one type, so only the owner tells them apart.
  // Removing the handler made for a leaves the one for b, hence a single hit.
  auto make = [&](const void* owner) { return FEventHandler<>(owner, [&hits] { ++hits; }); };
  ev.AddEventHandler(make(&a));
  ev.AddEventHandler(make(&b));
  ev.RemoveEventHandler(make(&a));
  ev.BroadCastEvent();
  EXPECT_EQ(hits, 1);
}

TEST(FEventTest, BroadcastUsesListAsItStoodWhenItBegan) {
  std::vector<std::string> log;
  FEvent<> ev;
  Listener late{&log, "late"};
  // Declared before the subscription because the lambda reads it by reference. By the time a
  // broadcast runs the lambda, the handle has been assigned.
  std::unique_ptr<framework::IRelease> self;
  self = ev.Subscribe([&] {
    log.push_back("self");
    self->Release();                                  // removes itself mid-broadcast
    ev.AddEventHandler({&late, &Listener::OnPing});   // added mid-broadcast
  });
  Listener after{&log, "after"};
  ev.AddEventHandler({&after, &Listener::OnPing});

  ev.BroadCastEvent();
  // The removal must not make the running broadcast skip "after", and "late" has to wait for the
  // next one.
  EXPECT_EQ(log, (std::vector<std::string>{"self", "after"}));
  log.clear();
  ev.BroadCastEvent();
  EXPECT_EQ(log, (std::vector<std::string>{"after", "late"}));
}

TEST(FEventTest, ReleaseIsIdempotentAndSafeAfterEventIsGone) {
  int hits = 0;
  // Kept on the heap so that the test can destroy the event while a handle to it still exists.
  auto ev = std::make_unique<FEvent<std::string>>();
  auto handle = ev->Subscribe([&](const std::string&) { ++hits; });
  handle->Release();
  handle->Release();
  ev->BroadCastEvent("x");
  EXPECT_EQ(hits, 0);

  auto dangling = ev->Subscribe([&](const std::string&) { ++hits; });
  ev.reset();
  dangling->Release();  // the event is gone: nothing to do, no crash
}

TEST(FEventTest, FailingHandlerEndsBroadcastAndReachesCaller) {
  std::vector<std::string> log;
  Listener a{&log, "a"};
  FEvent<std::string, int> ev;
  ev.AddEventHandler([](const std::string&, int) { throw std::runtime_error("boom"); });
  ev.AddEventHandler(FEventHandler<std::string, int>(&a, [&](const std::string& s, int n) {
    log.push_back(s + std::to_string(n));
  }));
  // The exception passes through the broadcast uncaught and the second handler is never reached,
  // which is why the log stays empty.
  EXPECT_THROW(ev.BroadCastEvent("k", 1), std::runtime_error);
  EXPECT_TRUE(log.empty());
}

TEST(FEventTest, BroadcastWithoutHandlersDoesNothing) {
  FEvent<int, int, int, int> ev;
  ev.BroadCastEvent(1, 2, 3, 4);
  EXPECT_EQ(ev.HandlerCount(), 0u);
}
