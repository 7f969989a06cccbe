/*
 * Keeps a cached mesh for a UI element and draws it through the renderer. Setters that change the
 * look set dirty_, and Draw calls Rebuild first when that flag, the rectangle or the pixel scale
 * calls for it. Rebuild lets the subclass fill the mesh, then applies the material's gradient and
 * the mesh effects. Draw then maps the vertices to the screen and applies the inherited alpha, so
 * moving or fading an element needs no rebuild.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/ui/BaseMeshEffect.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Material.h"
#include "platform/ui/RectTransform.h"

namespace engine {

Graphic::Graphic() { wantsUpdate_ = false; }

void Graphic::SetColor(const Color& c) {
  if (c == color_) return;
  color_ = c;
  dirty_ = true;
}

void Graphic::SetTint(const Color& c) {
  if (c == tint_) return;
  tint_ = c;
  dirty_ = true;
}

void Graphic::SetMaterial(const Material* m) {
  if (m == material_) return;
  // The pointer is kept as it is, so the material must outlive its use here.
  material_ = m;
  dirty_ = true;
}

bool Graphic::SetMaterial(std::string_view name) {
  if (name.empty()) {
    SetMaterial(static_cast<const Material*>(nullptr));
    return true;
  }
  const Material* m = Material::Find(name);
  SetMaterial(m);
  return m != nullptr;
}

bool Graphic::greyed() const { return greyed_ || (material_ && material_->grey); }

void Graphic::SetGreyed(bool on) {
  if (on == greyed_) return;
  greyed_ = on;
  dirty_ = true;
}

void Graphic::SetLayoutDirty() { LayoutRebuilder::MarkLayoutForRebuild(transform()); }

void Graphic::OnEnable() {
  dirty_ = true;
  SetLayoutDirty();
}

void Graphic::OnDisable() { SetLayoutDirty(); }

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

Color32 Graphic::VertexColor() const {
  // These colours are baked into the mesh, which is why the setters mark it dirty.
  Color c = color_ * tint_;
  if (material_) c = c * material_->tint;
  return Color32::From(c);
}

void Graphic::OnPopulateMesh(UIMesh& mesh, const Rect& r) {
  mesh.AddQuad(r.xMin(), r.yMin(), r.xMax(), r.yMax(), 0, 0, 1, 1, VertexColor());
}

void BaseMeshEffect::MarkGraphicDirty() {
  if (auto* g = GetComponent<Graphic>()) g->SetVerticesDirty();
}

void Graphic::Rebuild(const Rect& rect, float pixelScale) {
  // Cleared before the mesh is filled, so a request for another rebuild made during the build
  // survives until the next draw.
  dirty_ = false;
  builtRect_ = rect;
  pixelScale_ = pixelScale;
  mesh_.Clear();
  OnPopulateMesh(mesh_, rect);
  if (material_ && material_->gradient && rect.width > 0 && rect.height > 0) {
    auto shade = [&](UIVertex& v) {
      // The gradient runs from left to right or from top to bottom: a vertex a quarter of the
      // height below yMax gets t 0.25. Clamping covers vertices outside the rectangle.
      float t = material_->horizontal ? (v.position.x - rect.xMin()) / rect.width
                                      : (rect.yMax() - v.position.y) / rect.height;
      Color g = Color::Lerp(material_->from, material_->to, std::clamp(t, 0.f, 1.f));
      v.color = {uint8_t(v.color.r * g.r), uint8_t(v.color.g * g.g), uint8_t(v.color.b * g.b),
                 uint8_t(v.color.a * g.a)};
    };
    for (UIVertex& v : mesh_.vertices) shade(v);
    for (UIVertex& v : mesh_.solidVertices) shade(v);
  }
  // Effects run in component order after the gradient, each on the mesh the previous one left.
  for (const auto& c : gameObject()->components()) {
    if (!c->alive() || !c->enabled()) continue;
    if (auto* e = dynamic_cast<BaseMeshEffect*>(c.get())) e->ModifyMesh(mesh_, rect);
  }
}

void Graphic::Draw(Renderer& r, const Affine2D& m, const Rect& rect, float alpha,
                   float pixelScale) {
  if (dirty_ || !(rect == builtRect_) || pixelScale != pixelScale_) Rebuild(rect, pixelScale);
  if ((mesh_.indices.empty() && mesh_.solidIndices.empty()) || alpha <= 0) return;
  if (material_ && material_->glow) {
    static const Sprite* glow = nullptr;
    // The sprite is shared by all graphics and looked up again until it has a texture.
    if (!glow || !glow->texture) glow = SpriteAtlas::Get().Find("glow");
    if (glow && glow->texture) {
      float g = material_->glowSize;
      // The margin is added in local units before mapping, so the glow turns and scales with the
      // element. It is drawn before the mesh and so lies beneath it.
      Vector2 p0 = m.Apply({rect.xMin() - g, rect.yMin() - g});
      Vector2 p1 = m.Apply({rect.xMin() - g, rect.yMax() + g});
      Vector2 p2 = m.Apply({rect.xMax() + g, rect.yMax() + g});
      Vector2 p3 = m.Apply({rect.xMax() + g, rect.yMin() - g});
      float q[8] = {p0.x, p0.y, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y};
      Color gc = material_->glowColor;
      gc.a *= alpha * color_.a;
      r.DrawQuad(glow->texture, q, glow->u0, glow->v0, glow->u1, glow->v1, Color32::From(gc));
    }
  }
  const bool fade = alpha < 0.999f;
  // Fading uses whole numbers: alpha 0.5 gives 128, and a vertex alpha of 255 becomes 255 * 128 >>
  // 8 = 127.
  const int a256 = int(alpha * 256.f);
  auto emit = [&](const Texture* tex, const std::vector<UIVertex>& verts, const std::vector<int>& idx) {
    int nv = int(verts.size());
    if (nv == 0 || idx.empty()) return;
    Vertex* out = r.Append(tex, nv, idx.data(), int(idx.size()));
    if (!out) return;
    for (int i = 0; i < nv; ++i) {
      const UIVertex& v = verts[size_t(i)];
      Vertex& o = out[i];
      o.x = m.a * v.position.x + m.c * v.position.y + m.tx;
      o.y = m.b * v.position.x + m.d * v.position.y + m.ty;
      o.color = v.color;
      if (fade) o.color.a = uint8_t((v.color.a * a256) >> 8);
      o.u = v.uv.x;
      o.v = v.uv.y;
    }
  };
  // Solid shapes go first, so textured ones lie over them.
  emit(nullptr, mesh_.solidVertices, mesh_.solidIndices);
  emit(mainTexture(), mesh_.vertices, mesh_.indices);
}

}  // namespace engine
