/*
 * Builds and inverts the 2D affine maps used to place UI objects.
 */
#include "platform/ui/Rect.h"

#include <cmath>

namespace engine {

Affine2D Affine2D::TRS(Vector2 t, float degrees, Vector2 s) {
  Affine2D m;
  // Without rotation b and c keep their zeros and the trigonometry is skipped.
  if (degrees == 0) {
    m.a = s.x;
    m.d = s.y;
  } else {
    float r = degrees * 3.14159265358979f / 180.f;
    float cs = std::cos(r), sn = std::sin(r);
    m.a = cs * s.x;
    m.b = sn * s.x;
    m.c = -sn * s.y;
    m.d = cs * s.y;
  }
  m.tx = t.x;
  m.ty = t.y;
  return m;
}

Affine2D Affine2D::Inverse() const {
  float det = Determinant();
  if (std::fabs(det) < 1e-12f) return {};
  float id = 1 / det;
  Affine2D m;
  m.a = d * id;
  m.b = -b * id;
  m.c = -c * id;
  m.d = a * id;
  // Chosen so that the inverse undoes the translation: scale 2 and tx 10 give a 0.5 and tx -5,
  // taking 16 back to 3.
  m.tx = -(m.a * tx + m.c * ty);
  m.ty = -(m.b * tx + m.d * ty);
  return m;
}

}  // namespace engine
