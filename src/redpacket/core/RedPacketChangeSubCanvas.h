#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Canvas;
}

namespace quvi::cashRedPacket {

// Gives its sub-tree a canvas of its own, drawn 10 orders above the nearest
// canvas above it; the order is set once, at the end of the first frame.
class RedPacketChangeSubCanvas : public engine::Component {
 public:
  RedPacketChangeSubCanvas() { wantsUpdate_ = false; }
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::Canvas> Topcanvas;

  void Awake() override;
  void Start() override;
  void RefreshCanvas();
  // The nearest canvas among the ancestors (not this object's own).
  engine::Canvas* GetCanvas() const;
};

}  // namespace quvi::cashRedPacket
