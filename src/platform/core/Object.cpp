/*
 * Maintains the table behind Ref: the constructor claims a slot, and InvalidateHandle empties it,
 * bumps its generation and puts it on the free list. A lookup succeeds only while both slot and
 * generation match.
 */
#include "platform/core/Object.h"

#include <cstddef>
#include <vector>

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;  // generation 0 is never valid: a default Ref is null
};

// Main-thread only, like every object operation.
struct HandleTable {
  std::vector<Slot> slots;
  std::vector<uint32_t> freeSlots;
  size_t live = 0;
};

HandleTable& Table() {
  static HandleTable table;
  return table;
}

}  // namespace

Object::Object() {
  HandleTable& t = Table();
  if (t.slots.empty()) t.slots.emplace_back();  // slot 0 stays empty
  if (!t.freeSlots.empty()) {
    slot_ = t.freeSlots.back();
    t.freeSlots.pop_back();
  } else {
    slot_ = uint32_t(t.slots.size());
    t.slots.emplace_back();
  }
  Slot& s = t.slots[slot_];
  s.object = this;
  generation_ = s.generation;
  ++t.live;
}

Object::~Object() { InvalidateHandle(); }

bool Object::alive() const { return detail::LookupHandle(slot_, generation_) == this; }

void Object::InvalidateHandle() {
  HandleTable& t = Table();
  Slot& s = t.slots[slot_];
  // A second call, such as the destructor's after an explicit one, stops here, so a slot already
  // taken by a new object is left alone.
  if (s.object != this || s.generation != generation_) return;
  s.object = nullptr;
  // Slot 3 at generation 1 goes to 2, so an old pair (3, 1) reads null; on wrap-around 0 is
  // skipped.
  if (++s.generation == 0) s.generation = 1;
  t.freeSlots.push_back(slot_);
  --t.live;
}

namespace detail {

Object* LookupHandle(uint32_t slot, uint32_t generation) {
  HandleTable& t = Table();
  if (slot == 0 || slot >= t.slots.size()) return nullptr;
  const Slot& s = t.slots[slot];
  return s.generation == generation ? s.object : nullptr;
}

size_t LiveHandleCount() { return Table().live; }

}  // namespace detail
}  // namespace engine
