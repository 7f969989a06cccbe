/*
 * Measures the children of a layout group and then places them in a row or column.
 * CalculateLayoutInputHorizontal collects the children, CalcAlongAxis stores the totals of one
 * axis, and SetChildrenAlongAxis reads those totals, so measuring an axis has to come before
 * placing on it. Enabled groups also sit in a shared list, which MarkChangedGroups scans for
 * groups whose signature no longer matches the remembered one.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {
std::vector<LayoutGroup*>& Groups() {
  static std::vector<LayoutGroup*> g;
  return g;
}
}  // namespace

LayoutGroup::LayoutGroup() { wantsUpdate_ = false; }

// Covers a group destroyed without OnDisable; erasing an absent pointer does nothing.
LayoutGroup::~LayoutGroup() { std::erase(Groups(), this); }

void LayoutGroup::OnEnable() {
  Groups().push_back(this);
  SetDirty();
}

void LayoutGroup::OnDisable() {
  std::erase(Groups(), this);
  SetDirty();
}

void LayoutGroup::SetDirty() { LayoutRebuilder::MarkLayoutForRebuild(transform()); }

uint64_t LayoutGroup::Signature() const {
  RectTransform* t = transform();
  uint64_t h = t->version() * 1000003u + uint64_t(t->childCount());
  // Order counts: child versions 3 and 5 add 7 * 31 + 11 = 228, but swapped 348. An active child's
  // term is odd, so it never equals the 0 of an inactive one.
  for (RectTransform* c : t->children())
    h = h * 31u + (c->gameObject()->activeSelf() ? c->version() * 2 + 1 : 0);
  return h;
}

// Until this stores the new signature, MarkChangedGroups keeps marking the group.
void LayoutGroup::RememberState() { signature_ = Signature(); }

// Marking must not enable or disable a group, since that would change the list during the loop.
void LayoutGroup::MarkChangedGroups() {
  for (LayoutGroup* g : Groups())
    if (g->alive() && g->gameObject()->activeInHierarchy() && g->Signature() != g->signature_)
      g->SetDirty();
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
  children_.clear();
  for (RectTransform* c : transform()->children()) {
    if (!c->gameObject()->activeSelf() || LayoutUtility::IgnoresLayout(c)) continue;
    children_.push_back(c);
  }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  totalMin_[axis] = min;
  totalPreferred_[axis] = preferred;
  totalFlexible_[axis] = flexible;
}

// Takes the nine alignments as a 3 by 3 grid: 5 is column 2 and row 1, so 1 across and 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  int a = int(childAlignment);
  return axis == 0 ? float(a % 3) * 0.5f : float(a / 3) * 0.5f;
}

// In a width of 300 with padding 10 and 10, a need of 100 leaves a surplus of 180, so centred
// content starts at 10 + 90 = 100. A negative surplus moves centred content out past the start.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
  float available = axis == 0 ? transform()->rect().width : transform()->rect().height;
  float surplus = available - required;
  return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
  SetChildAlongAxis(child, axis, pos, axis == 0 ? child->sizeDelta().x : child->sizeDelta().y);
}

// Pins the child to the left or top edge of its parent, so pos counts from there. The position is
// that of the pivot: pos 10, size 40 and pivot 0.5 give x 30, or y -30. The other axis keeps its
// values.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
  Vector2 amin = child->anchorMin(), amax = child->anchorMax(), sd = child->sizeDelta();
  Vector2 ap = child->anchoredPosition(), pv = child->pivot();
  if (axis == 0) {
    amin.x = amax.x = 0;
    sd.x = size;
    ap.x = pos + size * pv.x;
  } else {
    amin.y = amax.y = 1;
    sd.y = size;
    ap.y = -(pos + size * (1 - pv.y));
  }
  child->SetAnchors(amin, amax);
  child->SetSizeDelta(sd);
  child->SetAnchoredPosition(ap);
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis,
                                                    bool controlSize, bool forceExpand,
                                                    float& min, float& preferred,
                                                    float& flexible) const {
  if (!controlSize) {
    min = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
    preferred = min;
    flexible = 0;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  // Applies to uncontrolled children too: they get a share of the space but are only moved within
  // it.
  if (forceExpand) flexible = std::max(flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  float pad = axis == 0 ? padding.horizontal() : padding.vertical();
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float totalMin = pad, totalPref = pad, totalFlex = 0;
  // True for the axis across the row or column, where the largest child counts instead of the sum.
  bool other = isVertical != (axis == 1);
  const auto& kids = rectChildren();
  for (RectTransform* c : kids) {
    float mn, pr, fl;
    GetChildSizes(c, axis, control, expand, mn, pr, fl);
    if (other) {
      totalMin = std::max(mn + pad, totalMin);
      totalPref = std::max(pr + pad, totalPref);
      totalFlex = std::max(fl, totalFlex);
    } else {
      totalMin += mn + spacing;
      totalPref += pr + spacing;
      totalFlex += fl;
    }
  }
  if (!other && !kids.empty()) {
    // Spacing was added once per child, one too many: three children 50 wide, spacing 10 and
    // padding 20 come to 200, then 190.
    totalMin -= spacing;
    totalPref -= spacing;
  }
  totalPref = std::max(totalMin, totalPref);
  SetLayoutInputForAxis(totalMin, totalPref, totalFlex, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  Rect r = transform()->rect();
  float size = axis == 0 ? r.width : r.height;
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float align = GetAlignmentOnAxis(axis);
  bool other = isVertical != (axis == 1);
  const auto& kids = rectChildren();
  int n = int(kids.size());
  if (other) {
    float inner = size - (axis == 0 ? padding.horizontal() : padding.vertical());
    for (RectTransform* c : kids) {
      float mn, pr, fl;
      GetChildSizes(c, axis, control, expand, mn, pr, fl);
      // An inner size of 180 with mn 20 and pr 50 gives 50 without flexibility and 180 with it.
      float required = std::clamp(inner, mn, fl > 0 ? size : pr);
      float start = GetStartOffset(axis, required);
      if (control) {
        SetChildAlongAxis(c, axis, start, required);
      } else {
        float cur = axis == 0 ? c->sizeDelta().x : c->sizeDelta().y;
        SetChildAlongAxis(c, axis, start + (required - cur) * align);
      }
    }
    return;
  }
  float pos = axis == 0 ? padding.left : padding.top;
  float flexMul = 0;
  float surplus = size - GetTotalPreferredSize(axis);
  if (surplus > 0) {
    // Without flexible children the spare room goes to alignment. Padding is taken off because
    // GetStartOffset adds it again.
    if (GetTotalFlexibleSize(axis) == 0)
      pos = GetStartOffset(axis, GetTotalPreferredSize(axis) -
                                     (axis == 0 ? padding.horizontal() : padding.vertical()));
    else if (GetTotalFlexibleSize(axis) > 0)
      flexMul = surplus / GetTotalFlexibleSize(axis);
  }
  float lerp = 0;
  // Between minimum and preferred the children all grow by the same fraction: totals 100 and 200
  // in a size of 150 give 0.5. Equal totals would divide by zero.
  if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
    lerp = std::clamp((size - GetTotalMinSize(axis)) /
                          (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
                      0.f, 1.f);
  for (int k = 0; k < n; ++k) {
    RectTransform* c = kids[size_t(reverseArrangement ? n - 1 - k : k)];
    float mn, pr, fl;
    GetChildSizes(c, axis, control, expand, mn, pr, fl);
    float childSize = mn + (pr - mn) * lerp + fl * flexMul;
    if (control) {
      SetChildAlongAxis(c, axis, pos, childSize);
    } else {
      // The child keeps its size and is aligned in its slot; pos then advances by the slot, not by
      // the child.
      float cur = axis == 0 ? c->sizeDelta().x : c->sizeDelta().y;
      SetChildAlongAxis(c, axis, pos + (childSize - cur) * align);
    }
    pos += childSize + spacing;
  }
}

}  // namespace engine
