#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vector2.h"

namespace engine {

// One pointer event of a frame, in window pixels (origin top left).
struct PointerEvent {
  enum class Type { Down, Move, Up };
  Type type = Type::Move;
  Vector2 position;
};

// The raw pointer (mouse or first finger) and key presses of this frame,
// fed by the SDL events and by an --input script before the frame's
// Update. The UI event system and the puzzle's drag read it.
class Input {
 public:
  static Vector2 pointerPosition();
  // Went down / came up during this frame (both for a tap).
  static bool GetPointerDown();
  static bool GetPointerUp();
  // Held at the end of the events fed so far.
  static bool GetPointer();
  // This frame's pointer events in the order they came.
  static const std::vector<PointerEvent>& pointerEvents();

  // Keys pressed this frame by lower-case SDL name ("escape", "return",
  // "ac back").
  static bool GetKeyDown(std::string_view name);
  static const std::vector<std::string>& keysDown();

  static void FeedPointer(PointerEvent::Type type, Vector2 position);
  static void FeedKey(std::string name);
  // Called by the frame loop after the frame: clears this frame's events and
  // flags, keeps the position and whether the pointer is held.
  static void EndFrame();
  // Forgets everything (tests).
  static void Reset();
};

}  // namespace engine
