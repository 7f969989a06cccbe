#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Text;
}

namespace framework {

// Shows "FPS：" and the frame rate on its text, refreshed every updateInterval
// seconds of real time.
class FpsDisplay : public engine::Component {
 public:
  float updateInterval = 0.5f;
  engine::Ref<engine::Text> text;

  void Start() override;
  void Update() override;
  float fps() const { return fps_; }

 private:
  double lastInterval = 0;
  int frames = 0;
  float fps_ = 0;
};

}  // namespace framework
