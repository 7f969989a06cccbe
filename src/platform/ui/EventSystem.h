#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/EventInterfaces.h"

union SDL_Event;

namespace engine {

class GameObject;
class Graphic;

// Turns the frame's raw pointer events (Input) into down, up, click and
// drag events on the UI: the topmost raycast target under the pointer
// (by canvas order, masks, canvas groups) gets them, or the nearest object
// above it with a handler. One pointer; runs in the input phase.
class EventSystem {
 public:
  static EventSystem& Get();

  // Handles this frame's pointer events from Input.
  void Process();
  // Text typed through SDL (and IME composition), for the focused field.
  void OnSdlEvent(const SDL_Event& e);

  // Pixels the pointer must travel before a press becomes a drag.
  float dragThreshold = 10;
  bool enabled = true;

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject* go);
  // True while the pointer is over (or pressed on) a UI raycast target, so
  // game code can ignore pointer events the UI took.
  bool IsPointerOverGameObject() const { return overUi_; }
  const PointerEventData& pointer() const { return data_; }
  // Forgets the press and selection (tests, scene changes).
  void Reset();

  // The first object from go upwards with an enabled component of type T.
  template <class T>
  static GameObject* GetEventHandler(GameObject* go);

 private:
  void Down(Vector2 p);
  void Move(Vector2 p);
  void Up(Vector2 p);
  GameObject* HitAt(Vector2 p);
  PointerEventData data_;
  Ref<GameObject> selected_;
  bool pressed_ = false;
  bool overUi_ = false;
};

template <class T>
GameObject* EventSystem::GetEventHandler(GameObject* go) {
  for (GameObject* g = go; g; g = g->parent())
    for (const auto& c : g->components())
      if (c->alive() && c->isActiveAndEnabled() && dynamic_cast<T*>(c.get())) return g;
  return nullptr;
}

}  // namespace engine
