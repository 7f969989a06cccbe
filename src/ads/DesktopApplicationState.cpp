#include "ads/DesktopApplicationState.h"

#include "ads/SplashApplicationStateListener.h"

namespace ads {

DesktopApplicationState& DesktopApplicationState::Instance() {
  static DesktopApplicationState state;
  return state;
}

DesktopApplicationState::~DesktopApplicationState() { WaitForNotice(); }

void DesktopApplicationState::setStateListener(std::shared_ptr<SplashApplicationStateListener> listener) {
  std::lock_guard<std::mutex> lock(mutex_);
  listener_ = std::move(listener);
}

void DesktopApplicationState::OnFocusChanged(bool focused) {
  if (!focused) {
    inBackground_ = true;
    return;
  }
  if (!inBackground_) return;
  inBackground_ = false;
  NotifyForeground();
}

void DesktopApplicationState::OnPaused(bool paused) { OnFocusChanged(!paused); }

void DesktopApplicationState::NotifyForeground() {
  std::shared_ptr<SplashApplicationStateListener> listener;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    listener = listener_;
  }
  if (!listener) return;
  WaitForNotice();
  notice_ = std::thread([listener] { listener->onForeground(); });
}

void DesktopApplicationState::WaitForNotice() {
  if (notice_.joinable()) notice_.join();
}

}  // namespace ads
