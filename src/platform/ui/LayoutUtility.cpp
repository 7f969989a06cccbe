/*
 * Combines what the ILayoutElement components of one object ask for into one number per axis. The
 * public functions pick the property for the axis and let Get choose among the enabled components.
 */
#include "platform/ui/LayoutUtility.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace engine::LayoutUtility {
namespace {

enum class Prop { MinW, PrefW, FlexW, MinH, PrefH, FlexH };

float Read(const ILayoutElement* e, Prop p) {
  switch (p) {
    case Prop::MinW: return e->minWidth();
    case Prop::PrefW: return e->preferredWidth();
    case Prop::FlexW: return e->flexibleWidth();
    case Prop::MinH: return e->minHeight();
    case Prop::PrefH: return e->preferredHeight();
    case Prop::FlexH: return e->flexibleHeight();
  }
  return -1;
}

// The highest-priority opinion; among equal priorities the largest value.
float Get(RectTransform* rt, Prop p, float fallback) {
  if (!rt) return fallback;
  float best = fallback;
  int bestPriority = -1 << 30;
  for (const auto& c : rt->gameObject()->components()) {
    if (!c->alive() || !c->enabled()) continue;
    auto* e = dynamic_cast<ILayoutElement*>(c.get());
    if (!e) continue;
    float v = Read(e, p);
    // A negative value means no opinion. It is skipped before priorities are compared, so a
    // priority 1 element returning -1 does not hide priority 0 elements returning 80 and 120, and
    // the result is 120.
    if (v < 0) continue;
    int pr = e->layoutPriority();
    if (pr > bestPriority) {
      bestPriority = pr;
      best = v;
    } else if (pr == bestPriority && v > best) {
      best = v;
    }
  }
  return best;
}

}  // namespace

float GetMinSize(RectTransform* rt, int axis) {
  return Get(rt, axis == 0 ? Prop::MinW : Prop::MinH, 0);
}

float GetPreferredSize(RectTransform* rt, int axis) {
  float min = GetMinSize(rt, axis);
  // The preferred size is never below the minimum: minimum 100 with preferred 60 gives 100.
  return std::max(min, Get(rt, axis == 0 ? Prop::PrefW : Prop::PrefH, 0));
}

float GetFlexibleSize(RectTransform* rt, int axis) {
  return Get(rt, axis == 0 ? Prop::FlexW : Prop::FlexH, 0);
}

// One enabled LayoutElement with the flag is enough. Unlike the size functions, this needs a
// non-null rt.
bool IgnoresLayout(RectTransform* rt) {
  for (auto* le : rt->gameObject()->GetComponents<LayoutElement>())
    if (le->enabled() && le->ignoreLayout) return true;
  return false;
}

}  // namespace engine::LayoutUtility
