/*
 * Maps the puzzle's object tree to window pixels and paints it. Awake computes the fit and creates
 * a child layer that points back here; Draw refits if needed, paints the background and walks the
 * children depth first. Each node's placement is composed from its parent's and handed to
 * DrawGraphic and DrawText. Placement is worked out with y up, and canvasToWindow turns it into
 * window coordinates at the end.
 */
#include "game/PuzzleCanvas.h"

#include <cmath>

#include "game/GameScreenInset.h"
#include "game/PuzzleGraphic.h"
#include "game/PuzzleScreenLayer.h"
#include "game/PuzzleTheme.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Screen.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/TextCache.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace game {
namespace {

engine::Color ToColor(Rgba c) { return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f}; }

constexpr float kDegToRad = 3.14159265358979f / 180.f;

}  // namespace

void PuzzleCanvas::Awake() {
  Refit();
  engine::GameObject* layer = engine::GameObject::Create("ScreenLayer", gameObject()).get();
  engine::Canvas* canvas = layer->AddComponent<engine::Canvas>();
  canvas->sortingOrder = PuzzleScreenLayer::kSortingOrder;
  layer->AddComponent<PuzzleScreenLayer>()->screen = this;
  layer_ = layer;
}

// The layer refers back to this component, so it is destroyed along with it.
void PuzzleCanvas::OnDestroy() {
  if (layer_) engine::Destroy(layer_.get());
  layer_ = nullptr;
}

void PuzzleCanvas::Update() { EnsureFit(); }

void PuzzleCanvas::Refit() {
  layout_ = GameLayout(engine::Screen::width(), engine::Screen::height(), GameScreenInset::reservedTop());
}

void PuzzleCanvas::EnsureFit() {
  // These are the three inputs of Refit, so a change in one of them is enough to make the old fit
  // stale.
  if (engine::Screen::width() != layout_.windowWidth() || engine::Screen::height() != layout_.windowHeight() ||
      GameScreenInset::reservedTop() != layout_.topBand())
    Refit();
}

Vec2 PuzzleCanvas::canvasToWindow(Vec2 p) const {
  // Moves the origin from the centre to the top left corner and flips y: (100, 200) becomes
  // reference point (640, 760) before scaling to the window.
  return layout_.referenceToWindow({GameLayout::referenceWidth / 2 + p.x, GameLayout::referenceHeight / 2 - p.y});
}

Vec2 PuzzleCanvas::windowToCanvas(Vec2 w) const {
  Vec2 r = layout_.windowToReference(w);
  return {r.x - GameLayout::referenceWidth / 2, GameLayout::referenceHeight / 2 - r.y};
}

// Scales the child's offset by the parent, then rotates it about the parent's position. With the
// parent at (100, 0), turned 90 degrees and scaled by 2, an offset of (10, 0) lands at (100, 20).
PuzzleCanvas::World PuzzleCanvas::Compose(const World& p, const engine::RectTransform* t) {
  const engine::Vector2 lp = t->anchoredPosition();
  const float a = p.rot * kDegToRad;
  const float lx = lp.x * p.sx, ly = lp.y * p.sy;
  World w;
  w.x = p.x + lx * std::cos(a) - ly * std::sin(a);
  w.y = p.y + lx * std::sin(a) + ly * std::cos(a);
  w.rot = p.rot + t->localRotation();
  w.sx = p.sx * t->localScale().x;
  w.sy = p.sy * t->localScale().y;
  w.alpha = p.alpha;
  return w;
}

PuzzleCanvas::World PuzzleCanvas::WorldOf(const engine::RectTransform* t) const {
  // The canvas's own transform counts as the identity, which keeps results in this canvas's frame
  // and matches the root that Draw starts from.
  if (!t || t == transform()) return {};
  return Compose(WorldOf(t->parent()), t);
}

Vec2 PuzzleCanvas::canvasPosition(const engine::RectTransform* t) const {
  World w = WorldOf(t);
  return {w.x, w.y};
}

// Undoes Compose in reverse order: subtract the position, rotate back, divide by the scale. In the
// example there, (100, 20) returns to (10, 0). A zero scale divides by 1 instead.
Vec2 PuzzleCanvas::canvasToLocal(const engine::RectTransform* parent, Vec2 p) const {
  World w = WorldOf(parent);
  const float a = -w.rot * kDegToRad;
  const float dx = p.x - w.x, dy = p.y - w.y;
  return {(dx * std::cos(a) - dy * std::sin(a)) / (w.sx ? w.sx : 1),
          (dx * std::sin(a) + dy * std::cos(a)) / (w.sy ? w.sy : 1)};
}

void PuzzleCanvas::Draw() {
  engine::Renderer& r = engine::Renderer::Get();
  if (!r.sdl()) return;
  EnsureFit();
  engine::SpriteAtlas& atlas = engine::SpriteAtlas::Get();
  if (atlas.pageCount() == 0 || !atlas.Has("hm_tile")) {
    // Rasterised once, at the window's pixel scale, when the renderer is first known.
    for (const std::string& e : atlas.Load(engine::Paths::Join(engine::Paths::DataDir(), "Sprites"), layout_.scale()))
      engine::Debug::LogError(e);
  }
  // Background gradient over the whole window.
  const float W = float(r.width() ? r.width() : layout_.windowWidth());
  const float H = float(r.height() ? r.height() : layout_.windowHeight());
  const engine::Color32 top = engine::Color32::From(ToColor(PuzzleTheme::backgroundTop));
  const engine::Color32 bottom = engine::Color32::From(ToColor(PuzzleTheme::backgroundBottom));
  // The corners run clockwise from the top left; the two top ones share one colour and the two
  // bottom ones the other, so the blend runs vertically.
  engine::Vertex bg[4] = {{0, 0, top, 0, 0}, {W, 0, top, 0, 0}, {W, H, bottom, 0, 0}, {0, H, bottom, 0, 0}};
  static const int kQuad[6] = {0, 1, 2, 2, 3, 0};
  r.DrawTriangles(nullptr, bg, 4, kQuad, 6);
  World root;
  for (engine::RectTransform* child : transform()->children()) DrawNode(child, root);
  r.Flush();
}

void PuzzleCanvas::DrawNode(engine::RectTransform* t, const World& parent) {
  engine::GameObject* go = t->gameObject();
  // An inactive object hides its whole subtree, while a disabled or invisible graphic below hides
  // only itself.
  if (!go || !go->activeSelf()) return;
  const World w = Compose(parent, t);
  for (PuzzleGraphic* g : go->GetComponents<PuzzleGraphic>()) {
    if (!g->enabled() || !g->visible) continue;
    DrawGraphic(*g, t, w);
    if (!g->text.empty()) DrawText(*g, t, w);
  }
  // Children come after their parent's graphics and so cover them.
  for (engine::RectTransform* child : t->children()) DrawNode(child, w);
}

void PuzzleCanvas::DrawGraphic(PuzzleGraphic& g, const engine::RectTransform* t, const World& w) {
  const engine::Sprite* s = g.resolvedSprite();
  if (!s || !s->texture || g.color.a <= 0.001f) return;
  engine::Color c = g.color;
  c.a *= w.alpha;
  const engine::Color32 col = engine::Color32::From(c);
  const float hw = t->sizeDelta().x * 0.5f * w.sx, hh = t->sizeDelta().y * 0.5f * w.sy;
  if (std::fabs(hw) < 0.01f || std::fabs(hh) < 0.01f) return;
  const float fill = std::clamp(g.fillAmount, 0.f, 1.f);
  if (fill <= 0) return;
  const float a = w.rot * kDegToRad, ca = std::cos(a), sa = std::sin(a);
  // Takes an offset from the centre that is already scaled but not yet rotated, and writes its
  // window position.
  auto corner = [&](float lx, float ly, float* out) {
    Vec2 p = canvasToWindow({w.x + lx * ca - ly * sa, w.y + lx * sa + ly * ca});
    out[0] = p.x;
    out[1] = p.y;
  };
  engine::Renderer& r = engine::Renderer::Get();
  // Slicing is kept for unrotated sprites; a rotated one with borders is stretched as a single
  // quad.
  const bool sliced = s->HasBorder() && std::fabs(w.rot) < 0.01f;
  const float left = -hw, right = -hw + 2 * hw * fill;
  if (!sliced) {
    // The texture is cut by the same fraction as the rectangle, so a fill of 0.25 shows the left
    // quarter unsqueezed.
    const float u1 = s->u0 + (s->u1 - s->u0) * fill;
    float xy[8];
    corner(left, -hh, xy);
    corner(left, hh, xy + 2);
    corner(right, hh, xy + 4);
    corner(right, -hh, xy + 6);
    r.DrawQuad(s->texture, xy, s->u0, s->v0, u1, s->v1, col);
    return;
  }
  // Nine slices: the borders keep their reference size, the middle stretches.
  const float sx = std::fabs(w.sx), sy = std::fabs(w.sy);
  // Borders are stored in the order left, bottom, right, top.
  const float bl = s->border[0] * sx, bb = s->border[1] * sy, br = s->border[2] * sx, bt = s->border[3] * sy;
  const float width = right - left;
  // Each border gets at most half the filled width, so the two cannot cross. At width 20 with
  // borders of 30, both shrink to 10 and the middle column, now empty, is skipped below.
  const float xs[4] = {left, left + std::min(bl, width / 2), right - std::min(br, width / 2), right};
  const float ys[4] = {-hh, -hh + std::min(bb, hh), hh - std::min(bt, hh), hh};
  const float du = (s->u1 - s->u0) / s->width, dv = (s->v1 - s->v0) / s->height;
  const float us[4] = {s->u0, s->u0 + s->border[0] * du, s->u1 - s->border[2] * du, s->u1};
  // v runs from v1 to v0 because ys goes upwards while the sprite's top edge is at v0.
  const float vs[4] = {s->v1, s->v1 - s->border[1] * dv, s->v0 + s->border[3] * dv, s->v0};  // bottom to top
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      if (xs[i + 1] - xs[i] <= 0.01f || ys[j + 1] - ys[j] <= 0.01f) continue;
      float xy[8];
      corner(xs[i], ys[j], xy);
      corner(xs[i], ys[j + 1], xy + 2);
      corner(xs[i + 1], ys[j + 1], xy + 4);
      corner(xs[i + 1], ys[j], xy + 6);
      r.DrawQuad(s->texture, xy, us[i], vs[j + 1], us[i + 1], vs[j], col);
    }
}

void PuzzleCanvas::DrawText(PuzzleGraphic& g, const engine::RectTransform* t, const World& w) {
  const float scale = layout_.scale();
  const float boxW = std::fabs(t->sizeDelta().x * w.sx) * scale, boxH = std::fabs(t->sizeDelta().y * w.sy) * scale;
  // The glyph size is in window pixels, so text is laid out at its final size: 36 units at a
  // layout scale of 0.5 give 18. Rotation is not applied to text.
  const int px = int(std::lround(g.fontSize * std::fabs(w.sy) * scale));
  if (px < 4 || boxW < 1 || boxH < 1) return;
  engine::TextStyle style;
  style.size = px;
  style.bold = g.bold;
  style.alignment = g.alignment;
  style.wrap = false;
  style.richText = false;
  const Vec2 centre = canvasToWindow({w.x, w.y});
  auto draw = [&](engine::Color c, float dx, float dy) {
    c.a *= w.alpha;
    // The style stays opaque and the alpha goes into the quad's tint, so a fade does not alter the
    // style requested from the cache.
    style.color = engine::Color(c.r, c.g, c.b, 1);
    auto tex = engine::TextCache::Get().Acquire(g.text, style, boxW, boxH);
    if (!tex || !tex->texture) return;
    const float x0 = centre.x - boxW / 2 + tex->offsetX + dx, y0 = centre.y - boxH / 2 + tex->offsetY + dy;
    const float x1 = x0 + tex->width, y1 = y0 + tex->height;
    const float xy[8] = {x0, y1, x0, y0, x1, y0, x1, y1};
    engine::Renderer::Get().DrawQuad(tex->texture.get(), xy, 0, 0, 1, 1,
                                     engine::Color32::From(engine::Color(1, 1, 1, c.a)));
  };
  // The shadow is drawn first to lie beneath the text, two reference units lower, since window y
  // grows downwards.
  if (g.textShadow) draw(engine::Color(0, 0, 0, 0.35f * g.textColor.a), 0, 2 * scale);
  draw(g.textColor, 0, 0);
}

}  // namespace game
