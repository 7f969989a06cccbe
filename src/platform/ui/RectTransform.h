#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Vector2.h"
#include "platform/ui/Rect.h"

namespace engine {

// Place of an object in the 2D hierarchy: its parent and ordered children,
// and the layout data of a UI rectangle (anchors and pivot as fractions of
// the parent rectangle, position and size in layout units, scale, rotation in
// degrees about the screen axis). Every GameObject has exactly one, made with
// it and destroyed with it.
class RectTransform : public Component {
 public:
  RectTransform();

  // ---- Layout data ----
  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  Vector2 localScale() const { return localScale_; }
  float localRotation() const { return localRotation_; }
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 v);
  void SetAnchoredPosition(Vector2 v);
  void SetSizeDelta(Vector2 v);
  void SetLocalScale(Vector2 v);
  void SetLocalScale(float uniform) { SetLocalScale(Vector2(uniform, uniform)); }
  void SetLocalRotation(float degrees);

  // Bumped by every change of this transform's layout data or children, so
  // layout and geometry caches can tell when to rebuild.
  uint64_t version() const { return version_; }

  // ---- Hierarchy ----
  RectTransform* parent() const { return parent_; }
  // Moves under parent (a root when null) as its last child, keeping the
  // local layout data. Refuses (with a log line) a parent inside this subtree.
  void SetParent(RectTransform* parent);
  const std::vector<RectTransform*>& children() const { return children_; }
  int childCount() const { return int(children_.size()); }
  RectTransform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Descendant by a path of child names ("Bg/CloseBtn"), inactive ones
  // included; "" and "." are this transform. Null when missing.
  RectTransform* Find(std::string_view path) const;
  bool IsChildOf(const RectTransform* ancestor) const;
  RectTransform* root();

  // ---- Geometry ----
  // Local space is in layout units with y up and the pivot at the origin.
  // The root canvas maps its units to world space: for screen-space canvases
  // that is window pixels with y up (origin bottom-left). Screen points, as
  // Input reports them, are window pixels with y down; RectTransformUtility
  // converts between the two.

  // This rectangle in its own local space (x, y = -pivot * size).
  Rect rect() const;
  // The rectangle given the parent's rectangle (what rect() uses).
  Rect RectIn(const Rect& parentRect) const;
  // Pivot position in the parent's local space.
  Vector2 localPosition() const;
  void SetLocalPosition(Vector2 p);
  // Pivot position in world space.
  Vector2 position() const;
  void SetPosition(Vector2 world);
  Vector2 lossyScale() const;
  // Maps local points to the parent's local space, given the parent's rectangle.
  Affine2D LocalMatrixIn(const Rect& parentRect) const;
  Affine2D localToWorldMatrix() const;
  Affine2D worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
  Vector2 TransformPoint(Vector2 local) const { return localToWorldMatrix().Apply(local); }
  Vector2 InverseTransformPoint(Vector2 world) const { return worldToLocalMatrix().Apply(world); }
  // Corners in the order bottom-left, top-left, top-right, bottom-right.
  void GetLocalCorners(Vector2 out[4]) const;
  void GetWorldCorners(Vector2 out[4]) const;
  // Edges relative to the anchors (lower-left and upper-right corner offsets).
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);
  enum class Axis { Horizontal, Vertical };
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Current size (rect().size()).
  Vector2 size() const { return rect().size(); }

 private:
  friend class GameObject;
  friend class Scene;
  std::vector<RectTransform*>& Siblings() const;
  void Touch() { ++version_; }

  Vector2 anchorMin_ = Vector2::half();
  Vector2 anchorMax_ = Vector2::half();
  Vector2 pivot_ = Vector2::half();
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_ = {100.f, 100.f};
  Vector2 localScale_ = Vector2::one();
  float localRotation_ = 0.f;
  uint64_t version_ = 0;
  RectTransform* parent_ = nullptr;
  std::vector<RectTransform*> children_;
};

}  // namespace engine
