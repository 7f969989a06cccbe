/*
 * Implements scene nodes: creation, the active state, attaching components, lookup by name or
 * path, and message delivery. An object's effective active state is cached and depends on its own
 * flag, its destroying flag and its parent's cached state, so a change is pushed down the tree by
 * RefreshActiveInHierarchy. That method and Attach are where Awake gets called here. Both expect
 * callbacks to alter the scene, so handles are checked again after user code has run.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

Ref<GameObject> GameObject::Create(std::string name, GameObject* parent) {
  Scene& scene = Scene::Current();
  if (parent && parent->destroying_) {
    Debug::LogWarning("object " + name + " made under destroyed " + parent->name() +
                      " becomes a root");
    parent = nullptr;
  }
  GameObject* go = scene.NewObject(std::move(name));
  // The transform must exist by now, as every hierarchy link runs through it.
  RectTransform* t = go->transform_;
  if (parent) {
    t->parent_ = parent->transform_;
    parent->transform_->children_.push_back(t);
    parent->transform_->Touch();
  } else {
    scene.roots_.push_back(t);
  }
  // Needs the parent link in place. A new object starts with activeInHierarchy_ false, so under an
  // active parent this switches it on, and under an inactive one nothing changes.
  go->RefreshActiveInHierarchy();
  return go;
}

bool GameObject::persistent() const {
  for (const GameObject* g = this; g; g = g->parent())
    if (g->tag_ == kPersistentTag) return true;
  return false;
}

GameObject* GameObject::parent() const {
  RectTransform* p = transform_->parent();
  return p ? p->gameObject() : nullptr;
}

size_t GameObject::childCount() const { return transform_->children().size(); }

GameObject* GameObject::GetChild(size_t index) const {
  const auto& kids = transform_->children();
  return index < kids.size() ? kids[index]->gameObject() : nullptr;
}

void GameObject::SetActive(bool active) {
  // activeSelf_ is recorded even below an inactive parent, where it shows no effect until that
  // parent is activated.
  if (activeSelf_ == active || destroying_) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
  GameObject* p = parent();
  bool now = activeSelf_ && !destroying_ && (p ? p->activeInHierarchy_ : true);
  // Stops the walk when the cached state already holds: a child whose own flag is off stays false
  // when its parent turns on, so its subtree is not visited.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Callbacks may add, remove or deactivate anything: work on handles and
  // let each component recompute its state from what holds now.
  std::vector<Ref<Component>> comps;
  comps.reserve(components_.size());
  for (auto& c : components_) comps.emplace_back(c.get());
  for (Component* c : comps) {
    if (!c) continue;
    // activeInHierarchy_ is read again for each component, since an earlier callback may have
    // switched the object off; the remaining ones then stay unawoken until the next activation.
    // awoken_ is set before the call so that a nested refresh can't run Awake twice.
    if (activeInHierarchy_ && !c->awoken_ && !c->destroyed_) {
      c->awoken_ = true;
      Scene::Call(c, &Component::Awake, "Awake");
      // Awake may have destroyed its own component.
      if (!c->alive()) continue;
    }
    c->RefreshEnabledState();
  }
  std::vector<Ref<GameObject>> kids;
  kids.reserve(transform_->children().size());
  for (RectTransform* k : transform_->children()) kids.emplace_back(k->gameObject());
  // Skips children that a callback destroyed or moved to another parent.
  for (GameObject* k : kids)
    if (k && k->parent() == this) k->RefreshActiveInHierarchy();
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  if (!raw) return nullptr;
  // An object holds a single RectTransform. The rejected one is freed on return and the caller
  // gets the existing one. While transform_ is null, the first is let through.
  if (transform_ && dynamic_cast<RectTransform*>(raw)) {
    Debug::LogError("object " + name_ + " already has a RectTransform");
    return transform_;
  }
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  if (destroying_) {
    // Added to an object being destroyed: never awoken, freed with it.
    raw->destroyed_ = true;
    raw->InvalidateHandle();
    return raw;
  }
  if (raw->wantsUpdate_) Scene::Current().AddToUpdateList(raw);
  // On an inactive object Awake is left to the refresh that later activates it.
  if (activeInHierarchy_) {
    raw->awoken_ = true;
    Scene::Call(raw, &Component::Awake, "Awake");
    if (raw->alive()) raw->RefreshEnabledState();
  }
  return raw;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  // A name without a slash is compared whole against active objects, and the first match in
  // depth-first order wins.
  if (nameOrPath.find('/') == std::string_view::npos) {
    GameObject* found = nullptr;
    VisitAll(false, [&](GameObject& g) {
      if (g.name() != nameOrPath) return false;
      found = &g;
      return true;
    });
    return found;
  }
  // A path: "/A/B" starts at a root named A; "A/B" at any active object named A.
  bool fromRoot = nameOrPath.front() == '/';
  std::string_view path = nameOrPath;
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  // For "/A/B/C" the path is now "A/B/C", so first is "A" and rest is "B/C".
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
  GameObject* found = nullptr;
  VisitAll(false, [&](GameObject& g) {
    if (g.name() != first || (fromRoot && g.parent())) return false;
    RectTransform* t = g.transform()->Find(rest);
    // The walk skips inactive objects, but the child lookup can end on one, so the target is
    // checked too. Returning false moves on to the next object named first, so one A lacking the
    // child doesn't end the search.
    if (!t || !t->gameObject()->activeInHierarchy()) return false;
    found = t->gameObject();
    return true;
  });
  return found;
}

bool GameObject::VisitSubtree(bool includeInactive, const std::function<bool(GameObject&)>& visit) {
  // An inactive object has no active descendants, so the whole branch can be skipped.
  if (!includeInactive && !activeInHierarchy_) return false;
  if (destroying_) return false;
  if (visit(*this)) return true;
  const auto& kids = transform_->children();
  // Indexing with a fresh size each time tolerates children appended by visit; removing one during
  // the walk would shift its siblings and skip some.
  for (size_t i = 0; i < kids.size(); ++i)
    if (kids[i]->gameObject()->VisitSubtree(includeInactive, visit)) return true;
  return false;
}

bool GameObject::VisitAll(bool includeInactive, const std::function<bool(GameObject&)>& visit) {
  const auto& roots = Scene::Current().roots();
  for (size_t i = 0; i < roots.size(); ++i)
    if (roots[i]->gameObject()->VisitSubtree(includeInactive, visit)) return true;
  return false;
}

bool GameObject::SendMessage(std::string_view method, const std::string& text) {
  // Handles, because a receiver may destroy other components; those then read null and are passed
  // over. Delivery goes on after the first component accepts.
  std::vector<Ref<Component>> comps;
  for (auto& c : components_) comps.emplace_back(c.get());
  bool delivered = false;
  for (Component* c : comps)
    if (c && c->ReceiveMessage(method, text)) delivered = true;
  return delivered;
}

bool SendMessage(std::string_view objectName, std::string_view method, const std::string& text) {
  GameObject* go = GameObject::Find(objectName);
  if (!go) {
    Debug::LogWarning("SendMessage " + std::string(method) + ": no active object named " +
                      std::string(objectName));
    return false;
  }
  if (!go->SendMessage(method, text)) {
    Debug::LogWarning("SendMessage: " + std::string(objectName) + " has no receiver for " +
                      std::string(method));
    return false;
  }
  return true;
}

}  // namespace engine
