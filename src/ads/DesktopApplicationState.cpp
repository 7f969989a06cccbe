/*
 * Keeps the app's state listener and tells it when the window returns to the foreground. The
 * listener arrives through the plugin class defined at start-up; focus and pause events then drive
 * one background flag, and leaving that state starts a notice thread. The mutex guards the
 * listener only, since the flag and the thread handle belong to the main thread.
 */
#include "ads/DesktopApplicationState.h"

#include <exception>

#include "platform/android/AndroidJavaProxy.h"
#include "platform/android/AndroidPluginRegistry.h"
#include "platform/core/Log.h"

namespace ads {

namespace {

// Defines the Java class during static initialisation. The singleton is not touched yet, because
// the lambda asks for Instance only when the method is called.
const bool kRegistered = [] {
  DesktopApplicationState::DefinePluginClass();
  return true;
}();

}  // namespace

void DesktopApplicationState::DefinePluginClass() {
  engine::AndroidPluginRegistry::Define(kJavaClass)
      .StaticMethod("setStateListener", [](const engine::AndroidArgs& args) {
        args.Expect(1);
        Instance().setStateListener(args.Proxy(0));
        return engine::AndroidValue();
      });
}

DesktopApplicationState& DesktopApplicationState::Instance() {
  static DesktopApplicationState state;
  return state;
}

// Destroying a std::thread that is still joinable ends the program, so the last notice is joined
// first.
DesktopApplicationState::~DesktopApplicationState() { WaitForNotice(); }

void DesktopApplicationState::setStateListener(engine::AndroidValue::Proxy listener) {
  std::lock_guard<std::mutex> lock(mutex_);
  listener_ = std::move(listener);
}

bool DesktopApplicationState::hasListener() {
  std::lock_guard<std::mutex> lock(mutex_);
  return listener_ != nullptr;
}

void DesktopApplicationState::OnFocusChanged(bool focused) {
  if (!focused) {
    inBackground_ = true;
    return;
  }
  // Coming back may bring both a focus and a resume event. The first clears the flag and sends the
  // notice, the second stops here; a focus event at start-up, with nothing lost before, stops here
  // too.
  if (!inBackground_) return;
  inBackground_ = false;
  NotifyForeground();
}

void DesktopApplicationState::OnPaused(bool paused) { OnFocusChanged(!paused); }

void DesktopApplicationState::NotifyForeground() {
  engine::AndroidValue::Proxy listener;
  {
    // The lock covers only the copy. Holding it during the join below could deadlock if the
    // running notice calls setStateListener, which takes the same mutex.
    std::lock_guard<std::mutex> lock(mutex_);
    listener = listener_;
  }
  if (!listener) return;
  // Assigning to a joinable std::thread would end the program, so the previous notice must finish
  // first; the main thread blocks here for as long as it runs.
  WaitForNotice();
  notice_ = std::thread([listener] {
    try {
      listener->Invoke("onForeground", {});
    } catch (const std::exception& e) {
      engine::Debug::LogError(std::string("foreground notice failed: ") + e.what());
    }
  });
}

void DesktopApplicationState::WaitForNotice() {
  if (notice_.joinable()) notice_.join();
}

}  // namespace ads
