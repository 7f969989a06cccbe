#include "ads/NativeADSizeCalc.h"

#include <cmath>

#include "ads/AdEnvironment.h"
#include "platform/core/Log.h"

namespace ads {

namespace {

constexpr float kReferenceWidth = 1080;
constexpr float kReferenceHeight = 1920;

float ScreenW() { return float(AdEnvironment::Current().ScreenWidth()); }
float ScreenH() { return float(AdEnvironment::Current().ScreenHeight()); }

}  // namespace

NativeADSizeCalc& NativeADSizeCalc::Instance() {
  static NativeADSizeCalc* instance = [] {
    auto* calc = new NativeADSizeCalc();
    return calc;
  }();
  return *instance;
}

void NativeADSizeCalc::Init() {
  NativeADSizeCalc& calc = Instance();
  engine::Debug::Log(std::to_string(calc.GetNativeLeft()) + ":" + std::to_string(calc.GetNativeTop()));
}

NativeSlotGeometry NativeADSizeCalc::Geometry() const {
  if (source_) return source_();
  return DefaultGeometry(AdEnvironment::Current().ScreenWidth(), AdEnvironment::Current().ScreenHeight());
}

float NativeADSizeCalc::MatchWidthOrHeight(int screenWidth, int screenHeight) {
  if (screenWidth <= 0) return 0;
  return float(screenHeight) / float(screenWidth) < 1.35f ? 1.f : 0.f;
}

float NativeADSizeCalc::ScaleFactor(int screenWidth, int screenHeight, float match) {
  // Logarithmic blend of the width and height ratios, as a canvas scaler does.
  float w = std::log2(float(screenWidth) / kReferenceWidth);
  float h = std::log2(float(screenHeight) / kReferenceHeight);
  return std::exp2(w + (h - w) * match);
}

NativeSlotGeometry NativeADSizeCalc::DefaultGeometry(int screenWidth, int screenHeight) {
  NativeSlotGeometry g;
  if (screenWidth <= 0 || screenHeight <= 0) return g;
  g.scaleFactor = ScaleFactor(screenWidth, screenHeight, MatchWidthOrHeight(screenWidth, screenHeight));
  // The built-in slot is centred horizontally, its centre 30 % up the screen.
  g.screenX = float(screenWidth) / 2;
  g.screenY = float(screenHeight) * 0.3f;
  return g;
}

void NativeADSizeCalc::CheckOnScreen(const NativeSlotGeometry& g) const {
  if (std::fabs(g.screenX) > ScreenW() || std::fabs(g.screenY) > ScreenH())
    engine::Debug::LogError("原生的播放位置可能有误！请及时修复");
}

int NativeADSizeCalc::GetNaiveWidth() const {
  NativeSlotGeometry g = Geometry();
  return int(std::floor(g.slotWidth * g.scaleFactor));
}

int NativeADSizeCalc::GetNativeHeight() const {
  NativeSlotGeometry g = Geometry();
  return int(std::floor(g.slotHeight * g.scaleFactor));
}

int NativeADSizeCalc::GetNaiveWidth(float width) const { return int(std::floor(Geometry().scaleFactor * width)); }

int NativeADSizeCalc::GetNativeHeight(float height) const {
  return int(std::floor(Geometry().scaleFactor * height));
}

int NativeADSizeCalc::GetNativeLeft() const {
  NativeSlotGeometry g = Geometry();
  CheckOnScreen(g);
  return int(std::floor(ScreenW() - g.screenX - float(GetNaiveWidth() / 2)));
}

int NativeADSizeCalc::GetNativeTop() const {
  NativeSlotGeometry g = Geometry();
  CheckOnScreen(g);
  return int(std::floor(ScreenH() - g.screenY - float(GetNativeHeight() / 2)));
}

int NativeADSizeCalc::GetNativeLeft(int width) const {
  CheckOnScreen(Geometry());
  return (int(ScreenW()) - width) / 2;
}

int NativeADSizeCalc::GetNativeTop(float height) const {
  NativeSlotGeometry g = Geometry();
  CheckOnScreen(g);
  return int(std::floor(ScreenH() - g.screenY - float(GetNativeHeight(height) / 2)));
}

std::pair<float, float> NativeADSizeCalc::GetScreenPos() const {
  NativeSlotGeometry g = Geometry();
  return {g.screenX, g.screenY};
}

}  // namespace ads
