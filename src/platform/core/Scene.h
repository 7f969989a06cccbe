#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace engine {

class Component;
class GameObject;
class Object;
class RectTransform;

// Owns every game object and runs the per-object phases of a frame. The
// current scene is the newest one alive: one a test makes, else the default
// scene the application runs. A Scene that goes tears its objects down and
// leaves the list, in whatever order scenes go.
class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  static Scene& Current();

  // Roots in sibling order.
  const std::vector<RectTransform*>& roots() const { return roots_; }
  size_t objectCount() const { return objects_.size(); }
  size_t pendingDeleteCount() const { return pendingDelete_.size(); }

  // Frame phases, in the order the frame loop runs them.
  void RunDelayedDestroys();  // Destroy(object, seconds) that came due
  void RunStart();            // Start of components enabled since the last pass
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void BroadcastFocus(bool hasFocus);
  void BroadcastPause(bool paused);
  void FreeDestroyed();  // end of frame: memory of destroyed objects goes

  // Destroys every root not tagged persistent (a scene change).
  void DestroyNonPersistent();
  // Destroys everything now, persistent objects included (exit, tests).
  void Clear();

 private:
  friend class GameObject;
  friend class Component;
  friend class RectTransform;
  friend void Destroy(Object*);
  friend void Destroy(Object*, float);
  friend void DestroyImmediate(Object*);

  // Runs one life-cycle call, logging what it throws.
  static void Call(Component* c, void (Component::*fn)(), const char* what);
  GameObject* NewObject(std::string name);
  void AddToUpdateList(Component* c);
  void RemoveFromUpdateList(Component* c);
  void DestroyObject(GameObject* go);
  void DestroyComponent(Component* c);
  void FreeNow(Object* object);

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<RectTransform*> roots_;
  std::vector<Component*> updateList_;  // null where a component left; compacted at end of frame
  size_t updateHoles_ = 0;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<std::unique_ptr<Object>> pendingDelete_;
  struct DelayedDestroy {
    Ref<Object> target;
    double time;
  };
  std::vector<DelayedDestroy> delayed_;
};

}  // namespace engine
