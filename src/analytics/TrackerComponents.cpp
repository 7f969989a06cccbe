/*
 * Passes engine callbacks and native messages on to the hub and the batch tracker. Each call goes
 * through Safely, which logs a standard exception with the name of the step and returns normally,
 * so the components hold no logic or state of their own beyond a reference to their target. Hub
 * and tracker must outlive them.
 */
#include "analytics/TrackerComponents.h"

#include "analytics/DataTrackingManager.h"
#include "analytics/QuviDataTracker.h"
#include "platform/core/Log.h"

namespace analytics {
namespace {

// Engine moments never let an analytics failure reach the frame loop.
template <typename F>
void Safely(const char* what, F&& step) {
  try {
    step();
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string(what) + ": " + e.what());
  }
}

}  // namespace

void DataTrackingManagerComponent::Awake() {
  // The handler keeps this and reads hub_ when a message arrives, so the component must live as
  // long as messages can reach it. Errors from the hub are caught inside, so the sender sees none.
  RegisterMessage("NativeTrackEvent", [this](const std::string& json) {
    Safely("NativeTrackEvent", [&] { hub_.NativeTrackEvent(json); });
  });
  RegisterMessage("IOSNativeTrackEvent", [this](const std::string& json) {
    Safely("IOSNativeTrackEvent", [&] { hub_.IOSNativeTrackEvent(json); });
  });
}

void DataTrackingManagerComponent::Start() { Safely("DataTrackingManager Start", [&] { hub_.Start(); }); }
void DataTrackingManagerComponent::OnApplicationFocus(bool hasFocus) {
  Safely("DataTrackingManager focus", [&] { hub_.OnApplicationFocus(hasFocus); });
}
void DataTrackingManagerComponent::OnDestroy() {
  Safely("DataTrackingManager destroy", [&] { hub_.OnDestroy(); });
}

void QuviDataTrackerComponent::Update() { Safely("QuviDataTracker Update", [&] { tracker_.Update(); }); }
void QuviDataTrackerComponent::FixedUpdate() {
  Safely("QuviDataTracker FixedUpdate", [&] { tracker_.FixedUpdate(); });
}
void QuviDataTrackerComponent::OnApplicationFocus(bool hasFocus) {
  Safely("QuviDataTracker focus", [&] { tracker_.OnApplicationFocus(hasFocus); });
}

}  // namespace analytics
