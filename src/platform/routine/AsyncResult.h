#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/MainThreadQueue.h"
#include "platform/routine/Routine.h"

namespace engine {

// A result that arrives later through a callback (an HTTP reply, a plugin
// answer). Copies share one state. The producer calls Resolve on the main
// thread (workers post it through MainThreadQueue); consumers either register
// Then callbacks or co_await it from a routine, which resumes in the routine
// pass of the frame the value arrived in (at once when it is already there).
//
//   HttpResponse reply = co_await http.Post(url, body);
template <class T>
class AsyncResult {
 public:
  AsyncResult() : state_(std::make_shared<State>()) {}

  // Stores the value and runs the callbacks. A second Resolve is ignored.
  bool Resolve(T value) {
    if (state_->value) return false;
    state_->value.emplace(std::move(value));
    auto callbacks = std::move(state_->callbacks);
    state_->callbacks.clear();
    for (auto& cb : callbacks) cb(*state_->value);
    return true;
  }
  // For a worker thread: hands the value to the main thread, which resolves
  // it in its next queue drain.
  void ResolveOnMainThread(T value) const {
    MainThreadQueue::Post([r = *this, v = std::move(value)]() mutable { r.Resolve(std::move(v)); });
  }
  bool done() const { return state_->value.has_value(); }
  // Only valid when done().
  const T& value() const { return *state_->value; }

  // Runs fn with the value when it arrives (now, when it is already there).
  // A callback that touches an object should hold a Ref and check it.
  void Then(std::function<void(const T&)> fn) const {
    if (state_->value) fn(*state_->value);
    else state_->callbacks.push_back(std::move(fn));
  }

  bool await_ready() const { return done(); }
  void await_suspend(Routine::Handle h) const {
    h.promise().ready = [s = state_] { return s->value.has_value(); };
  }
  T await_resume() const { return *state_->value; }

 private:
  struct State {
    std::optional<T> value;
    std::vector<std::function<void(const T&)>> callbacks;
  };
  std::shared_ptr<State> state_;
};

}  // namespace engine
