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
  index = std::clamp(index, 0, int(s.size()) - 1);
  if (index == from) return;
  s.erase(s.begin() + from);
  s.insert(s.begin() + index, this);
  if (parent_) parent_->Touch();
  Touch();
}

void RectTransform::SetAsLastSibling() { SetSiblingIndex(int(Siblings().size()) - 1); }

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

}  // namespace engine
