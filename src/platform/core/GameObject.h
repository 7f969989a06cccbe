#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace engine {

class RectTransform;

// A named node of the scene: an active flag, a RectTransform holding its
// place in the hierarchy, and an ordered list of components. The scene owns
// every object; code elsewhere keeps Ref<GameObject>.
class GameObject : public Object {
 public:
  // Objects tagged this way (or under one so tagged) survive
  // Scene::DestroyNonPersistent, like the framework and manager roots.
  static constexpr std::string_view kPersistentTag = "persistent";

  // Makes an active object under parent (a root when null).
  static Ref<GameObject> Create(std::string name, GameObject* parent = nullptr);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  // Tagged persistent itself or under an object that is.
  bool persistent() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  RectTransform* transform() const { return transform_; }
  GameObject* parent() const;
  size_t childCount() const;
  GameObject* GetChild(size_t index) const;

  // Adds a component; on an active object its Awake and OnEnable run before
  // this returns.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component* Attach(std::unique_ptr<Component> component);

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // This object first, then its descendants depth-first in sibling order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // This object first, then its ancestors.
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // The first active object with this name, searching the roots depth-first.
  // A name with '/' is a path of child names: "Canvas/Top" starts at any
  // active object named Canvas, "/UIFramework/Canvas/Top" at a root.
  static GameObject* Find(std::string_view nameOrPath);
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false);
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

  // Delivers a message to every component of this object that registered the
  // method; false when none did.
  bool SendMessage(std::string_view method, const std::string& text = {});

  // Visits this object and its descendants depth-first (pre-order); stops
  // when visit returns true and returns true then.
  bool VisitSubtree(bool includeInactive, const std::function<bool(GameObject&)>& visit);
  // Visits every object of the current scene the same way.
  static bool VisitAll(bool includeInactive, const std::function<bool(GameObject&)>& visit);

  bool destroying() const { return destroying_; }

 private:
  friend class Scene;
  friend class Component;
  friend class RectTransform;
  explicit GameObject(std::string name);
  // Recomputes activeInHierarchy for this subtree and runs the resulting
  // Awake, OnEnable and OnDisable calls.
  void RefreshActiveInHierarchy();

  std::string name_;
  std::string tag_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
  RectTransform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  size_t sceneIndex_ = 0;
};

// Destroys an object (with its subtree) or a component: every Ref to it reads
// null at once, OnDisable and OnDestroy run now, and the memory is freed at
// the end of the frame, so code running inside the destroyed object may
// finish its call safely.
void Destroy(Object* object);
// Destroys after delay seconds of game time.
void Destroy(Object* object, float delaySeconds);
// Like Destroy, but frees the memory now. Never call it on an object whose
// code is on the stack.
void DestroyImmediate(Object* object);

// Delivers method(text) to the first active object with this name; logs and
// returns false when the object or a receiver is missing.
bool SendMessage(std::string_view objectName, std::string_view method,
                 const std::string& text = {});

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return GameObject::FindObjectOfType<T>(includeInactive);
}

// ---- templates ----

template <class T>
T* GameObject::GetComponent() const {
  if constexpr (std::is_same_v<T, RectTransform>) {
    return transform_;
  } else {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) return t;
    return nullptr;
  }
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  const_cast<GameObject*>(this)->VisitSubtree(includeInactive, [&](GameObject& g) {
    found = g.GetComponent<T>();
    return found != nullptr;
  });
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  const_cast<GameObject*>(this)->VisitSubtree(includeInactive, [&](GameObject& g) {
    for (T* t : g.GetComponents<T>()) out.push_back(t);
    return false;
  });
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* g = this; g; g = g->parent())
    if (T* t = g->GetComponent<T>()) return t;
  return nullptr;
}

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
  T* found = nullptr;
  VisitAll(includeInactive, [&](GameObject& g) {
    found = g.GetComponent<T>();
    return found != nullptr;
  });
  return found;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  VisitAll(includeInactive, [&](GameObject& g) {
    for (T* t : g.GetComponents<T>()) out.push_back(t);
    return false;
  });
  return out;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
