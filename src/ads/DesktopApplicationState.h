#pragma once
#include <memory>
#include <mutex>
#include <thread>

#include "platform/android/AndroidValue.h"

namespace ads {

// Desktop stand-in of the Android class "cn.quvi.game.android.MyApplication":
// its static setStateListener(listener) keeps the app's listener, and when the
// window comes back (focus regained, or restored from minimised) the listener's
// onForeground() is called on a thread of its own, as the Android application
// does.
class DesktopApplicationState {
 public:
  static constexpr const char* kJavaClass = "cn.quvi.game.android.MyApplication";

  static DesktopApplicationState& Instance();
  // Registers the Java class with the plugin bridge (done at start-up).
  static void DefinePluginClass();
  ~DesktopApplicationState();

  void setStateListener(engine::AndroidValue::Proxy listener);
  bool hasListener();
  // Window events from the frame loop (main thread): focus lost or gained,
  // minimised or restored. Coming back from either sends one notice.
  void OnFocusChanged(bool focused);
  void OnPaused(bool paused);
  // Waits for the last notice thread (tests, shutdown).
  void WaitForNotice();

 private:
  void NotifyForeground();

  std::mutex mutex_;
  engine::AndroidValue::Proxy listener_;
  std::thread notice_;
  bool inBackground_ = false;
};

}  // namespace ads
