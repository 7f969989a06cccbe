/*
 * Turns a sprite, or a plain colour, and a few fill settings into the triangles of one UI graphic.
 * The setters mark the mesh dirty only when a value differs, and a new sprite also marks the
 * layout because the reported sizes come from it. OnPopulateMesh then chooses a builder, in most
 * cases after Preserve has fitted the rect to the sprite's proportions. Filled hands partial
 * radial fills on to Radial, which builds a triangle fan.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/ui/Material.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFields.h"

namespace engine {

REGISTER_COMPONENT(Image);

void Image::DescribeFields(FieldTable<Image>& f) {
  using J = nlohmann::ordered_json;
  f.Setter("sprite", [](Image& i, const J& v) { i.SetSprite(ui_fields::SpriteValue(v)); })
      .Setter("color", [](Image& i, const J& v) { i.SetColor(ui_fields::ColorValue(v)); })
      .Setter("imageType", [](Image& i, const J& v) {
        i.SetType(ui_fields::Enum<Type>(v, {"Simple", "Sliced", "Tiled", "Filled"}));
      })
      .Setter("fillMethod", [](Image& i, const J& v) {
        i.SetFillMethod(ui_fields::Enum<FillMethod>(
            v, {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"}));
      })
      .Setter("fillOrigin", [](Image& i, const J& v) { i.SetFillOrigin(v.get<int>()); })
      .Setter("fillAmount", [](Image& i, const J& v) { i.SetFillAmount(ui_fields::Number(v)); })
      .Setter("fillClockwise", [](Image& i, const J& v) { i.SetFillClockwise(v.get<bool>()); })
      .Setter("fillCenter", [](Image& i, const J& v) { i.SetFillCenter(v.get<bool>()); })
      .Setter("preserveAspect", [](Image& i, const J& v) { i.SetPreserveAspect(v.get<bool>()); })
      .Setter("raycastTarget", [](Image& i, const J& v) { i.SetRaycastTarget(v.get<bool>()); })
      .Setter("material", [](Image& i, const J& v) {
        if (!v.is_string()) throw std::runtime_error("expected a material name");
        if (!i.SetMaterial(v.get<std::string>()))
          throw std::runtime_error("unknown material \"" + v.get<std::string>() + "\"");
      })
      .Setter("nativeSize", [](Image& i, const J& v) {
        if (v.get<bool>()) i.SetNativeSize();
      });
}

void Image::SetSprite(const Sprite* s) {
  if (s == sprite_) return;
  sprite_ = s;
  SetVerticesDirty();
  SetLayoutDirty();
}

// An unknown name clears the sprite too, so after false the old picture is already gone. An empty
// name clears it on purpose and counts as success.
bool Image::SetSprite(std::string_view name) {
  const Sprite* s = name.empty() ? nullptr : SpriteAtlas::Get().Find(name);
  SetSprite(s);
  return s != nullptr || name.empty();
}

void Image::SetType(Type t) {
  if (t != type_) type_ = t, SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod m) {
  if (m != fillMethod_) fillMethod_ = m, SetVerticesDirty();
}
void Image::SetFillOrigin(int o) {
  if (o != fillOrigin_) fillOrigin_ = o, SetVerticesDirty();
}
// Clamping comes before the comparison, so 1.3 on an already full image changes nothing and causes
// no rebuild.
void Image::SetFillAmount(float f) {
  f = std::clamp(f, 0.f, 1.f);
  if (f != fillAmount_) fillAmount_ = f, SetVerticesDirty();
}
void Image::SetFillClockwise(bool cw) {
  if (cw != fillClockwise_) fillClockwise_ = cw, SetVerticesDirty();
}
void Image::SetFillCenter(bool c) {
  if (c != fillCenter_) fillCenter_ = c, SetVerticesDirty();
}
void Image::SetPreserveAspect(bool p) {
  if (p != preserveAspect_) preserveAspect_ = p, SetVerticesDirty();
}

// sizeDelta equals the size only on an axis whose anchors coincide; a stretched axis is left
// alone. With anchors x 0 to 1 and y 0.5 to 0.5, a sprite 80 high sets only sd.y.
void Image::SetNativeSize() {
  if (!sprite_) return;
  RectTransform* t = transform();
  Vector2 sd = t->sizeDelta();
  if (t->anchorMin().x == t->anchorMax().x) sd.x = sprite_->width;
  if (t->anchorMin().y == t->anchorMax().y) sd.y = sprite_->height;
  t->SetSizeDelta(sd);
}

const Texture* Image::mainTexture() const {
  if (!sprite_) return nullptr;
  // The mesh keeps the sprite's u and v either way, so the grey texture has to use the same
  // layout. Without one the normal texture is drawn.
  if (greyed())
    if (const Texture* grey = SpriteAtlas::Get().Grey(*sprite_)) return grey;
  return sprite_->texture;
}

float Image::minWidth() const {
  return sprite_ && type_ == Type::Sliced ? sprite_->border[0] + sprite_->border[2] : 0;
}
float Image::preferredWidth() const { return sprite_ ? sprite_->width : 0; }
float Image::minHeight() const {
  return sprite_ && type_ == Type::Sliced ? sprite_->border[1] + sprite_->border[3] : 0;
}
float Image::preferredHeight() const { return sprite_ ? sprite_->height : 0; }

// Shrinks the side that is too long for the sprite's aspect and shares the spare room by the
// pivot. A square sprite in a 200 by 100 rect gets w = 100, and pivot.x 0.5 moves x by 50. Empty
// sizes return early because they would divide by zero.
Rect Image::Preserve(Rect r) const {
  if (!preserveAspect_ || !sprite_ || sprite_->width <= 0 || sprite_->height <= 0 ||
      r.width <= 0 || r.height <= 0)
    return r;
  float aspect = sprite_->width / sprite_->height;
  Vector2 pivot = transform()->pivot();
  if (r.width / r.height > aspect) {
    float w = r.height * aspect;
    r.x += (r.width - w) * pivot.x;
    r.width = w;
  } else {
    float h = r.width / aspect;
    r.y += (r.height - h) * pivot.y;
    r.height = h;
  }
  return r;
}

void Image::OnPopulateMesh(UIMesh& mesh, const Rect& rect) {
  if (!sprite_) {
    if (type_ == Type::Filled) Filled(mesh, rect);
    else Simple(mesh, rect);
    return;
  }
  switch (type_) {
    case Type::Sliced:
    case Type::Tiled:
      if (sprite_->HasBorder()) Sliced(mesh, rect);
      else Simple(mesh, Preserve(rect));
      break;
    case Type::Filled: Filled(mesh, Preserve(rect)); break;
    case Type::Simple: Simple(mesh, Preserve(rect)); break;
  }
}

void Image::Simple(UIMesh& mesh, Rect r) const {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (sprite_) u0 = sprite_->u0, v0 = sprite_->v0, u1 = sprite_->u1, v1 = sprite_->v1;
  mesh.AddQuad(r.xMin(), r.yMin(), r.xMax(), r.yMax(), u0, v0, u1, v1, VertexColor());
}

// Lays a 4 by 4 vertex grid over the rect and joins it into up to nine cells. sprite_ is not
// checked here, so call it only with a sprite set.
void Image::Sliced(UIMesh& mesh, const Rect& r) const {
  const Sprite& s = *sprite_;
  float bl = s.border[0], bb = s.border[1], br = s.border[2], bt = s.border[3];
  // Borders shrink together when the rect is smaller than they are.
  float kx = bl + br > r.width && bl + br > 0 ? r.width / (bl + br) : 1;
  // Each axis shrinks on its own: borders 20 and 40 in a width of 30 give kx 0.5, so columns of 10
  // and 20 and no middle. The test for a positive sum avoids a division by zero when the rect's
  // size is negative.
  float ky = bb + bt > r.height && bb + bt > 0 ? r.height / (bb + bt) : 1;
  float du = s.u1 - s.u0, dv = s.v1 - s.v0;
  float xs[4] = {r.xMin(), r.xMin() + bl * kx, r.xMax() - br * kx, r.xMax()};
  float ys[4] = {r.yMin(), r.yMin() + bb * ky, r.yMax() - bt * ky, r.yMax()};
  // Texture coordinates use the unscaled borders, so shrunk corners are squeezed rather than
  // cropped.
  float us[4] = {s.u0, s.u0 + du * bl / s.width, s.u1 - du * br / s.width, s.u1};
  // v runs top to bottom.
  float vs[4] = {s.v1, s.v1 - dv * bb / s.height, s.v0 + dv * bt / s.height, s.v0};
  Color32 c = VertexColor();
  int base = int(mesh.vertices.size());
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) mesh.AddVert({xs[x], ys[y]}, c, {us[x], vs[y]});
  bool solid = s.solidCenter && fillCenter_;
  if (solid && xs[2] > xs[1] && ys[2] > ys[1]) {
    Color32 k{uint8_t(c.r * s.centerColor[0] / 255), uint8_t(c.g * s.centerColor[1] / 255),
              uint8_t(c.b * s.centerColor[2] / 255), uint8_t(c.a * s.centerColor[3] / 255)};
    mesh.AddSolidQuad(xs[1], ys[1], xs[2], ys[2], k);
  }
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) {
      // A solid centre already has its own quad from above.
      if (x == 1 && y == 1 && (!fillCenter_ || solid)) continue;
      if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
      int i = base + y * 4 + x;
      mesh.AddTriangle(i, i + 4, i + 5);
      mesh.AddTriangle(i, i + 5, i + 1);
    }
}

void Image::Filled(UIMesh& mesh, Rect r) const {
  if (fillAmount_ <= 0) return;
  if (fillMethod_ == FillMethod::Radial90 || fillMethod_ == FillMethod::Radial180 ||
      fillMethod_ == FillMethod::Radial360) {
    if (fillAmount_ >= 1) Simple(mesh, r);
    else Radial(mesh, r);
    return;
  }
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (sprite_) u0 = sprite_->u0, v0 = sprite_->v0, u1 = sprite_->u1, v1 = sprite_->v1;
  float f = fillAmount_;
  if (fillMethod_ == FillMethod::Horizontal) {
    // The texture range is cut by the same fraction as the rect, so the picture is uncovered, not
    // squeezed. With u from 0 to 1, width 200 at 0.25 from the right leaves the last 50 units with
    // u from 0.75 to 1.
    float w = r.width * f, du = (u1 - u0) * f;
    if (fillOrigin_ == 1) {
      r.x = r.xMax() - w;
      u0 = u1 - du;
    } else {
      u1 = u0 + du;
    }
    r.width = w;
  } else {
    float h = r.height * f, dv = (v1 - v0) * f;
    if (fillOrigin_ == 1) {
      r.y = r.yMax() - h;  // fills down from the top
      v1 = v0 + dv;
    } else {
      // v grows downwards, so the lower part of the picture is the end of the v range.
      v0 = v1 - dv;
    }
    r.height = h;
  }
  mesh.AddQuad(r.xMin(), r.yMin(), r.xMax(), r.yMax(), u0, v0, u1, v1, VertexColor());
}

// Angles are in degrees, counter-clockwise from the positive x axis, with y up. The fan runs from
// the start ray over each corner inside the sweep to the end ray. Filled calls this only for
// amounts strictly between 0 and 1.
void Image::Radial(UIMesh& mesh, const Rect& r) const {
  constexpr float kPi = 3.14159265358979f;
  Vector2 c = r.center();
  float startDeg = 0, sweep = 360;
  // % keeps the sign in C++, so 4 is added: -1 becomes 3 and 5 becomes 1.
  int o = ((fillOrigin_ % 4) + 4) % 4;
  if (fillMethod_ == FillMethod::Radial360) {
    static const float kStart[4] = {-90, 0, 90, 180};
    startDeg = kStart[o];
  } else if (fillMethod_ == FillMethod::Radial180) {
    // Centre on the origin edge; sweep across the far half.
    static const Vector2 kCentre[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    static const float kStartCw[4] = {180, 90, 0, -90};
    c = {r.xMin() + r.width * kCentre[o].x, r.yMin() + r.height * kCentre[o].y};
    sweep = 180;
    // Counter-clockwise covers the same half from its other end: origin 0 runs from 180 down to 0
    // clockwise, or from 0 up to 180.
    startDeg = fillClockwise_ ? kStartCw[o] : kStartCw[o] - 180;
  } else {
    static const Vector2 kCentre[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    static const float kStartCw[4] = {90, 0, -90, 180};
    c = {r.xMin() + r.width * kCentre[o].x, r.yMin() + r.height * kCentre[o].y};
    sweep = 90;
    startDeg = fillClockwise_ ? kStartCw[o] : kStartCw[o] - 90;
  }
  float dir = fillClockwise_ ? -1.f : 1.f;
  if (fillMethod_ != FillMethod::Radial360 && !fillClockwise_) {
    // Counter-clockwise partial fills start from the other edge.
    dir = 1;
  }
  float total = sweep * fillAmount_;
  auto hit = [&](float deg) {
    float a = deg * kPi / 180.f;
    float dx = std::cos(a), dy = std::sin(a);
    float t = 1e9f;
    // The tolerance matters when c lies on an edge: the cosine of 90 degrees comes out as a tiny
    // negative float, which would otherwise pick the left edge at distance 0 and collapse the ray.
    if (dx > 1e-6f) t = std::min(t, (r.xMax() - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, (r.xMin() - c.x) / dx);
    if (dy > 1e-6f) t = std::min(t, (r.yMax() - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, (r.yMin() - c.y) / dy);
    if (t > 1e8f) t = 0;
    return Vector2(c.x + dx * t, c.y + dy * t);
  };
  // Sweep parameter of each corner; corners inside the sweep join the fan.
  Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
  float params[4];
  int order[4], n = 0;
  for (int i = 0; i < 4; ++i) {
    Vector2 d = corners[i] - c;
    // For Radial90 one corner is the centre itself and has no direction.
    if (d.sqrMagnitude() < 1e-8f) continue;
    float deg = std::atan2(d.y, d.x) * 180.f / kPi;
    // Degrees travelled from the start; adding 720 keeps fmod's argument positive. Clockwise from
    // 90, a corner at 45 gives 765, hence 45.
    float p = std::fmod((deg - startDeg) * dir + 720.f, 360.f);
    // Corners on the start or end ray are left out because hit supplies those points already.
    if (p > 1e-4f && p < total - 1e-4f) {
      params[n] = p;
      order[n++] = i;
    }
  }
  // The corners are listed in a fixed order, but the fan needs them in sweep order, so params and
  // order are sorted together.
  for (int i = 1; i < n; ++i)
    for (int j = i; j > 0 && params[j] < params[j - 1]; --j) {
      std::swap(params[j], params[j - 1]);
      std::swap(order[j], order[j - 1]);
    }
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (sprite_) u0 = sprite_->u0, v0 = sprite_->v0, u1 = sprite_->u1, v1 = sprite_->v1;
  auto uv = [&](Vector2 p) {
    float tx = r.width > 0 ? (p.x - r.xMin()) / r.width : 0;
    float ty = r.height > 0 ? (p.y - r.yMin()) / r.height : 0;
    return Vector2(u0 + (u1 - u0) * tx, v1 - (v1 - v0) * ty);
  };
  Color32 col = VertexColor();
  int centre = mesh.AddVert(c, col, uv(c));
  Vector2 prev = hit(startDeg);
  int prevIdx = mesh.AddVert(prev, col, uv(prev));
  // The extra pass adds the end ray, so n corners make n + 1 triangles.
  for (int i = 0; i <= n; ++i) {
    Vector2 p = i < n ? corners[order[i]] : hit(startDeg + dir * total);
    int idx = mesh.AddVert(p, col, uv(p));
    mesh.AddTriangle(centre, prevIdx, idx);
    prevIdx = idx;
  }
}

}  // namespace engine
