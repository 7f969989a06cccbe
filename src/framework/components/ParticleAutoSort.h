#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Canvas;
}

namespace framework {

// Puts a particle effect on the layer of the window that holds it: a canvas of
// its own on the layer of the nearest canvas above, at its own sortingOrder.
class ParticleAutoSort : public engine::Component {
 public:
  int sortingOrder = 1;
  void OnEnable() override { RefreshSort(); }
  void RefreshSort();
  engine::Canvas* ownCanvas() const { return canvas_.get(); }

 private:
  engine::Ref<engine::Canvas> canvas_;
};

}  // namespace framework
