/*
 * Keeps the tree of UI objects and works out their geometry on demand from anchors, pivot,
 * sizeDelta and anchoredPosition. No rectangle or matrix is cached here: rect() asks the parent
 * for its own, up to the root, so a change above shows in the next read. Setters call Touch only
 * when the value differs. Parent and child links are changed together, with top-level objects
 * listed in the current scene's roots.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace engine {

RectTransform::RectTransform() { wantsUpdate_ = false; }

void RectTransform::SetAnchorMin(Vector2 v) {
  if (anchorMin_ != v) anchorMin_ = v, Touch();
}
void RectTransform::SetAnchorMax(Vector2 v) {
  if (anchorMax_ != v) anchorMax_ = v, Touch();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  SetAnchorMin(min);
  SetAnchorMax(max);
}
void RectTransform::SetPivot(Vector2 v) {
  if (pivot_ != v) pivot_ = v, Touch();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
  if (anchoredPosition_ != v) anchoredPosition_ = v, Touch();
}
void RectTransform::SetSizeDelta(Vector2 v) {
  if (sizeDelta_ != v) sizeDelta_ = v, Touch();
}
void RectTransform::SetLocalScale(Vector2 v) {
  if (localScale_ != v) localScale_ = v, Touch();
}
void RectTransform::SetLocalRotation(float degrees) {
  if (localRotation_ != degrees) localRotation_ = degrees, Touch();
}

std::vector<RectTransform*>& RectTransform::Siblings() const {
  return parent_ ? parent_->children_ : Scene::Current().roots_;
}

void RectTransform::SetParent(RectTransform* parent) {
  if (parent == parent_) return;
  GameObject* go = gameObject();
  if (go->destroying()) return;
  if (parent && parent->IsChildOf(this)) {
    Debug::LogError("cannot move " + go->name() + " under its own subtree (" +
                    parent->gameObject()->name() + ")");
    return;
  }
  if (parent && parent->gameObject()->destroying()) {
    Debug::LogError("cannot move " + go->name() + " under destroyed " +
                    parent->gameObject()->name());
    return;
  }
  // Siblings() depends on parent_, so the removal must come before the assignment and the
  // insertion after it. The anchored values are kept, so the object can move on screen.
  std::erase(Siblings(), this);
  if (parent_) parent_->Touch();
  parent_ = parent;
  Siblings().push_back(this);
  if (parent_) parent_->Touch();
  Touch();
  go->RefreshActiveInHierarchy();
}

RectTransform* RectTransform::GetChild(int index) const {
  return index >= 0 && index < int(children_.size()) ? children_[size_t(index)] : nullptr;
}

int RectTransform::GetSiblingIndex() const {
  const auto& s = Siblings();
  auto it = std::find(s.begin(), s.end(), this);
  return it == s.end() ? -1 : int(it - s.begin());
}

void RectTransform::SetSiblingIndex(int index) {
  auto& s = Siblings();
  int from = GetSiblingIndex();
  if (from < 0) return;
  // The index is the final position, counted after the removal: in A B C D, moving A to 2 gives B
  // C A D.
  index = std::clamp(index, 0, int(s.size()) - 1);
  if (index == from) return;
  s.erase(s.begin() + from);
  s.insert(s.begin() + index, this);
  if (parent_) parent_->Touch();
  Touch();
}

void RectTransform::SetAsLastSibling() { SetSiblingIndex(int(Siblings().size()) - 1); }

// Matches one direct child per path segment, taking the first of equal names. Empty segments and
// "." are skipped, so "a//b" equals "a/b", and an empty path returns this object.
RectTransform* RectTransform::Find(std::string_view path) const {
  const RectTransform* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    const RectTransform* next = nullptr;
    for (RectTransform* c : at->children_)
      if (c->gameObject()->name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    at = next;
  }
  return const_cast<RectTransform*>(at);
}

// An object counts as a child of itself, which is how SetParent also refuses to make an object its
// own parent.
bool RectTransform::IsChildOf(const RectTransform* ancestor) const {
  for (const RectTransform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

RectTransform* RectTransform::root() {
  RectTransform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// ---- Geometry ----

namespace {
// A root has an empty parent rectangle, so its size is sizeDelta alone.
Rect ParentRect(const RectTransform* t) { return t->parent() ? t->parent()->rect() : Rect(); }
}  // namespace

// The result is relative to the pivot. In a parent 400 wide, anchors 0 to 1 with sizeDelta -20
// give width 380, and pivot 0.5 puts x at -190.
Rect RectTransform::RectIn(const Rect& pr) const {
  Vector2 size = Vector2::Scale(pr.size(), anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const { return RectIn(ParentRect(this)); }

// The point in the parent that anchoredPosition is measured from: the pivot's share of the way
// between the anchors. Anchors 0 and 1 with pivot 0.5 give the parent's centre.
static Vector2 AnchorReference(const RectTransform& t, const Rect& pr) {
  Vector2 a = t.anchorMin() + Vector2::Scale(t.anchorMax() - t.anchorMin(), t.pivot());
  return pr.min() + Vector2::Scale(pr.size(), a);
}

Vector2 RectTransform::localPosition() const {
  return AnchorReference(*this, ParentRect(this)) + anchoredPosition_;
}

void RectTransform::SetLocalPosition(Vector2 p) {
  SetAnchoredPosition(p - AnchorReference(*this, ParentRect(this)));
}

Affine2D RectTransform::LocalMatrixIn(const Rect& pr) const {
  return Affine2D::TRS(AnchorReference(*this, pr) + anchoredPosition_, localRotation_, localScale_);
}

Affine2D RectTransform::localToWorldMatrix() const {
  Affine2D m = LocalMatrixIn(ParentRect(this));
  // Each ancestor is multiplied on the left, so a point passes through the nearest matrix first.
  for (const RectTransform* p = parent_; p; p = p->parent_) m = p->LocalMatrixIn(ParentRect(p)) * m;
  return m;
}

Vector2 RectTransform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition()) : localPosition();
}

void RectTransform::SetPosition(Vector2 world) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

// A product per axis that ignores rotation, so under rotated parents it is not the exact scale
// along world axes.
Vector2 RectTransform::lossyScale() const {
  Vector2 s = localScale_;
  for (const RectTransform* p = parent_; p; p = p->parent_) s = Vector2::Scale(s, p->localScale_);
  return s;
}

void RectTransform::GetLocalCorners(Vector2 out[4]) const {
  Rect r = rect();
  out[0] = {r.xMin(), r.yMin()};
  out[1] = {r.xMin(), r.yMax()};
  out[2] = {r.xMax(), r.yMax()};
  out[3] = {r.xMax(), r.yMin()};
}

void RectTransform::GetWorldCorners(Vector2 out[4]) const {
  GetLocalCorners(out);
  Affine2D m = localToWorldMatrix();
  for (int i = 0; i < 4; ++i) out[i] = m.Apply(out[i]);
}

Vector2 RectTransform::offsetMin() const {
  return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

// Moves the minimum edge and leaves the maximum in place. With pivot 0.5, size 100 and position 0,
// setting -30 makes off 20, size 80 and position 10, so the edges are -30 and 50.
void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 off = v - offsetMin();
  SetSizeDelta(sizeDelta_ - off);
  SetAnchoredPosition(anchoredPosition_ + Vector2::Scale(off, Vector2::one() - pivot_));
}

// The mirror case: the growth is shared out by the pivot so that offsetMin stays put.
void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 off = v - offsetMax();
  SetSizeDelta(sizeDelta_ + off);
  SetAnchoredPosition(anchoredPosition_ + Vector2::Scale(off, pivot_));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Vector2 ps = ParentRect(this).size();
  Vector2 sd = sizeDelta_;
  // sizeDelta is what the anchors do not already supply: a parent 400 wide and anchors 0.25 to
  // 0.75 give 200, so size 300 needs 100.
  if (axis == Axis::Horizontal) sd.x = size - ps.x * (anchorMax_.x - anchorMin_.x);
  else sd.y = size - ps.y * (anchorMax_.y - anchorMin_.y);
  SetSizeDelta(sd);
}

}  // namespace engine
