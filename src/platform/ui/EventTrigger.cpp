/*
 * Passes the pointer events of its object to the callbacks registered for their type.
 */
#include "platform/ui/EventTrigger.h"

#include "platform/core/ComponentRegistry.h"

namespace engine {

REGISTER_COMPONENT(EventTrigger);

void EventTrigger::AddListener(Type type, Callback fn) { entries_.emplace_back(type, std::move(fn)); }

void EventTrigger::RemoveAllListeners() { entries_.clear(); }

void EventTrigger::Fire(Type t, PointerEventData& e) {
  Ref<EventTrigger> self(this);
  // Callbacks may add or clear listeners; the copy keeps this loop valid.
  auto copy = entries_;
  for (auto& [type, fn] : copy) {
    if (!self) return;
    if (type == t && fn) fn(e);
  }
}

}  // namespace engine
