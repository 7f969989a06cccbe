#pragma once
#include <cstdint>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/render/Color.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UIMesh.h"

namespace engine {

class Canvas;
class Material;
class Renderer;
class Texture;
struct RectInt;

// Base of everything drawn on a canvas. A graphic fills a mesh in its local
// units once (OnPopulateMesh), rebuilt only when marked dirty or when its
// rectangle or the canvas scale changes; every frame the cached mesh is
// mapped to the screen and batched. Subclasses override OnPopulateMesh for
// their own shapes (pie slices, custom meshes).
class Graphic : public Component {
 public:
  Graphic();

  const Color& color() const { return color_; }
  void SetColor(const Color& c);
  float alpha() const { return color_.a; }
  void SetAlpha(float a) { SetColor(color_.WithAlpha(a)); }

  // Receives pointer events when set (the event system's raycast).
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }

  const Material* material() const { return material_; }
  void SetMaterial(const Material* m);
  // By name; false (and no material) when unknown.
  bool SetMaterial(std::string_view name);

  // The texture the mesh samples (null: vertex colours only).
  virtual const Texture* mainTexture() const { return nullptr; }
  // Forces a mesh rebuild before the next draw.
  void SetVerticesDirty() { dirty_ = true; }
  // Tells layout groups and fitters above that preferred sizes changed.
  void SetLayoutDirty();

  // Multiplier set by selectable transitions (button tint), kept apart from
  // the authored colour.
  const Color& tint() const { return tint_; }
  void SetTint(const Color& c);

  // Drawn in grey (disabled controls) whatever the material says.
  bool greyed() const;
  void SetGreyed(bool on);

  // The canvas this graphic draws on (nearest above).
  Canvas* canvas() const;

  // Draws with the local-to-screen map, the inherited alpha and the pixels
  // per layout unit of its canvas.
  void Draw(Renderer& r, const Affine2D& toScreen, const Rect& rect, float alpha, float pixelScale);
  // Extra hit test in local units after the rectangle test (true by default).
  virtual bool HitTest(Vector2 local, const Rect& rect) const { return true; }
  // Pixels the mesh covers, for tests and benchmarks.
  const UIMesh& mesh() const { return mesh_; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Fills mesh for the given rectangle (local units). The default is one
  // quad in the graphic's colour.
  virtual void OnPopulateMesh(UIMesh& mesh, const Rect& rect);
  // Colour of the mesh's vertices (colour times tint, material tint).
  Color32 VertexColor() const;
  // Makes room so meshes that change size every frame (particles) never grow while warm.
  void ReserveMesh(size_t vertices, size_t indices) {
    mesh_.vertices.reserve(vertices);
    mesh_.indices.reserve(indices);
  }
  // Pixels per unit of the last build.
  float pixelScale() const { return pixelScale_; }

 private:
  void Rebuild(const Rect& rect, float pixelScale);
  Color color_ = Color::White();
  Color tint_ = Color::White();
  bool raycastTarget_ = true;
  bool greyed_ = false;
  const Material* material_ = nullptr;
  bool dirty_ = true;
  Rect builtRect_;
  float pixelScale_ = 0;
  UIMesh mesh_;
};

}  // namespace engine
