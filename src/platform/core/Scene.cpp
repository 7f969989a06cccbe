/*
 * Owns the game objects and drives component callbacks through the phases of a frame. Destruction
 * has two stages: DestroyObject and DestroyComponent run the callbacks, turn Refs null and move
 * ownership to pendingDelete_, and FreeDestroyed later releases the memory. The update phases walk
 * updateList_ by index; a component that leaves puts a null hole there, which FreeDestroyed
 * compacts. An exception from a callback run through Call is logged and does not stop the phase.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

// Live scenes, the current one last. A scene leaves the list wherever it is
// when it goes, so destroying scenes out of order never leaves a dangling
// current scene.
std::vector<Scene*>& Live() {
  static auto* live = new std::vector<Scene*>();
  return *live;
}

}  // namespace

Scene::Scene() { Live().push_back(this); }

Scene::~Scene() {
  // Clear runs while this scene is still listed, so if it is the newest one, OnDestroy callbacks
  // that use Scene::Current still reach it and not an older or freshly made scene.
  Clear();
  std::erase(Live(), this);
}

Scene& Scene::Current() {
  // The default scene is never deleted: objects may still be torn down by
  // static destructors of other services.
  if (Live().empty()) new Scene();
  return *Live().back();
}

void Scene::Call(Component* c, void (Component::*fn)(), const char* what) {
  try {
    (c->*fn)();
  } catch (const std::exception& e) {
    Debug::LogException(e, c->typeName() + "." + what + " on " + c->name());
  } catch (...) {
    Debug::LogError(c->typeName() + "." + what + " on " + c->name() + " threw");
  }
}

GameObject* Scene::NewObject(std::string name) {
  auto go = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject* raw = go.get();
  // The index lets DestroyObject find the owning entry without a search, so it must be updated
  // whenever objects_ is reordered.
  raw->sceneIndex_ = objects_.size();
  objects_.push_back(std::move(go));
  raw->transform_ = static_cast<RectTransform*>(raw->Attach(std::make_unique<RectTransform>()));
  return raw;
}

void Scene::AddToUpdateList(Component* c) {
  c->updateIndex_ = int(updateList_.size());
  updateList_.push_back(c);
}

void Scene::RemoveFromUpdateList(Component* c) {
  if (c->updateIndex_ < 0) return;
  // Nulling the entry instead of erasing it keeps the position of a running update loop and the
  // updateIndex_ of the other components valid.
  updateList_[size_t(c->updateIndex_)] = nullptr;
  c->updateIndex_ = -1;
  ++updateHoles_;
}

namespace {

void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
  out.push_back(go);
  RectTransform* t = go->transform();
  for (RectTransform* child : t->children()) CollectSubtree(child->gameObject(), out);
}

}  // namespace

void Scene::DestroyObject(GameObject* go) {
  if (!go || go->destroying_ || !go->alive()) return;
  std::vector<GameObject*> tree;
  CollectSubtree(go, tree);
  // Marked before any callback runs, so an OnDisable or OnDestroy that destroys an object of this
  // tree returns at the guard above.
  for (GameObject* g : tree) g->destroying_ = true;
  // OnDisable for the whole subtree first, then OnDestroy, so a component's
  // OnDestroy still finds its children in place.
  for (GameObject* g : tree)
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      c->destroyed_ = true;
      c->RefreshEnabledState();
    }
  for (GameObject* g : tree)
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      if (c->awoken_) {
        // Cleared before the call so that OnDestroy cannot run twice; a component that never awoke
        // gets no OnDestroy.
        c->awoken_ = false;
        Call(c, &Component::OnDestroy, "OnDestroy");
      }
    }
  // Children that callbacks attached meanwhile go the same way.
  for (GameObject* g : tree) {
    std::vector<RectTransform*> kids = g->transform_->children_;
    for (RectTransform* k : kids)
      if (!k->gameObject()->destroying_) DestroyObject(k->gameObject());
  }
  RectTransform* t = go->transform_;
  auto& siblings = t->Siblings();
  std::erase(siblings, t);
  if (t->parent_) t->parent_->Touch();
  t->parent_ = nullptr;
  for (GameObject* g : tree) {
    for (auto& c : g->components_) {
      RemoveFromUpdateList(c.get());
      c->InvalidateHandle();
    }
    g->InvalidateHandle();
    // Swap and pop: removing index 1 of 5 moves the object at 4 into 1 and corrects its
    // sceneIndex_. The cost does not grow with the scene, but objects_ keeps no order.
    size_t i = g->sceneIndex_;
    std::unique_ptr<GameObject> owned = std::move(objects_[i]);
    if (i + 1 != objects_.size()) {
      objects_[i] = std::move(objects_.back());
      objects_[i]->sceneIndex_ = i;
    }
    objects_.pop_back();
    pendingDelete_.push_back(std::move(owned));
  }
}

void Scene::DestroyComponent(Component* c) {
  if (!c || c->destroyed_ || !c->alive()) return;
  GameObject* go = c->gameObject_;
  if (c == go->transform_) {
    Debug::LogError("a RectTransform is destroyed only with its object (" + go->name() + ")");
    return;
  }
  c->destroyed_ = true;
  c->RefreshEnabledState();
  if (c->awoken_) {
    c->awoken_ = false;
    Call(c, &Component::OnDestroy, "OnDestroy");
  }
  RemoveFromUpdateList(c);
  c->InvalidateHandle();
  auto& list = go->components_;
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->get() == c) {
      // The owner moves to pendingDelete_ first, so erasing the emptied entry does not free a
      // component whose method may still be on the stack.
      pendingDelete_.push_back(std::move(*it));
      list.erase(it);
      break;
    }
}

void Scene::RunDelayedDestroys() {
  if (delayed_.empty()) return;
  // Due entries are collected first because Destroy runs callbacks that may add to delayed_, which
  // must not change inside erase_if.
  std::vector<DelayedDestroy> due;
  std::erase_if(delayed_, [&](const DelayedDestroy& d) {
    if (!d.target) return true;
    // The small slack lets a target due at 2.0 go at 1.9999995 instead of waiting another frame.
    if (Time::time() + 1e-6 < d.time) return false;
    due.push_back(d);
    return true;
  });
  for (auto& d : due) Destroy(d.target.get());
}

void Scene::RunStart() {
  if (pendingStart_.empty()) return;
  // Anything queued by a Start call lands in the emptied pendingStart_ and waits for the next
  // pass. The Refs in the batch read null for components an earlier Start destroyed.
  std::vector<Ref<Component>> batch = std::move(pendingStart_);
  pendingStart_.clear();
  for (Component* c : batch)
    if (c && c->onEnabled_ && !c->started_) {
      c->started_ = true;
      Call(c, &Component::Start, "Start");
    }
}

void Scene::RunUpdate() {
  // Components added meanwhile are appended and skipped: they have not
  // started yet, and start in the next frame.
  for (size_t i = 0; i < updateList_.size(); ++i) {
    Component* c = updateList_[i];
    if (c && c->onEnabled_ && c->started_) Call(c, &Component::Update, "Update");
  }
}

void Scene::RunFixedUpdate() {
  for (size_t i = 0; i < updateList_.size(); ++i) {
    Component* c = updateList_[i];
    if (c && c->onEnabled_ && c->started_) Call(c, &Component::FixedUpdate, "FixedUpdate");
  }
}

void Scene::RunLateUpdate() {
  for (size_t i = 0; i < updateList_.size(); ++i) {
    Component* c = updateList_[i];
    if (c && c->onEnabled_ && c->started_) Call(c, &Component::LateUpdate, "LateUpdate");
  }
}

namespace {

// Returns Refs because a callback may destroy a component later in the list, which the broadcast
// loops then skip as null.
std::vector<Ref<Component>> EnabledComponents() {
  std::vector<Ref<Component>> out;
  GameObject::VisitAll(false, [&](GameObject& g) {
    for (auto& c : g.components())
      if (c->isActiveAndEnabled()) out.emplace_back(c.get());
    return false;
  });
  return out;
}

}  // namespace

void Scene::BroadcastFocus(bool hasFocus) {
  for (Component* c : EnabledComponents()) {
    if (!c) continue;
    try {
      c->OnApplicationFocus(hasFocus);
    } catch (const std::exception& e) {
      Debug::LogException(e, c->typeName() + ".OnApplicationFocus");
    }
  }
}

void Scene::BroadcastPause(bool paused) {
  for (Component* c : EnabledComponents()) {
    if (!c) continue;
    try {
      c->OnApplicationPause(paused);
    } catch (const std::exception& e) {
      Debug::LogException(e, c->typeName() + ".OnApplicationPause");
    }
  }
}

void Scene::FreeDestroyed() {
  // Destructors may destroy more; keep going until nothing is left.
  while (!pendingDelete_.empty()) {
    std::vector<std::unique_ptr<Object>> batch = std::move(pendingDelete_);
    pendingDelete_.clear();
    batch.clear();
  }
  if (updateHoles_ > 0) {
    // The stored indices must follow the compaction: [A, null, B] becomes [A, B], and B's index
    // goes from 2 to 1. This must not run inside an update loop.
    std::erase(updateList_, nullptr);
    for (size_t i = 0; i < updateList_.size(); ++i) updateList_[i]->updateIndex_ = int(i);
    updateHoles_ = 0;
  }
}

void Scene::DestroyNonPersistent() {
  // Destroying a root changes roots_, so the loop runs over a copy. A root that another's callback
  // already passed to Destroy is ignored by DestroyObject.
  std::vector<RectTransform*> roots = roots_;
  for (RectTransform* r : roots)
    if (!r->gameObject()->persistent()) DestroyObject(r->gameObject());
}

void Scene::Clear() {
  // OnDestroy may create objects; a bounded number of sweeps takes those too.
  for (int sweep = 0; sweep < 16 && !roots_.empty(); ++sweep) {
    std::vector<RectTransform*> roots = roots_;
    for (RectTransform* r : roots) DestroyObject(r->gameObject());
  }
  delayed_.clear();
  pendingStart_.clear();
  FreeDestroyed();
}

void Destroy(Object* object) {
  if (!object || !object->alive()) return;
  Scene& scene = Scene::Current();
  if (auto* go = dynamic_cast<GameObject*>(object)) scene.DestroyObject(go);
  else if (auto* c = dynamic_cast<Component*>(object)) scene.DestroyComponent(c);
}

void Destroy(Object* object, float delaySeconds) {
  if (!object || !object->alive()) return;
  if (delaySeconds <= 0.f) return Destroy(object);
  // Holding a Ref means a target destroyed earlier simply drops out in RunDelayedDestroys.
  Scene::Current().delayed_.push_back({Ref<Object>(object), Time::time() + delaySeconds});
}

void DestroyImmediate(Object* object) {
  if (!object || !object->alive()) return;
  Scene& scene = Scene::Current();
  // Destruction appends to pendingDelete_, so entries past this size came from this call; popping
  // from the back frees them and leaves the earlier ones for FreeDestroyed.
  size_t before = scene.pendingDelete_.size();
  Destroy(object);
  while (scene.pendingDelete_.size() > before) scene.pendingDelete_.pop_back();
}

}  // namespace engine
