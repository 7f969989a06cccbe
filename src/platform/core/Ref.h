#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "platform/core/Object.h"

namespace engine {

// Weak, generation-checked handle to a game object or component. Reads null
// as soon as the target is destroyed. Routines, tweens, callbacks and reply
// handlers that may outlive what they touch hold a Ref, never a raw pointer.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) {
    if (object) {
      const Object* o = object;
      slot_ = o->handleSlot();
      generation_ = o->handleGeneration();
    }
  }
  Ref(T& object) : Ref(&object) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : slot_(other.slot_), generation_(other.generation_) {}

  // The target, or null once it was destroyed.
  T* get() const { return static_cast<T*>(detail::LookupHandle(slot_, generation_)); }
  operator T*() const { return get(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  // Same target, whether or not it is still alive.
  bool SameTarget(const Ref& other) const {
    return slot_ == other.slot_ && generation_ == other.generation_;
  }
  void Reset() { slot_ = generation_ = 0; }

 private:
  template <class U>
  friend class Ref;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine
