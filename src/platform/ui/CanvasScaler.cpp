/*
 * Turns a screen size in pixels into one scale factor, either a fixed one or one found by
 * comparing the screen with a reference resolution.
 */
#include "platform/ui/CanvasScaler.h"

#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/UIFields.h"

namespace engine {

REGISTER_COMPONENT(CanvasScaler);

void CanvasScaler::DescribeFields(FieldTable<CanvasScaler>& f) {
  f.Setter("uiScaleMode", [](CanvasScaler& c, const nlohmann::ordered_json& v) {
     c.uiScaleMode = ui_fields::Enum<ScaleMode>(v, {"ConstantPixelSize", "ScaleWithScreenSize"});
   })
      .Setter("referenceResolution",
              [](CanvasScaler& c, const nlohmann::ordered_json& v) { c.referenceResolution = ui_fields::Vec2(v); })
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
      .Field("scaleFactor", &CanvasScaler::scaleFactor);
}

float CanvasScaler::ScaleFor(Vector2 ref, float match, int w, int h) {
  // The logarithms below need positive ratios, so an empty screen or reference gives 1.
  if (ref.x <= 0 || ref.y <= 0 || w <= 0 || h <= 0) return 1;
  float lw = std::log2(float(w) / ref.x), lh = std::log2(float(h) / ref.y);
  // With reference 1080x1920 and a 2160x1920 screen, lw is 1 and lh is 0: match 0 gives 2, match
  // 0.5 about 1.41 and match 1 gives 1.
  return std::pow(2.f, lw + (lh - lw) * match);
}

float CanvasScaler::ScaleFor(int w, int h) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
  return ScaleFor(referenceResolution, matchWidthOrHeight, w, h);
}

}  // namespace engine
