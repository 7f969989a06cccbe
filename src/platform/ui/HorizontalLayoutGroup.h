/*
 * Maps the four layout passes onto the base class helpers, passing axis 0 in the horizontal passes
 * and axis 1 in the vertical ones.
 */
#pragma once
#include "platform/ui/LayoutGroup.h"

namespace engine {

template <class T>
class FieldTable;

// Children side by side, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
  }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
  void SetLayoutVertical() override {
    SetChildrenAlongAxis(1, false);
    // Comes last, after the children are set on both axes.
    RememberState();
  }
  static void DescribeFields(FieldTable<HorizontalLayoutGroup>& f);
};

}  // namespace engine
