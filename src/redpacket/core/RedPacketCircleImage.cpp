/*
 * Replaces an image's mesh with a fan of triangles around the rectangle's centre: a disc, part of
 * one, or, with IsTopRect, a half disc under a rectangular top. ModifyMesh works out the centre
 * offset and texture scale from the rectangle, pivot and sprite, adds the centre as vertex 0 and
 * the rim after it, then joins them.
 */
#include "redpacket/core/RedPacketCircleImage.h"

#include <cmath>
#include <numbers>
#include "platform/core/ComponentRegistry.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(RedPacketCircleImage);

void RedPacketCircleImage::DescribeFields(engine::FieldTable<RedPacketCircleImage>& f) {
  f.Field("fillPercent", &RedPacketCircleImage::fillPercent)
      .Field("segements", &RedPacketCircleImage::segements)
      .Field("IsTopRect", &RedPacketCircleImage::IsTopRect);
}

void RedPacketCircleImage::Awake() { image = engine::Ref<engine::Image>(GetComponent<engine::Image>()); }

void RedPacketCircleImage::ModifyMesh(engine::UIMesh& mesh, const engine::Rect& rect) {
  if (!isActiveAndEnabled()) return;
  // Read before Clear, which discards the vertices that carry the colour.
  engine::Color32 color = mesh.vertices.empty() ? engine::Color32{255, 255, 255, 255} : mesh.vertices.front().color;
  mesh.Clear();
  if (segements <= 0) return;
  // Number of rim points. With 8 segments a full disc has 8, and the IsTopRect shape has 5,
  // covering angles 0 to -180 degrees.
  int count = IsTopRect ? segements / 2 + 1 : static_cast<int>(fillPercent * static_cast<float>(segements));
  if (count <= 0) return;

  float w = rect.width, h = rect.height;
  engine::Vector2 pivot = transform()->pivot();
  vertexCenterX = w * (0.5f - pivot.x);
  vertexCenterY = h * (0.5f - pivot.y);
  // Local units have their origin at the pivot, so the rectangle's centre is
  // the centre offset itself.
  float r = w / 2;

  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // Without a sprite every texture coordinate stays 0.
  if (const engine::Image* img = image.get(); img && img->sprite()) {
    const engine::Sprite* s = img->sprite();
    x0 = s->u0, x1 = s->u1;
    // Textures run top to bottom; the mesh runs bottom to top.
    y0 = s->v1, y1 = s->v0;
  }
  uvScaleX = w != 0 ? (x1 - x0) / w : 0;
  uvScaleY = h != 0 ? (y1 - y0) / h : 0;
  uvCenterX = (x0 + x1) / 2;
  uvCenterY = (y0 + y1) / 2;

  auto add = [&](float x, float y) {
    mesh.AddVert({x + vertexCenterX, y + vertexCenterY}, color,
                 {uvCenterX + uvScaleX * x, uvCenterY + uvScaleY * y});
  };
  add(0, 0);
  // Negative, so the rim runs clockwise from the rightmost point, through the lower half first.
  float step = -2.f * std::numbers::pi_v<float> / static_cast<float>(segements);
  for (int i = 0; i < count; ++i) {
    float a = step * static_cast<float>(i);
    add(r * std::cos(a), r * std::sin(a));
  }
  if (IsTopRect) {
    // The two upper corners carry the outline from the left end of the half disc back towards the
    // right.
    add(-r, r);
    add(r, r);
    count += 2;
  }
  for (int i = 1; i < count; ++i) mesh.AddTriangle(i + 1, 0, i);
  // Joins the last outline point to the first. A partial disc goes without this triangle and stays
  // open.
  if (fillPercent == 1 || IsTopRect) mesh.AddTriangle(1, 0, count);
}

}  // namespace quvi::cashRedPacket
