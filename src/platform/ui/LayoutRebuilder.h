#pragma once
#include <vector>

#include "platform/core/Ref.h"

namespace engine {

class RectTransform;

// Rebuilds layouts whose inputs changed, once per frame in the layout
// phase: widths bottom-up then top-down, then heights the same way, so a
// text's height can follow the width its group gave it.
class LayoutRebuilder {
 public:
  // Marks the layout this object belongs to (the topmost layout group in an
  // unbroken chain above it, or its own fitter).
  static void MarkLayoutForRebuild(RectTransform* rt);
  // Lays out now, for code that reads sizes right after changing texts.
  static void ForceRebuildLayoutImmediate(RectTransform* rt);
  static void ForceRebuild(RectTransform* rt) { ForceRebuildLayoutImmediate(rt); }
  // Runs the pending rebuilds (the layout phase).
  static void RebuildPending();
  static size_t pendingCount();
};

}  // namespace engine
