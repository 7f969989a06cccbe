#pragma once
#include "platform/core/Component.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UIMesh.h"

namespace engine {

// A component that changes the mesh of the graphic on its object after the
// graphic filled it (shadows, outlines).
class BaseMeshEffect : public Component {
 public:
  BaseMeshEffect() { wantsUpdate_ = false; }
  virtual void ModifyMesh(UIMesh& mesh, const Rect& rect) = 0;
  void OnEnable() override { MarkGraphicDirty(); }
  void OnDisable() override { MarkGraphicDirty(); }

 protected:
  void MarkGraphicDirty();
};

}  // namespace engine
