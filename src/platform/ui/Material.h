#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Color.h"

namespace engine {

// A named look applied to a graphic: a tint, a two-colour gradient (top to
// bottom, or left to right), a soft glow behind it, grey (disabled or locked
// things). Defined in data/Materials/*.json.
struct Material {
  std::string name;
  Color tint = Color::White();
  bool gradient = false;
  bool horizontal = false;
  Color from = Color::White(), to = Color::White();  // top (left) and bottom (right)
  bool glow = false;
  Color glowColor = Color::FromHex(0xFFD54A);
  float glowSize = 24;  // layout units beyond the rect
  bool grey = false;

  // Null (with one log line) for an unknown name.
  static const Material* Find(std::string_view name);
  // Loads every *.json of the folder; returns the errors.
  static std::vector<std::string> LoadAll(const std::string& dir);
  // Adds or replaces one (code-made materials, tests).
  static const Material* Define(const Material& m);
};

}  // namespace engine
