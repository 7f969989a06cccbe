#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/RichText.h"
#include "platform/ui/ILayoutElement.h"

namespace engine {

class RectTransform;

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

// Base of the layout groups: places the active children (those without
// LayoutElement.ignoreLayout) inside the padding, and reports the size
// they need. Children are anchored to the top-left corner while laid out.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
 public:
  LayoutGroup();
  ~LayoutGroup() override;
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  float minWidth() const override { return totalMin_[0]; }
  float preferredWidth() const override { return totalPreferred_[0]; }
  float flexibleWidth() const override { return totalFlexible_[0]; }
  float minHeight() const override { return totalMin_[1]; }
  float preferredHeight() const override { return totalPreferred_[1]; }
  float flexibleHeight() const override { return totalFlexible_[1]; }
  void CalculateLayoutInputHorizontal() override;

  // Call after changing a field so the layout is rebuilt.
  void SetDirty();
  void OnEnable() override;
  void OnDisable() override;

  // Marks every group whose children changed since its last layout (added,
  // removed, shown, hidden, moved by code); run before the pending rebuilds.
  static void MarkChangedGroups();

 protected:
  const std::vector<RectTransform*>& rectChildren() const { return children_; }
  void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
  float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
  float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float GetAlignmentOnAxis(int axis) const;
  void SetChildAlongAxis(RectTransform* child, int axis, float pos);
  void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
  // Records what the last layout saw (call at the end of SetLayoutVertical).
  void RememberState();

 private:
  uint64_t Signature() const;
  std::vector<RectTransform*> children_;
  float totalMin_[2] = {0, 0}, totalPreferred_[2] = {0, 0}, totalFlexible_[2] = {0, 0};
  uint64_t signature_ = 0;
};

// Children in a row or a column.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childForceExpandWidth = true, childForceExpandHeight = true;
  bool childControlWidth = false, childControlHeight = false;
  bool reverseArrangement = false;

 protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand,
                     float& min, float& preferred, float& flexible) const;
};

}  // namespace engine
