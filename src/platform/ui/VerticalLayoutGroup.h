/*
 * Stacks children by running the base class's passes per axis, 0 horizontal and 1 vertical, with
 * the vertical flag set.
 */
#pragma once
#include "platform/ui/LayoutGroup.h"

namespace engine {

template <class T>
class FieldTable;

// Children stacked top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
  }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
  void SetLayoutVertical() override {
    SetChildrenAlongAxis(1, true);
    // Comes after the placement, so the state is recorded with the children already laid out.
    RememberState();
  }
  static void DescribeFields(FieldTable<VerticalLayoutGroup>& f);
};

}  // namespace engine
