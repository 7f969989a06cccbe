#pragma once

namespace engine {

class RectTransform;

// Sizes an object asks for, combined over its ILayoutElement components.
namespace LayoutUtility {
// axis 0: width, 1: height.
float GetMinSize(RectTransform* rt, int axis);
float GetPreferredSize(RectTransform* rt, int axis);
float GetFlexibleSize(RectTransform* rt, int axis);
// True when a LayoutElement on the object asks to be left out of layouts.
bool IgnoresLayout(RectTransform* rt);
}  // namespace LayoutUtility

}  // namespace engine
