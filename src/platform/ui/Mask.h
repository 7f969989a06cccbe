#pragma once
#include "platform/core/Component.h"

namespace engine {

template <class T>
class FieldTable;

// Clips the subtree to the rectangle of its graphic (the same clip as
// RectMask2D: the renderer has no stencil); showMaskGraphic false hides the
// graphic itself.
class Mask : public Component {
 public:
  Mask() { wantsUpdate_ = false; }
  bool showMaskGraphic = true;
  static void DescribeFields(FieldTable<Mask>& f);
};

}  // namespace engine
