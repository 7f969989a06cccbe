#pragma once
#include "platform/core/Component.h"

namespace engine {

template <class T>
class FieldTable;

// Clips everything below to this rectangle (its screen bounds), for scroll
// views; pointer events outside it do not reach what it hides.
class RectMask2D : public Component {
 public:
  RectMask2D() { wantsUpdate_ = false; }
  static void DescribeFields(FieldTable<RectMask2D>& f) {}
};

}  // namespace engine
