/*
 * Declares a layout group whose public settings drive its four overridden layout passes.
 */
#pragma once
#include "platform/core/Vector2.h"
#include "platform/ui/LayoutGroup.h"

namespace engine {

template <class T>
class FieldTable;

// Children in cells of one size, filling rows (or columns) from a corner.
class GridLayoutGroup : public LayoutGroup {
 public:
  // The order matters: SetLayoutVertical gets the side from the value modulo 2 and the top or
  // bottom from the value divided by 2.
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize{100, 100};
  Vector2 spacing;
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  // Used with the two fixed constraints; values below 1 count as 1.
  int constraintCount = 2;

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
  static void DescribeFields(FieldTable<GridLayoutGroup>& f);
};

}  // namespace engine
