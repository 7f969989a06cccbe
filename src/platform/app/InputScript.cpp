/*
 * Turns a text script into events ordered by frame and plays them back as the frame number
 * advances. Load passes the file's text to Parse, which stores the valid lines, counts the bad
 * ones and sorts once at the end. FeedUpTo walks the sorted list with next_, which only moves
 * forward, so an event is delivered at most once. Pointer and key events go straight to Input,
 * while focus and pause events go back to the caller.
 */
#include "platform/app/InputScript.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/core/Input.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

// The views point into the line's buffer and are valid only while that text lives. '\r' counts as
// a blank, so CRLF files parse like the others.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

// Succeeds only when the number takes up the whole word and fits: "12" passes, "12x" and "+12" do
// not.
bool ToInt(std::string_view s, int& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

bool ToFloat(std::string_view s, float& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

InputScript InputScript::Parse(std::string_view text, std::string_view source) {
  InputScript script;
  int lineNo = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    std::string_view line = text.substr(pos, nl == std::string_view::npos ? text.npos : nl - pos);
    // With no newline left, pos goes one past the end and stops the loop after this last line.
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    ++lineNo;
    // The cut comes before the split into words, so '#' ends the line even inside a key name.
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    auto w = Words(line);
    if (w.empty()) continue;
    ScriptedEvent e;
    e.line = lineNo;
    std::string why;
    // Does not leave the loop by itself: each use must be followed by continue, or the bad event
    // would be stored.
    auto bad = [&](const std::string& reason) {
      Debug::LogWarning(std::string(source) + ":" + std::to_string(lineNo) + ": " + reason +
                        " (line skipped)");
      ++script.badLines_;
    };
    if (!ToInt(w[0], e.frame) || e.frame < 0) {
      bad("bad frame number '" + std::string(w[0]) + "'");
      continue;
    }
    if (w.size() < 2) {
      bad("missing event");
      continue;
    }
    std::string_view verb = w[1];
    if (verb == "down" || verb == "move" || verb == "up" || verb == "tap") {
      if (w.size() != 4 || !ToFloat(w[2], e.position.x) || !ToFloat(w[3], e.position.y)) {
        bad("want '" + std::string(verb) + " X Y'");
        continue;
      }
      e.kind = verb == "down" ? ScriptedEvent::Kind::Down
               : verb == "move" ? ScriptedEvent::Kind::Move
               : verb == "up"   ? ScriptedEvent::Kind::Up
                                : ScriptedEvent::Kind::Tap;
    } else if (verb == "key") {
      if (w.size() < 3) {
        bad("want 'key NAME'");
        continue;
      }
      e.kind = ScriptedEvent::Kind::Key;
      // Key names may hold spaces ("ac back").
      std::string name(w[2]);
      for (size_t i = 3; i < w.size(); ++i) name += " " + std::string(w[i]);
      e.key = std::move(name);
    } else if (verb == "focus" || verb == "pause") {
      if (w.size() != 3 || (w[2] != "on" && w[2] != "off")) {
        bad("want '" + std::string(verb) + " on|off'");
        continue;
      }
      e.kind = verb == "focus" ? ScriptedEvent::Kind::Focus : ScriptedEvent::Kind::Pause;
      e.on = w[2] == "on";
    } else {
      bad("unknown event '" + std::string(verb) + "'");
      continue;
    }
    script.events_.push_back(std::move(e));
  }
  // FeedUpTo stops at the first event past its frame, so it needs frame order. The sort must be
  // stable, or a down and an up on the same frame could swap.
  std::stable_sort(script.events_.begin(), script.events_.end(),
                   [](const ScriptedEvent& a, const ScriptedEvent& b) { return a.frame < b.frame; });
  return script;
}

std::optional<InputScript> InputScript::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Debug::LogError("cannot read input script " + path);
    return std::nullopt;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return Parse(ss.str(), path);
}

// Catches up on skipped frames: with events at 3 and 5, a call for 6 right after one for 2
// delivers both, in order.
std::vector<ScriptedEvent> InputScript::FeedUpTo(int frame) {
  std::vector<ScriptedEvent> app;
  while (next_ < events_.size() && events_[next_].frame <= frame) {
    const ScriptedEvent& e = events_[next_++];
    switch (e.kind) {
      case ScriptedEvent::Kind::Down: Input::FeedPointer(PointerEvent::Type::Down, e.position); break;
      case ScriptedEvent::Kind::Move: Input::FeedPointer(PointerEvent::Type::Move, e.position); break;
      case ScriptedEvent::Kind::Up: Input::FeedPointer(PointerEvent::Type::Up, e.position); break;
      case ScriptedEvent::Kind::Tap:
        Input::FeedPointer(PointerEvent::Type::Down, e.position);
        Input::FeedPointer(PointerEvent::Type::Up, e.position);
        break;
      case ScriptedEvent::Kind::Key: Input::FeedKey(e.key); break;
      case ScriptedEvent::Kind::Focus:
      case ScriptedEvent::Kind::Pause: app.push_back(e); break;
    }
  }
  return app;
}

}  // namespace engine
