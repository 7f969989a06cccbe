/*
 * Draws a texture, or part of one, as a single quad over the rect. Field data sets only the colour
 * and raycastTarget; the texture and its UV rectangle come from code.
 */
#include "platform/ui/RawImage.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/UIFields.h"

namespace engine {

REGISTER_COMPONENT(RawImage);

void RawImage::DescribeFields(FieldTable<RawImage>& f) {
  using J = nlohmann::ordered_json;
  f.Setter("color", [](RawImage& i, const J& v) { i.SetColor(ui_fields::ColorValue(v)); })
      .Setter("raycastTarget", [](RawImage& i, const J& v) { i.SetRaycastTarget(v.get<bool>()); });
}

void RawImage::SetTexture(std::shared_ptr<Texture> t) {
  texture_ = std::move(t);
  SetVerticesDirty();
}

void RawImage::SetUvRect(const Rect& r) {
  uvRect_ = r;
  SetVerticesDirty();
}

void RawImage::OnPopulateMesh(UIMesh& mesh, const Rect& r) {
  // Without a texture, the base graphic's mesh is used.
  if (!texture_) {
    Graphic::OnPopulateMesh(mesh, r);
    return;
  }
  // A uvRect of {0.5, 0, 0.5, 1} runs u from 0.5 to 1, the right half.
  mesh.AddQuad(r.xMin(), r.yMin(), r.xMax(), r.yMax(), uvRect_.x, uvRect_.y, uvRect_.xMax(),
               uvRect_.yMax(), VertexColor());
}

}  // namespace engine
