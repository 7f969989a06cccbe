#pragma once
#include <cstddef>
#include <cstdint>

namespace engine {

// Base of everything a Ref<T> can point at (game objects and components).
// Each object owns a slot in a handle table; the slot's generation is bumped
// when the object is destroyed, so every Ref to it reads null from then on,
// even before its memory goes at the end of the frame.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // False from the moment Destroy or DestroyImmediate is called.
  bool alive() const;

  uint32_t handleSlot() const { return slot_; }
  uint32_t handleGeneration() const { return generation_; }

 protected:
  Object();
  // Turns every Ref to this object null. Idempotent.
  void InvalidateHandle();

 private:
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

namespace detail {
// Live object in the slot when the generation still matches, else null.
Object* LookupHandle(uint32_t slot, uint32_t generation);
// Number of live handles, for tests and leak checks.
size_t LiveHandleCount();
}  // namespace detail

}  // namespace engine
