/*
 * Draws a border by adding four shifted copies of a graphic's mesh, using the copy routine
 * inherited from Shadow.
 */
#include "platform/ui/Outline.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/UIFields.h"

namespace engine {

REGISTER_COMPONENT(Outline);

void Outline::DescribeFields(FieldTable<Outline>& f) {
  using J = nlohmann::ordered_json;
  f.Setter("effectColor", [](Outline& s, const J& v) { s.effectColor = ui_fields::ColorValue(v); })
      .Setter("effectDistance", [](Outline& s, const J& v) { s.effectDistance = ui_fields::Vec2(v); })
      .Setter("useGraphicAlpha", [](Outline& s, const J& v) { s.useGraphicAlpha = v.get<bool>(); });
}

void Outline::ModifyMesh(UIMesh& mesh, const Rect&) {
  if (mesh.vertices.empty()) return;
  // Measured once, before the mesh grows, so each call works from the original geometry. For one
  // quad, all four calls get 4 vertices and 6 indices.
  size_t n = mesh.vertices.size(), ni = mesh.indices.size();
  Vector2 d = effectDistance;
  // Each copy goes behind the original and the copies made before it.
  AddCopy(mesh, n, ni, {d.x, d.y});
  AddCopy(mesh, n, ni, {-d.x, d.y});
  AddCopy(mesh, n, ni, {d.x, -d.y});
  AddCopy(mesh, n, ni, {-d.x, -d.y});
}

}  // namespace engine
