#pragma once
#include <initializer_list>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Vector2.h"
#include "platform/render/Color.h"

namespace engine {
struct Sprite;

// Readers for layout field values; each throws std::runtime_error with a
// short reason when the value has the wrong shape, which the layout loader
// reports with the asset and field names.
namespace ui_fields {

Vector2 Vec2(const nlohmann::ordered_json& v);
Color ColorValue(const nlohmann::ordered_json& v);
// A sprite name; an unknown name throws.
const Sprite* SpriteValue(const nlohmann::ordered_json& v);
float Number(const nlohmann::ordered_json& v);
int EnumIndex(const nlohmann::ordered_json& v, std::initializer_list<const char*> names);

template <class E>
E Enum(const nlohmann::ordered_json& v, std::initializer_list<const char*> names) {
  return E(EnumIndex(v, names));
}

}  // namespace ui_fields
}  // namespace engine
