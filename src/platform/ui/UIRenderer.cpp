/*
 * Walks the canvas tree in one fixed order to draw it, and in the same order to find what lies
 * under a point. sortedCanvases gives the passes, WalkCanvas builds the starting state from above
 * the canvas, and Walk carries matrix, alpha, blocking and clip down to the children. Since
 * drawing goes back to front, a raycast keeps the last hit instead of stopping at the first.
 */
#include "platform/ui/UIRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

// Sibling indices from the root down; depth is capped, deeper levels compare equal.
int HierarchyPath(const RectTransform* t, int* out, int cap) {
  int tmp[64];
  int n = 0;
  for (; t && n < 64; t = t->parent()) tmp[n++] = t->GetSiblingIndex();
  int m = std::min(n, cap);
  // Collected from the node upwards, so reversed here to compare from the root.
  for (int i = 0; i < m; ++i) out[i] = tmp[n - 1 - i];
  return m;
}

bool HierarchyBefore(const RectTransform* a, const RectTransform* b) {
  int pa[64], pb[64];
  int na = HierarchyPath(a, pa, 64), nb = HierarchyPath(b, pb, 64);
  // The first differing index decides: path 0,1,5 comes before 0,2. If one path is the start of
  // the other, the ancestor comes first.
  for (int i = 0; i < std::min(na, nb); ++i)
    if (pa[i] != pb[i]) return pa[i] < pb[i];
  return na < nb;
}

RectInt ScreenBounds(const Affine2D& m, const Rect& r) {
  Vector2 p[4] = {m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMin(), r.yMax()}),
                  m.Apply({r.xMax(), r.yMax()}), m.Apply({r.xMax(), r.yMin()})};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, p[i].x);
    x1 = std::max(x1, p[i].x);
    y0 = std::min(y0, p[i].y);
    y1 = std::max(y1, p[i].y);
  }
  // Edges are rounded, not the size: 10.4 to 20.6 becomes 10 to 21, width 11, so touching rects
  // share an edge without a gap.
  int ix0 = int(std::lround(x0)), iy0 = int(std::lround(y0));
  return {ix0, iy0, int(std::lround(x1)) - ix0, int(std::lround(y1)) - iy0};
}

}  // namespace

UIRenderer& UIRenderer::Get() {
  static UIRenderer instance;
  return instance;
}

const std::vector<Canvas*>& UIRenderer::sortedCanvases() {
  // Rebuilt in a member, so the list behind a returned reference changes with the next call.
  sorted_.clear();
  for (Canvas* c : Canvas::all())
    if (c->gameObject()->activeInHierarchy() && c->isSortingRoot()) sorted_.push_back(c);
  // Insertion sort: stable, no allocation, few canvases.
  for (size_t i = 1; i < sorted_.size(); ++i) {
    Canvas* c = sorted_[i];
    size_t j = i;
    auto before = [](Canvas* a, Canvas* b) {
      if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
      return HierarchyBefore(a->transform(), b->transform());
    };
    while (j > 0 && before(c, sorted_[j - 1])) {
      sorted_[j] = sorted_[j - 1];
      --j;
    }
    sorted_[j] = c;
  }
  return sorted_;
}

void UIRenderer::UpdateCanvases() {
  for (Canvas* c : Canvas::all())
    if (c->gameObject()->activeInHierarchy() && c->isRootCanvas()) c->UpdateRootTransform();
}

void UIRenderer::WalkCanvas(Canvas* c, Mode mode) {
  RectTransform* t = c->transform();
  State s;
  RectTransform* p = t->parent();
  // Stops at the parent's space, because Walk multiplies in the canvas's own local matrix.
  s.m = c->worldToScreen() * (p ? p->localToWorldMatrix() : Affine2D());
  s.parentRect = p ? p->rect() : Rect();
  s.pixelScale = c->scaleFactor();
  // Groups above a nested canvas still fade and gate it.
  for (GameObject* g = p ? p->gameObject() : nullptr; g; g = g->parent()) {
    if (auto* cg = g->GetComponent<CanvasGroup>(); cg && cg->enabled()) {
      s.alpha *= cg->alpha;
      s.blocks = s.blocks && cg->blocksRaycasts;
    }
  }
  Walk(t, s, c, mode);
}

void UIRenderer::Walk(RectTransform* t, const State& in, Canvas* start, Mode mode) {
  GameObject* go = t->gameObject();
  if (!go->activeSelf()) return;
  // A copy, so what this node changes reaches its children but not its siblings.
  State s = in;
  Rect r = t->RectIn(in.parentRect);
  s.m = in.m * t->LocalMatrixIn(in.parentRect);
  // At most four graphics of an object count; more are neither drawn nor hit.
  Graphic* graphics[4];
  int ng = 0;
  bool clipChildren = false, hideGraphic = false;
  // The components are read before anything is drawn, because a group or mask may be listed after
  // the graphic it affects.
  for (const auto& comp : go->components()) {
    Component* c = comp.get();
    if (!c->alive() || !c->enabled()) continue;
    if (auto* g = dynamic_cast<Graphic*>(c)) {
      if (ng < 4) graphics[ng++] = g;
    } else if (auto* cg = dynamic_cast<CanvasGroup*>(c)) {
      // Alpha 0.5 inside 0.5 gives 0.25, but stays 0.5 with ignoreParentGroups.
      s.alpha = cg->ignoreParentGroups ? cg->alpha : s.alpha * cg->alpha;
      s.blocks = (cg->ignoreParentGroups ? true : s.blocks) && cg->blocksRaycasts;
    } else if (dynamic_cast<RectMask2D*>(c)) {
      clipChildren = true;
    } else if (auto* mk = dynamic_cast<Mask*>(c)) {
      clipChildren = true;
      hideGraphic = !mk->showMaskGraphic;
    } else if (auto* cv = dynamic_cast<Canvas*>(c)) {
      // The starting canvas is exempt, or its own pass would end here.
      if (cv != start && cv->isSortingRoot()) return;  // drawn in its own pass
    }
  }
  if (mode == Mode::Draw) {
    Renderer& rd = Renderer::Get();
    for (int i = 0; i < ng && !hideGraphic; ++i) {
      rd.SetClip(s.clipOn ? &s.clip : nullptr);
      graphics[i]->Draw(rd, s.m, r, s.alpha, s.pixelScale);
      ++drawn_;
    }
  } else if (s.blocks && (!s.clipOn || s.clip.Contains(rayPoint_.x, rayPoint_.y))) {
    for (int i = 0; i < ng; ++i) {
      Graphic* g = graphics[i];
      if (!g->raycastTarget()) continue;
      // Tested in local space, so a rotated graphic is hit within its turned rect and not its
      // screen box.
      Vector2 local = s.m.Inverse().Apply(rayPoint_);
      if (r.Contains(local) && g->HitTest(local, r)) rayHit_ = g;
    }
  }
  if (clipChildren) {
    // Added after the node's own graphic, so a mask limits its children and not itself. A rotated
    // mask clips to its upright bounding box.
    RectInt b = ScreenBounds(s.m, r);
    s.clip = s.clipOn ? s.clip.Intersect(b) : b;
    s.clipOn = true;
    // Nothing below can show or be hit outside an empty clip.
    if (s.clip.w <= 0 || s.clip.h <= 0) return;
  }
  s.parentRect = r;
  for (RectTransform* child : t->children()) Walk(child, s, start, mode);
}

void UIRenderer::Render() {
  drawn_ = 0;
  for (Canvas* c : sortedCanvases()) WalkCanvas(c, Mode::Draw);
  // The clip is renderer state and would otherwise stay on for whatever is drawn next.
  Renderer::Get().SetClip(nullptr);
}

Graphic* UIRenderer::Raycast(Vector2 p) {
  rayPoint_ = p;
  rayHit_ = nullptr;
  for (Canvas* c : sortedCanvases()) WalkCanvas(c, Mode::Raycast);
  return rayHit_;
}

}  // namespace engine
