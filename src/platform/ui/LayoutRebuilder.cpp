/*
 * Keeps a list of layout roots waiting for a rebuild and works through it when RebuildPending
 * runs. Marking climbs from an object to its topmost group, so many changes inside one layout end
 * in a single entry. A rebuild measures with Calculate and then places with Control, first for
 * widths and then for heights.
 */
#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

std::vector<Ref<RectTransform>>& Pending() {
  static std::vector<Ref<RectTransform>> p = [] {
    std::vector<Ref<RectTransform>> v;
    v.reserve(64);
    return v;
  }();
  return p;
}

bool HasGroup(RectTransform* rt) {
  if (!rt || !rt->gameObject()->activeInHierarchy()) return false;
  for (const auto& c : rt->gameObject()->components())
    if (c->alive() && c->enabled() && dynamic_cast<LayoutGroup*>(c.get())) return true;
  return false;
}

// Wider than HasGroup: a LayoutGroup is itself an ILayoutController, so this accepts groups as
// well as fitters.
bool HasController(RectTransform* rt) {
  if (!rt || !rt->gameObject()->activeInHierarchy()) return false;
  for (const auto& c : rt->gameObject()->components())
    if (c->alive() && c->enabled() && dynamic_cast<ILayoutController*>(c.get())) return true;
  return false;
}

void Calculate(RectTransform* rt, bool vertical) {
  GameObject* go = rt->gameObject();
  if (!go->activeInHierarchy()) return;
  // Children first; below an object without a group nothing feeds this layout.
  if (HasGroup(rt))
    for (RectTransform* child : rt->children()) Calculate(child, vertical);
  for (const auto& c : go->components()) {
    if (!c->alive() || !c->enabled()) continue;
    if (auto* e = dynamic_cast<ILayoutElement*>(c.get())) {
      if (vertical) e->CalculateLayoutInputVertical();
      else e->CalculateLayoutInputHorizontal();
    }
  }
}

// The object's own controllers run before the recursion, so a child group divides the size its
// parent has just given it. The walk stops at the first object without an active controller.
void Control(RectTransform* rt, bool vertical) {
  GameObject* go = rt->gameObject();
  if (!go->activeInHierarchy() || !HasController(rt)) return;
  // Controllers that size this object (fitters) run before groups that place children.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& c : go->components()) {
      if (!c->alive() || !c->enabled()) continue;
      auto* ctl = dynamic_cast<ILayoutController*>(c.get());
      if (!ctl) continue;
      bool isGroup = dynamic_cast<LayoutGroup*>(c.get()) != nullptr;
      // Pass 0 takes the controllers that are not groups, pass 1 the groups.
      if (isGroup != (pass == 1)) continue;
      if (vertical) ctl->SetLayoutVertical();
      else ctl->SetLayoutHorizontal();
    }
  }
  for (RectTransform* child : rt->children()) Control(child, vertical);
}

void Rebuild(RectTransform* rt) {
  Calculate(rt, false);
  Control(rt, false);
  Calculate(rt, true);
  Control(rt, true);
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rt) {
  if (!rt) return;
  RectTransform* root = rt;
  while (root->parent() && HasGroup(root->parent())) root = root->parent();
  // If the climb moved, root has a group; if it did not, rt needs a controller of its own or there
  // is nothing to lay out.
  if (root == rt && !HasController(rt)) return;
  auto& p = Pending();
  for (auto& r : p)
    if (r.get() == root) return;
  p.emplace_back(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rt) {
  if (rt) Rebuild(rt);
}

void LayoutRebuilder::RebuildPending() {
  LayoutGroup::MarkChangedGroups();
  auto& p = Pending();
  // A rebuild can mark more layouts (texts sized by it); a few rounds settle them.
  for (int round = 0; round < 4 && !p.empty(); ++round) {
    // Roots marked during this round land behind the first n entries, so the erase below leaves
    // them for the next round. Whatever is left after four rounds waits for the next call.
    size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
      // Looked up by index each time, because a rebuild may append to the vector and move its
      // storage.
      RectTransform* rt = p[i].get();
      // Skip roots nested in another pending root: the outer rebuild covers them.
      bool nested = false;
      for (size_t j = 0; j < n && rt; ++j)
        if (j != i && p[j].get() && p[j].get() != rt && rt->IsChildOf(p[j].get())) nested = true;
      if (rt && !nested) Rebuild(rt);
    }
    p.erase(p.begin(), p.begin() + long(n));
  }
}

size_t LayoutRebuilder::pendingCount() { return Pending().size(); }

}  // namespace engine
