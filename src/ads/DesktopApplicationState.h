#pragma once
#include <memory>
#include <mutex>
#include <thread>

namespace ads {

class SplashApplicationStateListener;

// Desktop stand-in of the Android application's foreground notice: when the
// window comes back (focus regained, or restored from minimised), the notice is
// delivered on a thread of its own, as the Android application does.
class DesktopApplicationState {
 public:
  static DesktopApplicationState& Instance();
  ~DesktopApplicationState();

  void setStateListener(std::shared_ptr<SplashApplicationStateListener> listener);
  // Window events from the frame loop (main thread): focus lost or gained,
  // minimised or restored. Coming back from either sends one notice.
  void OnFocusChanged(bool focused);
  void OnPaused(bool paused);
  // Waits for the last notice thread (tests, shutdown).
  void WaitForNotice();

 private:
  void NotifyForeground();

  std::mutex mutex_;
  std::shared_ptr<SplashApplicationStateListener> listener_;
  std::thread notice_;
  bool inBackground_ = false;
};

}  // namespace ads
