#pragma once
#include "platform/core/Ref.h"
#include "platform/ui/BaseMeshEffect.h"

namespace engine {
class Image;
template <class T>
class FieldTable;
}

namespace quvi::cashRedPacket {

// Redraws the image on its object as a disc, a clockwise pie slice from the
// right (fillPercent below 1), or a lower half-disc topped by a square
// (IsTopRect). The circle follows the rectangle's width.
class RedPacketCircleImage : public engine::BaseMeshEffect {
 public:
  float fillPercent = 1;
  int segements = 30;
  bool IsTopRect = false;
  engine::Ref<engine::Image> image;
  float uvCenterX = 0, uvCenterY = 0, uvScaleX = 0, uvScaleY = 0;
  float vertexCenterX = 0, vertexCenterY = 0;

  void Awake() override;
  void ModifyMesh(engine::UIMesh& mesh, const engine::Rect& rect) override;
  static void DescribeFields(engine::FieldTable<RedPacketCircleImage>& f);
};

}  // namespace quvi::cashRedPacket
