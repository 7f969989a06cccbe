#pragma once
#include "platform/core/Component.h"

namespace analytics {

class DataTrackingManager;
class QuviDataTracker;

// Carries the hub's engine moments: the enter event on its first frame, the
// base events on focus changes and the end of TalkingData's tracking. It also
// answers the native side's messages "NativeTrackEvent" and "IOSNativeTrackEvent".
class DataTrackingManagerComponent : public engine::Component {
 public:
  explicit DataTrackingManagerComponent(DataTrackingManager& hub) : hub_(hub) {}
  void Awake() override;
  void Start() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnDestroy() override;

 private:
  DataTrackingManager& hub_;
};

// Carries the batch tracker's moments: sampling each frame, the flush timer
// on fixed steps, the flush on focus loss.
class QuviDataTrackerComponent : public engine::Component {
 public:
  explicit QuviDataTrackerComponent(QuviDataTracker& tracker) : tracker_(tracker) {}
  void Update() override;
  void FixedUpdate() override;
  void OnApplicationFocus(bool hasFocus) override;

 private:
  QuviDataTracker& tracker_;
};

}  // namespace analytics
