#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vector2.h"

namespace engine {

// One line of an --input script.
struct ScriptedEvent {
  enum class Kind { Down, Move, Up, Tap, Key, Focus, Pause };
  int frame = 0;
  Kind kind = Kind::Move;
  Vector2 position;  // window pixels
  std::string key;   // Key
  bool on = false;   // Focus: gained; Pause: paused
  int line = 0;
};

// A script of input events by frame, one a line:
//   FRAME down|move|up X Y   pointer events in window pixels
//   FRAME tap X Y            down and up in the same frame
//   FRAME key NAME           a key press (SDL key name, e.g. escape)
//   FRAME focus on|off       window focus gained or lost
//   FRAME pause on|off       app sent to the background or back
// FRAME is Time::frameCount (the first frame is 1); '#' starts a comment.
// Events are fed before that frame's Update, in file order within a frame.
class InputScript {
 public:
  // Bad lines are logged with their number and skipped.
  static InputScript Parse(std::string_view text, std::string_view source = "input");
  // Null (with a log line) when the file cannot be read.
  static std::optional<InputScript> Load(const std::string& path);

  const std::vector<ScriptedEvent>& events() const { return events_; }
  size_t badLines() const { return badLines_; }

  // Pointer and key events due by frame (not fed yet) go to Input; focus
  // and pause events are returned for the application to deliver.
  std::vector<ScriptedEvent> FeedUpTo(int frame);
  bool finished() const { return next_ >= events_.size(); }

 private:
  std::vector<ScriptedEvent> events_;  // sorted by frame, file order kept
  size_t next_ = 0;
  size_t badLines_ = 0;
};

}  // namespace engine
