#pragma once
#include "platform/core/Component.h"

namespace framework {

// Sets the app's target frame rate to 60 at creation.
class FPS : public engine::Component {
 public:
  static constexpr int kTargetFrameRate = 60;
  float m_updateTime = 0.05f;
  void Awake() override;
  // The target the frame loop should keep.
  static int targetFrameRate();
};

}  // namespace framework
