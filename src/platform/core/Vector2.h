#pragma once
#include <cmath>
#include <utility>

namespace engine {

// 2D vector in layout units (UI space) or window pixels (input).
struct Vector2 {
  float x = 0.f;
  float y = 0.f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 zero() { return {0.f, 0.f}; }
  static constexpr Vector2 one() { return {1.f, 1.f}; }
  static constexpr Vector2 half() { return {0.5f, 0.5f}; }

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  constexpr bool operator==(const Vector2&) const = default;

  // Component-wise product.
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  float magnitude() const { return std::sqrt(x * x + y * y); }
  constexpr float sqrMagnitude() const { return x * x + y * y; }
};

inline constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

// JSON form in layout assets: [x, y] or {"x": x, "y": y}. Templates, so this
// header needs no JSON include; nlohmann finds them by argument lookup.
template <class Json>
void from_json(const Json& j, Vector2& v) {
  if (j.is_array() && j.size() == 2) {
    v = {j[0].template get<float>(), j[1].template get<float>()};
  } else if (j.is_object()) {
    v = {j.at("x").template get<float>(), j.at("y").template get<float>()};
  } else {
    // Reuse the library's own error type through a failing conversion.
    (void)j.template get<std::pair<float, float>>();
  }
}
template <class Json>
void to_json(Json& j, const Vector2& v) {
  j = Json::array({v.x, v.y});
}

}  // namespace engine
