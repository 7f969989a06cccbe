/*
 * Turns the pointer events of a frame into handler calls on UI objects. Process feeds them in
 * order to Down, Move and Up, which share data_ as the record of the current press: Down fills it,
 * Move updates it and may start a drag, and Up finishes and clears the press. Handlers are found
 * by walking up from the hit object, and Execute then calls the matching components there. Wheel
 * and text events arrive separately through OnSdlEvent, text going to the selected object. Since a
 * handler can destroy objects, targets are held as Ref and read again between calls.
 */
#include "platform/ui/EventSystem.h"

#include <SDL.h>

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UIRenderer.h"

namespace engine {
namespace {

// Calls fn on every enabled component of go implementing T.
template <class T, class F>
void Execute(GameObject* go, F&& fn) {
  if (!go) return;
  Ref<GameObject> keep(go);
  // The loop goes by index and reads the size again on each turn, because a handler may add or
  // remove components while it runs.
  for (size_t i = 0; i < go->components().size(); ++i) {
    Component* c = go->components()[i].get();
    if (!c->alive() || !c->isActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<T*>(c)) {
      fn(*h);
      // The handler may have destroyed the object, and then its component list must not be touched
      // again.
      if (!keep) return;
    }
  }
}

}  // namespace

EventSystem& EventSystem::Get() {
  static EventSystem instance;
  return instance;
}

void EventSystem::Reset() {
  data_ = PointerEventData();
  // The press is dropped without an up or end-drag call; a selected object still gets OnDeselect
  // below.
  pressed_ = false;
  overUi_ = false;
  SetSelectedGameObject(nullptr);
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
  if (go == selected_.get()) return;
  // The old object hears OnDeselect while selected_ still names it; the new one hears OnSelect
  // after selected_ has changed.
  if (GameObject* old = selected_.get()) Execute<ISelectHandler>(old, [](ISelectHandler& h) { h.OnDeselect(); });
  selected_ = Ref<GameObject>(go);
  if (go) Execute<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
}

GameObject* EventSystem::HitAt(Vector2 p) {
  Graphic* g = UIRenderer::Get().Raycast(p);
  return g ? g->gameObject() : nullptr;
}

void EventSystem::Process() {
  if (!enabled) return;
  for (const PointerEvent& e : Input::pointerEvents()) {
    switch (e.type) {
      case PointerEvent::Type::Down: Down(e.position); break;
      case PointerEvent::Type::Move: Move(e.position); break;
      case PointerEvent::Type::Up: Up(e.position); break;
    }
  }
}

void EventSystem::Down(Vector2 p) {
  // Passing the last known position makes Up skip its extra Move.
  if (pressed_) Up(data_.position);  // a lost up: finish the old press first
  GameObject* hit = HitAt(p);
  overUi_ = hit != nullptr;
  data_ = PointerEventData();
  data_.position = data_.pressPosition = p;
  data_.pointerCurrentRaycast = Ref<GameObject>(hit);
  data_.rawPointerPress = Ref<GameObject>(hit);
  data_.eligibleForClick = true;
  data_.clickCount = 1;
  pressed_ = true;
  // Focus moves to what was pressed, or nowhere.
  SetSelectedGameObject(GetEventHandler<ISelectHandler>(hit));
  GameObject* press = GetEventHandler<IPointerDownHandler>(hit);
  // The nearest down handler owns the press. Without one, the nearest click handler takes its
  // place, so that Up has an object to compare with the release.
  if (press) {
    data_.pointerPress = Ref<GameObject>(press);
    Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
  } else {
    data_.pointerPress = Ref<GameObject>(GetEventHandler<IPointerClickHandler>(hit));
  }
  GameObject* drag = GetEventHandler<IDragHandler>(hit);
  data_.pointerDrag = Ref<GameObject>(drag);
  if (drag)
    Execute<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data_); });
}

void EventSystem::Move(Vector2 p) {
  // The delta must be taken before position is overwritten.
  data_.delta = p - data_.position;
  data_.position = p;
  if (!pressed_) return;
  GameObject* drag = data_.pointerDrag.get();
  if (!drag) return;
  // Distance is measured from the press point, not from the last event, so slow movement adds up:
  // with a threshold of 10, two moves of 5 in one direction start the drag on the second.
  if (!data_.dragging && Vector2::Distance(p, data_.pressPosition) >= dragThreshold) {
    data_.dragging = true;
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
    // A drag taken by another object (a list under a button) cancels the press.
    GameObject* press = data_.pointerPress.get();
    // Clearing pointerPress here keeps Up from sending a second OnPointerUp. When the same object
    // owns press and drag, the press stays and can still end in a click.
    if (press && press != data_.pointerDrag.get()) {
      Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
      data_.eligibleForClick = false;
      data_.pointerPress.Reset();
    }
  }
  // The target is read again because OnBeginDrag may have destroyed it. The move that starts a
  // drag also sends the first OnDrag.
  if (data_.dragging && (drag = data_.pointerDrag.get()))
    Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::Up(Vector2 p) {
  if (!pressed_) return;
  // A release at a new point counts as a last move, which may itself start a drag. It must come
  // before pressed_ is cleared, as Move stops early without a press.
  if (p.x != data_.position.x || p.y != data_.position.y) Move(p);
  pressed_ = false;
  GameObject* hit = HitAt(p);
  data_.pointerCurrentRaycast = Ref<GameObject>(hit);
  GameObject* press = data_.pointerPress.get();
  if (press) Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
  // Read again, since OnPointerUp may have destroyed the pressed object.
  press = data_.pointerPress.get();
  GameObject* click = GetEventHandler<IPointerClickHandler>(hit);
  // A click needs the release to lead to the same object as the press; letting go over another
  // button clicks neither.
  if (press && press == click && data_.eligibleForClick)
    Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
  if (data_.dragging)
    if (GameObject* drag = data_.pointerDrag.get())
      Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
  data_.dragging = false;
  data_.pointerPress.Reset();
  data_.pointerDrag.Reset();
  data_.eligibleForClick = false;
  overUi_ = hit != nullptr;
}

void EventSystem::OnSdlEvent(const SDL_Event& e) {
  if (e.type == SDL_MOUSEWHEEL) {
    int mx = 0, my = 0;
    SDL_GetMouseState(&mx, &my);
    GameObject* target = GetEventHandler<IScrollHandler>(HitAt({float(mx), float(my)}));
    Execute<IScrollHandler>(target, [&](IScrollHandler& h) {
      h.OnScroll({float(e.wheel.x), float(e.wheel.y)});
    });
    return;
  }
  GameObject* sel = selected_.get();
  if (!sel) return;
  auto* field = sel->GetComponent<InputField>();
  if (!field) return;
  if (e.type == SDL_TEXTINPUT) field->AppendText(e.text.text);
  else if (e.type == SDL_TEXTEDITING) field->SetComposition(e.edit.text);
}

}  // namespace engine
