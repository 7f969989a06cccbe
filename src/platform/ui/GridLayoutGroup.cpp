/*
 * Lays out children in a grid of equal cells. The two CalculateLayoutInput methods report how much
 * room the grid needs, and the two SetLayout methods apply the result. The horizontal steps must
 * come before the vertical ones, because a flexible grid derives its row count from the width the
 * rectangle has by then. Children are sized in SetLayoutHorizontal but placed in
 * SetLayoutVertical, where both dimensions of the rectangle are read.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFields.h"

namespace engine {

REGISTER_COMPONENT(GridLayoutGroup);

void GridLayoutGroup::DescribeFields(FieldTable<GridLayoutGroup>& f) {
  using J = nlohmann::ordered_json;
  f.Setter("padding", [](GridLayoutGroup& g, const J& v) {
     // A single number sets the same padding on four sides.
     if (v.is_number()) {
       float p = v.get<float>();
       g.padding = {p, p, p, p};
     } else if (v.is_array() && v.size() == 4) {
       g.padding = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
     } else {
       throw std::runtime_error("expected [left, right, top, bottom]");
     }
   })
      .Setter("childAlignment", [](GridLayoutGroup& g, const J& v) {
        g.childAlignment = ui_fields::Enum<TextAnchor>(
            v, {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"});
      })
      .Setter("cellSize", [](GridLayoutGroup& g, const J& v) { g.cellSize = ui_fields::Vec2(v); })
      .Setter("spacing", [](GridLayoutGroup& g, const J& v) { g.spacing = ui_fields::Vec2(v); })
      .Setter("startCorner", [](GridLayoutGroup& g, const J& v) {
        g.startCorner = ui_fields::Enum<Corner>(v, {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"});
      })
      .Setter("startAxis", [](GridLayoutGroup& g, const J& v) {
        g.startAxis = ui_fields::Enum<Axis>(v, {"Horizontal", "Vertical"});
      })
      .Setter("constraint", [](GridLayoutGroup& g, const J& v) {
        g.constraint = ui_fields::Enum<Constraint>(v, {"Flexible", "FixedColumnCount", "FixedRowCount"});
      })
      .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  int n = int(rectChildren().size());
  int minCols = 0, prefCols = 0;
  // A count of zero or less acts as 1, which also keeps the divisions below valid.
  int cc = std::max(1, constraintCount);
  if (constraint == Constraint::FixedColumnCount) {
    minCols = prefCols = cc;
  } else if (constraint == Constraint::FixedRowCount) {
    // Rounds up to whole columns: 7 children in 3 rows need 3. The small subtraction keeps an
    // exact quotient such as 6 / 3 from being pushed up by float error.
    minCols = prefCols = int(std::ceil(float(n) / float(cc) - 0.001f));
  } else {
    minCols = 1;
    // Aims at a roughly square grid: 10 children prefer 4 columns, though one is enough as a
    // minimum.
    prefCols = int(std::ceil(std::sqrt(float(n))));
  }
  // Each column counts one spacing, so the last one is taken off again: 3 columns of 100 with
  // spacing 10 need 330 - 10 = 320 plus padding.
  SetLayoutInputForAxis(padding.horizontal() + (cellSize.x + spacing.x) * float(minCols) - spacing.x,
                        padding.horizontal() + (cellSize.x + spacing.x) * float(prefCols) - spacing.x,
                        -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  int n = int(rectChildren().size());
  int cc = std::max(1, constraintCount);
  int minRows = 0;
  if (constraint == Constraint::FixedColumnCount) {
    minRows = int(std::ceil(float(n) / float(cc) - 0.001f));
  } else if (constraint == Constraint::FixedRowCount) {
    minRows = cc;
  } else {
    float width = transform()->rect().width;
    // Adding one spacing makes up for the last column having none after it. Width 350 without
    // padding, cells of 100 and spacing 10 give 360 / 110, so 3 columns, and 10 children then need
    // 4 rows.
    int cols = std::max(1, int(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                          (cellSize.x + spacing.x))));
    minRows = int(std::ceil(float(n) / float(cols)));
  }
  float space = padding.vertical() + (cellSize.y + spacing.y) * float(minRows) - spacing.y;
  SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
  for (RectTransform* c : rectChildren()) {
    // Both anchors go to one point, so the size does not stretch with the parent.
    c->SetAnchors({0, 1}, {0, 1});
    c->SetSizeDelta(cellSize);
  }
}

void GridLayoutGroup::SetLayoutVertical() {
  const auto& kids = rectChildren();
  int n = int(kids.size());
  Rect r = transform()->rect();
  int cx = 1, cy = 1;
  int cc = std::max(1, constraintCount);
  if (constraint == Constraint::FixedColumnCount) {
    cx = cc;
    // A partly filled last row counts as a row: 7 children in 3 columns give 2 + 1 = 3. If they
    // fit in one row, cy stays 1.
    if (n > cx) cy = n / cx + (n % cx > 0 ? 1 : 0);
  } else if (constraint == Constraint::FixedRowCount) {
    cy = cc;
    if (n > cy) cx = n / cy + (n % cy > 0 ? 1 : 0);
  } else {
    // A step of zero or less cannot be divided by, so the count becomes unbounded here and is cut
    // to the number of children below.
    cx = cellSize.x + spacing.x <= 0
             ? INT_MAX
             : std::max(1, int(std::floor((r.width - padding.horizontal() + spacing.x + 0.001f) /
                                          (cellSize.x + spacing.x))));
    cy = cellSize.y + spacing.y <= 0
             ? INT_MAX
             : std::max(1, int(std::floor((r.height - padding.vertical() + spacing.y + 0.001f) /
                                          (cellSize.y + spacing.y))));
  }
  // Relies on the order of Corner: odd values are on the right, and values from 2 up are at the
  // bottom.
  int cornerX = int(startCorner) % 2, cornerY = int(startCorner) / 2;
  int perMain, ax, ay;
  if (startAxis == Axis::Horizontal) {
    perMain = cx;
    // perMain is where a line wraps, while ax and ay count the cells in use. With room for 5
    // columns but only 3 children, ax is 3, so alignment works on the filled block and not on
    // empty cells.
    ax = std::clamp(cx, 1, std::max(1, n));
    ay = std::clamp(cy, 1, std::max(1, int(std::ceil(float(n) / float(perMain)))));
  } else {
    perMain = cy;
    ay = std::clamp(cy, 1, std::max(1, n));
    ax = std::clamp(cx, 1, std::max(1, int(std::ceil(float(n) / float(perMain)))));
  }
  float reqX = float(ax) * cellSize.x + float(ax - 1) * spacing.x;
  float reqY = float(ay) * cellSize.y + float(ay - 1) * spacing.y;
  float sx = GetStartOffset(0, reqX), sy = GetStartOffset(1, reqY);
  for (int i = 0; i < n; ++i) {
    int px, py;
    if (startAxis == Axis::Horizontal) {
      // With 3 cells to a line, child 5 lands in column 2, row 1; with the vertical start axis it
      // lands in column 1, row 2.
      px = i % perMain;
      py = i / perMain;
    } else {
      px = i / perMain;
      py = i % perMain;
    }
    // Mirrors within the used block: with ax 3, column 0 becomes column 2.
    if (cornerX == 1) px = ax - 1 - px;
    if (cornerY == 1) py = ay - 1 - py;
    SetChildAlongAxis(kids[size_t(i)], 0, sx + (cellSize.x + spacing.x) * float(px), cellSize.x);
    SetChildAlongAxis(kids[size_t(i)], 1, sy + (cellSize.y + spacing.y) * float(py), cellSize.y);
  }
  RememberState();
}

}  // namespace engine
