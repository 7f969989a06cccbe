#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "platform/core/Time.h"

namespace engine {

struct RoutineTask;

// A resumable routine: a function returning Routine that uses co_await. It
// does nothing until a component starts it (Component::StartCoroutine) or
// another routine awaits it, which runs it inside the awaiting one like a
// call (an exception it throws comes out of the co_await).
class Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    // The wait it is suspended on; empty when it may run.
    std::function<bool()> ready;
    std::exception_ptr exception;       // thrown out of this routine
    std::exception_ptr childException;  // thrown out of a routine it awaited
    RoutineTask* task = nullptr;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool valid() const { return bool(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

  struct NestedAwaiter {
    Handle child;
    Handle parent;
    bool await_ready() const noexcept { return !child; }
    void await_suspend(Handle awaiting);
    void await_resume();
  };
  NestedAwaiter operator co_await() && { return NestedAwaiter{Release(), {}}; }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// Handle to a started routine. Awaiting it waits until that routine finished
// or was stopped.
class Coroutine {
 public:
  Coroutine() = default;
  explicit Coroutine(uint64_t id) : id_(id) {}
  uint64_t id() const { return id_; }
  bool running() const;
  explicit operator bool() const { return id_ != 0; }

  bool await_ready() const { return !running(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const {}

 private:
  uint64_t id_ = 0;
};

// Waits: a routine that awaits one resumes in the routine pass of a later
// frame, never the one it suspended in, once the condition holds.

// Resumes in the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Resumes once seconds of game time (Time::time, scaled) have passed.
class WaitForSeconds {
 public:
  explicit WaitForSeconds(double seconds) : seconds_(seconds) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}

 private:
  double seconds_;
};

// Resumes once Time::time reaches an absolute game time.
class WaitForGameTime {
 public:
  explicit WaitForGameTime(double time) : time_(time) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}

 private:
  double time_;
};

// Resumes once seconds of real time have passed, whatever the time scale.
class WaitForSecondsRealtime {
 public:
  explicit WaitForSecondsRealtime(double seconds) : seconds_(seconds) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}

 private:
  double seconds_;
};

// Resumes in the first later frame where the predicate holds.
class WaitUntil {
 public:
  explicit WaitUntil(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}

 private:
  std::function<bool()> predicate_;
};

// Resumes in the first later frame where the predicate no longer holds.
class WaitWhile {
 public:
  explicit WaitWhile(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}

 private:
  std::function<bool()> predicate_;
};

}  // namespace engine
