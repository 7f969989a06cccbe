#pragma once
#include "platform/ui/Shadow.h"

namespace engine {

template <class T>
class FieldTable;

// Four shadows, one to each diagonal, making a border around text or a shape.
class Outline : public Shadow {
 public:
  Outline() { effectColor = {0, 0, 0, 0.5f}; effectDistance = {2, -2}; }
  void ModifyMesh(UIMesh& mesh, const Rect& rect) override;
  static void DescribeFields(FieldTable<Outline>& f);
};

}  // namespace engine
