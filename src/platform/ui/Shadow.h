#pragma once
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/render/Color.h"
#include "platform/ui/BaseMeshEffect.h"

namespace engine {

template <class T>
class FieldTable;

// Draws the graphic's mesh once more underneath, offset and in one colour.
class Shadow : public BaseMeshEffect {
 public:
  Color effectColor{0, 0, 0, 0.35f};
  // In layout units; y up, so (2, -2) falls down and to the right.
  Vector2 effectDistance{2, -2};
  bool useGraphicAlpha = true;

  void ModifyMesh(UIMesh& mesh, const Rect& rect) override;
  static void DescribeFields(FieldTable<Shadow>& f);

 protected:
  // Adds one copy of the last `count` vertices (and their triangles) behind the rest.
  void AddCopy(UIMesh& mesh, size_t count, size_t indexCount, Vector2 offset);
  std::vector<UIVertex> scratchV_;
  std::vector<int> scratchI_;
};

}  // namespace engine
