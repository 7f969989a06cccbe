/*
 * Converts JSON values into engine types, and throws a message naming the expected form when a
 * value does not fit, so a caller gets either a full result or an exception.
 */
#include "platform/ui/UIFields.h"

#include "platform/render/SpriteAtlas.h"

namespace engine::ui_fields {

Vector2 Vec2(const nlohmann::ordered_json& v) {
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
    throw std::runtime_error("expected [x, y]");
  return {v[0].get<float>(), v[1].get<float>()};
}

Color ColorValue(const nlohmann::ordered_json& v) {
  Color c;
  if (!v.is_string() || !Color::Parse(v.get<std::string>(), c))
    throw std::runtime_error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
  return c;
}

const Sprite* SpriteValue(const nlohmann::ordered_json& v) {
  // Null and an empty name both mean no sprite, unlike an unknown name, which is an error.
  if (v.is_null()) return nullptr;
  if (!v.is_string()) throw std::runtime_error("expected a sprite name");
  std::string name = v.get<std::string>();
  if (name.empty()) return nullptr;
  if (!SpriteAtlas::Get().Has(name)) throw std::runtime_error("unknown sprite \"" + name + "\"");
  return SpriteAtlas::Get().Find(name);
}

float Number(const nlohmann::ordered_json& v) {
  if (!v.is_number()) throw std::runtime_error("expected a number");
  return v.get<float>();
}

// Takes an index or a name: with Wrap and Overflow, both 1 and "Overflow" give 1. The number 2, a
// name in other case or a float such as 1.0 ends in the error that lists the names.
int EnumIndex(const nlohmann::ordered_json& v, std::initializer_list<const char*> names) {
  if (v.is_number_integer()) {
    int i = v.get<int>();
    if (i >= 0 && i < int(names.size())) return i;
  } else if (v.is_string()) {
    std::string s = v.get<std::string>();
    int i = 0;
    for (const char* n : names) {
      if (s == n) return i;
      ++i;
    }
  }
  std::string all;
  for (const char* n : names) all += std::string(all.empty() ? "" : ", ") + n;
  throw std::runtime_error("expected one of " + all);
}

}  // namespace engine::ui_fields
