/*
 * Resizes the object's own rect transform, one axis at a time, to the minimum or preferred size
 * that LayoutUtility reports for it. The two layout passes share Fit, and enabling or disabling
 * the component asks for a new layout through SetDirty.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFields.h"

namespace engine {

REGISTER_COMPONENT(ContentSizeFitter);

void ContentSizeFitter::DescribeFields(FieldTable<ContentSizeFitter>& f) {
  using J = nlohmann::ordered_json;
  f.Setter("horizontalFit", [](ContentSizeFitter& c, const J& v) {
     c.horizontalFit = ui_fields::Enum<FitMode>(v, {"Unconstrained", "MinSize", "PreferredSize"});
   }).Setter("verticalFit", [](ContentSizeFitter& c, const J& v) {
    c.verticalFit = ui_fields::Enum<FitMode>(v, {"Unconstrained", "MinSize", "PreferredSize"});
  });
}

void ContentSizeFitter::SetDirty() { LayoutRebuilder::MarkLayoutForRebuild(transform()); }

void ContentSizeFitter::Fit(int axis) {
  FitMode mode = axis == 0 ? horizontalFit : verticalFit;
  // An unconstrained axis keeps the size it has.
  if (mode == FitMode::Unconstrained) return;
  RectTransform* t = transform();
  // The size is read from the same transform that is resized below, so the fitter follows the
  // content of its own object, not that of its parent.
  float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(t, axis)
                                        : LayoutUtility::GetPreferredSize(t, axis);
  t->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal
                                         : RectTransform::Axis::Vertical,
                               size);
}

void ContentSizeFitter::SetLayoutHorizontal() { Fit(0); }
void ContentSizeFitter::SetLayoutVertical() { Fit(1); }

}  // namespace engine
