/*
 * Puts a shifted, recoloured copy of a mesh ahead of the mesh's own vertices and indices.
 * ModifyMesh copies the whole mesh, while AddCopy can take just the last block, so repeated calls
 * can each copy the original.
 */
#include "platform/ui/Shadow.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/UIFields.h"

namespace engine {

REGISTER_COMPONENT(Shadow);

void Shadow::DescribeFields(FieldTable<Shadow>& f) {
  using J = nlohmann::ordered_json;
  f.Setter("effectColor", [](Shadow& s, const J& v) { s.effectColor = ui_fields::ColorValue(v); })
      .Setter("effectDistance", [](Shadow& s, const J& v) { s.effectDistance = ui_fields::Vec2(v); })
      .Field("useGraphicAlpha", &Shadow::useGraphicAlpha);
}

// The counts must not exceed the mesh's sizes, or the unsigned subtraction below wraps, and the
// last indexCount indices must refer only to the last count vertices.
void Shadow::AddCopy(UIMesh& mesh, size_t count, size_t indexCount, Vector2 offset) {
  // Copies go first so they draw under the original.
  scratchV_.assign(mesh.vertices.begin(), mesh.vertices.end());
  scratchI_.assign(mesh.indices.begin(), mesh.indices.end());
  mesh.Clear();
  Color32 ec = Color32::From(effectColor);
  // The original is the last block: earlier blocks are copies made before.
  size_t base = scratchV_.size() - count, ibase = scratchI_.size() - indexCount;
  for (size_t i = base; i < scratchV_.size(); ++i) {
    UIVertex v = scratchV_[i];
    v.position += offset;
    uint8_t a = useGraphicAlpha ? uint8_t(ec.a * v.color.a / 255) : ec.a;
    v.color = {ec.r, ec.g, ec.b, a};
    mesh.vertices.push_back(v);
  }
  // Subtracting base makes the indices relative to the copied block. For a single quad the copy
  // uses vertices 0 to 3, and the original's indices move up by 4.
  for (size_t i = ibase; i < scratchI_.size(); ++i) mesh.indices.push_back(scratchI_[i] - int(base));
  int shift = int(count);
  for (const UIVertex& v : scratchV_) mesh.vertices.push_back(v);
  for (int i : scratchI_) mesh.indices.push_back(i + shift);
}

void Shadow::ModifyMesh(UIMesh& mesh, const Rect&) {
  if (mesh.vertices.empty()) return;
  AddCopy(mesh, mesh.vertices.size(), mesh.indices.size(), effectDistance);
}

}  // namespace engine
