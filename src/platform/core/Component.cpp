/*
 * Runs a component's enabled state, routines, delayed calls and messages. RefreshEnabledState
 * compares what the flags and the object call for with onEnabled_, and calls OnEnable or OnDisable
 * when they differ. Invoke and InvokeRepeating are routines in the shared RoutineScheduler,
 * started with a flag by which CancelInvoke and IsInvoking tell them from those of StartCoroutine.
 */
#include "platform/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/ui/RectTransform.h"

namespace engine {

Component::~Component() = default;

RectTransform* Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  RefreshEnabledState();
}

void Component::RefreshEnabledState() {
  bool should = awoken_ && enabled_ && !destroyed_ && gameObject_->activeInHierarchy();
  // Without a change nothing is called, which keeps OnEnable and OnDisable in pairs.
  if (should == onEnabled_) return;
  // Set before the callback, so a callback that changes the state again is compared with the new
  // value.
  onEnabled_ = should;
  if (should) {
    // Start is left to the scene's queue; once started_ is set, later enables no longer add to it.
    if (!started_) Scene::Current().pendingStart_.emplace_back(this);
    Scene::Call(this, &Component::OnEnable, "OnEnable");
  } else {
    // Comes first, so the routines are already stopped when OnDisable runs.
    RoutineScheduler::Instance().StopAll(this);
    Scene::Call(this, &Component::OnDisable, "OnDisable");
  }
}

// From Awake on, as long as the component is (about to be) enabled.
bool Component::CanRunRoutines() const {
  // Reads the flags and not onEnabled_, which is still false during Awake.
  return awoken_ && enabled_ && !destroyed_ && gameObject_->activeInHierarchy();
}

Coroutine Component::StartCoroutine(Routine routine) {
  if (!CanRunRoutines()) {
    Debug::LogWarning("routine not started: " + typeName() + " on " + name() + " is not enabled");
    return {};
  }
  return Coroutine(RoutineScheduler::Instance().Start(this, std::move(routine)));
}

void Component::StopCoroutine(const Coroutine& routine) {
  RoutineScheduler::Instance().Stop(routine.id());
}

void Component::StopAllCoroutines() { RoutineScheduler::Instance().StopAll(this); }

namespace {

// A std::exception is logged and ends here, so InvokeEvery goes on to its next call.
void CallLogged(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Debug::LogException(e, "Invoke");
  }
}

// fn is taken by value because the coroutine outlives the call that made it; a reference would
// dangle after the first wait.
Routine InvokeAfter(std::function<void()> fn, double seconds) {
  co_await WaitForSeconds(seconds);
  CallLogged(fn);
}

Routine InvokeEvery(std::function<void()> fn, double delay, double rate) {
  // Keeps to the schedule start + delay + k * rate instead of drifting by
  // each frame's overshoot.
  double due = Time::time() + delay;
  co_await WaitForGameTime(due);
  for (;;) {
    CallLogged(fn);
    // Started at time 10 with delay 1 and rate 0.5, calls fall due at 11, 11.5 and 12, however
    // late each frame comes.
    due += rate;
    co_await WaitForGameTime(due);
  }
}

}  // namespace

void Component::Invoke(std::function<void()> fn, float seconds) {
  if (!CanRunRoutines()) {
    Debug::LogWarning("Invoke ignored: " + typeName() + " on " + name() + " is not enabled");
    return;
  }
  RoutineScheduler::Instance().Start(this, InvokeAfter(std::move(fn), seconds), true);
}

void Component::InvokeRepeating(std::function<void()> fn, float delay, float rate) {
  // A rate of zero or less would never move the due time forward in InvokeEvery, so it falls back
  // to a single call.
  if (rate <= 0.f) {
    Debug::LogWarning("InvokeRepeating with a rate of " + std::to_string(rate) +
                      " runs once instead");
    return Invoke(std::move(fn), delay);
  }
  if (!CanRunRoutines()) {
    Debug::LogWarning("InvokeRepeating ignored: " + typeName() + " on " + name() +
                      " is not enabled");
    return;
  }
  RoutineScheduler::Instance().Start(this, InvokeEvery(std::move(fn), delay, rate), true);
}

void Component::CancelInvoke() { RoutineScheduler::Instance().StopAll(this, true); }

bool Component::IsInvoking() const { return RoutineScheduler::Instance().CountOf(this, true) > 0; }

void Component::RegisterMessage(std::string method, MessageHandler handler) {
  // Each name has one handler; registering it again replaces the old one.
  for (auto& [name, fn] : messages_)
    if (name == method) {
      fn = std::move(handler);
      return;
    }
  messages_.emplace_back(std::move(method), std::move(handler));
}

bool Component::ReceiveMessage(std::string_view method, const std::string& text) {
  for (auto& [name, fn] : messages_)
    if (name == method) {
      MessageHandler handler = fn;  // the handler may re-register
      try {
        handler(text);
      } catch (const std::exception& e) {
        Debug::LogException(e, typeName() + " message " + name);
      }
      // True means a handler was found, even if it threw.
      return true;
    }
  return false;
}

std::string Component::typeName() const {
  // Component is polymorphic, so typeid gives the derived type of the object.
  const char* mangled = typeid(*this).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string out = status == 0 && demangled ? demangled : mangled;
  // __cxa_demangle allocates with malloc; free also accepts the null of a failed call, where the
  // mangled name is used.
  std::free(demangled);
  // "engine::Foo" becomes "Foo"; names from other namespaces stay whole.
  if (out.rfind("engine::", 0) == 0) out.erase(0, 8);
  return out;
}

}  // namespace engine
