#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace engine {

class GameObject;
class RectTransform;
class Scene;

// Base of every behaviour attached to a GameObject. Life cycle, driven by the
// scene: Awake once, when the object is first active; OnEnable each time the
// component becomes enabled on an active object; Start once, before the first
// Update after that; Update and LateUpdate every frame while enabled;
// OnDisable when it stops being enabled (disable, deactivation, destroy);
// OnDestroy once, if it was awoken. Disabling a component stops its routines.
class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  RectTransform* transform() const;
  // The name of the object it sits on.
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // True between OnEnable and OnDisable.
  bool isActiveAndEnabled() const { return onEnabled_; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // Every fixed step of game time (Time::fixedDeltaTime), before Update;
  // zero or more times a frame.
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool hasFocus) {}
  virtual void OnApplicationPause(bool paused) {}

  // Routines run by this component. A routine runs at once up to its first
  // wait, then from the routine pass of later frames; it is stopped when the
  // component is disabled or destroyed. Starting one on a component that is
  // not enabled does nothing and returns an empty handle.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(const Coroutine& routine);
  void StopAllCoroutines();

  // Calls fn after seconds of game time; InvokeRepeating then every rate
  // seconds. Both are routines of this component and stop with it.
  void Invoke(std::function<void()> fn, float seconds);
  void InvokeRepeating(std::function<void()> fn, float delay, float rate);
  void CancelInvoke();
  bool IsInvoking() const;

  // Message names this component answers to through SendMessage.
  using MessageHandler = std::function<void(const std::string& text)>;
  void RegisterMessage(std::string method, MessageHandler handler);
  // Runs the handler registered for method; false when there is none.
  bool ReceiveMessage(std::string_view method, const std::string& text);

  // Readable type name for log lines.
  std::string typeName() const;

 protected:
  Component() = default;
  // Components that never need Update or LateUpdate (transforms, most
  // graphics) clear this in their constructor to stay off the update list.
  bool wantsUpdate_ = true;

 private:
  friend class GameObject;
  friend class Scene;
  void RefreshEnabledState();
  bool CanRunRoutines() const;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool onEnabled_ = false;
  bool destroyed_ = false;
  int updateIndex_ = -1;
  std::vector<std::pair<std::string, MessageHandler>> messages_;
};

}  // namespace engine

// The member templates above are defined there, after GameObject.
#include "platform/core/GameObject.h"
