#pragma once
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/EventInterfaces.h"

namespace engine {

// Calls code on pointer events of its object, for game input areas bound by
// code (press down, up, click, drags). It takes drags, so a list around it
// does not scroll from it.
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  enum class Type { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };
  using Callback = std::function<void(PointerEventData&)>;
  EventTrigger() { wantsUpdate_ = false; }

  void AddListener(Type type, Callback fn);
  void RemoveAllListeners();

  void OnPointerDown(PointerEventData& e) override { Fire(Type::PointerDown, e); }
  void OnPointerUp(PointerEventData& e) override { Fire(Type::PointerUp, e); }
  void OnPointerClick(PointerEventData& e) override { Fire(Type::PointerClick, e); }
  void OnBeginDrag(PointerEventData& e) override { Fire(Type::BeginDrag, e); }
  void OnDrag(PointerEventData& e) override { Fire(Type::Drag, e); }
  void OnEndDrag(PointerEventData& e) override { Fire(Type::EndDrag, e); }

 private:
  void Fire(Type t, PointerEventData& e);
  std::vector<std::pair<Type, Callback>> entries_;
};

}  // namespace engine
