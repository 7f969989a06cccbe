/*
 * Collects one frame's pointer and key input in a single static state: the Feed calls write it,
 * the getters read it, and EndFrame clears the per-frame part. There is no locking, so feeding and
 * reading belong on one thread.
 */
#include "platform/core/Input.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

struct InputState {
  Vector2 position;
  bool held = false;
  bool down = false;
  bool up = false;
  std::vector<PointerEvent> events;
  std::vector<std::string> keys;
};

InputState& S() {
  static InputState s;
  return s;
}

}  // namespace

Vector2 Input::pointerPosition() { return S().position; }
bool Input::GetPointerDown() { return S().down; }
bool Input::GetPointerUp() { return S().up; }
bool Input::GetPointer() { return S().held; }
const std::vector<PointerEvent>& Input::pointerEvents() { return S().events; }

bool Input::GetKeyDown(std::string_view name) {
  const auto& keys = S().keys;
  return std::find(keys.begin(), keys.end(), name) != keys.end();
}

const std::vector<std::string>& Input::keysDown() { return S().keys; }

void Input::FeedPointer(PointerEvent::Type type, Vector2 position) {
  InputState& s = S();
  s.position = position;
  switch (type) {
    case PointerEvent::Type::Down:
      // A Down and an Up fed in the same frame leave down and up both true and held false, so a
      // quick tap is not lost.
      s.down = true;
      s.held = true;
      break;
    case PointerEvent::Type::Up:
      s.up = true;
      s.held = false;
      break;
    case PointerEvent::Type::Move:
      break;
  }
  s.events.push_back({type, position});
}

void Input::FeedKey(std::string name) {
  // The cast matters because tolower is undefined for negative char values.
  for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
  S().keys.push_back(std::move(name));
}

void Input::EndFrame() {
  InputState& s = S();
  s.down = s.up = false;
  s.events.clear();
  s.keys.clear();
}

void Input::Reset() { S() = InputState{}; }

}  // namespace engine
