/*
 * Turns the app-wide native-ad slot into pixel sizes and positions for the current screen.
 * Instance finds or builds the slot object through Init and falls back to a standalone calculator
 * when that fails. The size and position getters read Geometry afresh on each call; it takes an
 * installed source first, then the live canvas and rectangle, then a computed default. Sizes are
 * canvas units times the scale factor, and the top position is converted from a point measured up
 * from the bottom edge.
 */
#include "ads/NativeADSizeCalc.h"

#include <cmath>

#include "ads/AdEnvironment.h"
#include "platform/assets/Instantiate.h"
#include "platform/assets/Resources.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace ads {

namespace {

constexpr float kReferenceWidth = 1080;
constexpr float kReferenceHeight = 1920;

float ScreenW() { return float(AdEnvironment::Current().ScreenWidth()); }
float ScreenH() { return float(AdEnvironment::Current().ScreenHeight()); }

}  // namespace

REGISTER_COMPONENT(NativeADSizeCalc);

namespace {

engine::Ref<NativeADSizeCalc>& InstanceSlot() {
  static engine::Ref<NativeADSizeCalc> instance;
  return instance;
}

// Answers with the built-in slot while the layout's object is missing.
NativeADSizeCalc& Standalone() {
  // Init never gives this object a canvas or an adRect, so without a geometry source its Geometry
  // answers with DefaultGeometry.
  static NativeADSizeCalc standalone;
  return standalone;
}

}  // namespace

void NativeADSizeCalc::DescribeFields(engine::FieldTable<NativeADSizeCalc>& f) {
  f.Field("_canvas", &NativeADSizeCalc::_canvas).Field("adRect", &NativeADSizeCalc::adRect);
}

NativeADSizeCalc& NativeADSizeCalc::Instance() {
  if (NativeADSizeCalc* calc = InstanceSlot().get()) return *calc;
  Init();
  if (NativeADSizeCalc* calc = InstanceSlot().get()) return *calc;
  return Standalone();
}

void NativeADSizeCalc::Init() {
  // A filled slot ends the call, and a calculator already in the scene is adopted, so repeated
  // calls build no second object.
  if (InstanceSlot()) return;
  if (auto* existing = engine::FindObjectOfType<NativeADSizeCalc>()) {
    InstanceSlot() = existing;
    return;
  }
  // The layout holds the canvas and the slot; the calculator joins them here, so
  // the layout stays loadable by the engine alone.
  auto layout = engine::Resources::LoadLayout(kLayout);
  engine::Ref<engine::GameObject> object = layout ? engine::Instantiate(*layout, nullptr) : nullptr;
  engine::RectTransform* slot = object ? object->transform()->Find("AdRect") : nullptr;
  if (!object || !slot || !object->GetComponent<engine::Canvas>()) {
    engine::Debug::LogError(std::string("native ad slot: layout ") + kLayout +
                            " is missing or lacks its canvas or \"AdRect\"; using the built-in slot size");
    // A layout that lacks a part has already been instantiated, so the copy is destroyed again.
    // The instance slot stays empty, and the next Instance call tries the layout once more.
    if (object) engine::Destroy(object.get());
    return;
  }
  NativeADSizeCalc* calc = object->GetComponent<NativeADSizeCalc>();
  if (!calc) calc = object->AddComponent<NativeADSizeCalc>();
  // Awake does not read adRect, so it can be assigned after the component is added; Geometry uses
  // the default slot until then.
  calc->adRect = slot;
  InstanceSlot() = calc;
}

void NativeADSizeCalc::Awake() {
  gameObject()->SetTag(std::string(engine::GameObject::kPersistentTag));
  // A canvas assigned by the layout wins over the one found on this object. Its camera is replaced
  // only when a main camera exists.
  if (!_canvas) _canvas = GetComponent<engine::Canvas>();
  if (_canvas) {
    if (engine::Camera* main = engine::Camera::main()) _canvas->worldCamera = main;
    canvasScaler = _canvas->GetComponent<engine::CanvasScaler>();
  }
  if (canvasScaler)
    canvasScaler->matchWidthOrHeight = MatchWidthOrHeight(engine::Screen::width(), engine::Screen::height());
}

void NativeADSizeCalc::Start() {
  engine::Debug::Log(std::to_string(GetNativeLeft()) + ":" + std::to_string(GetNativeTop()));
}

void NativeADSizeCalc::SetNativeCamera(engine::Camera* camera) {
  _camera = camera;
  if (camera && _canvas) _canvas->worldCamera = camera;
}

NativeSlotGeometry NativeADSizeCalc::Geometry() const {
  if (source_) return source_();
  const int sw = AdEnvironment::Current().ScreenWidth(), sh = AdEnvironment::Current().ScreenHeight();
  engine::Canvas* canvas = _canvas.get();
  engine::RectTransform* rect = adRect.get();
  if (!canvas || !rect) return DefaultGeometry(sw, sh);
  NativeSlotGeometry g;
  engine::Vector2 size = rect->size();
  g.slotWidth = size.x;
  g.slotHeight = size.y;
  g.scaleFactor = canvas->scaleFactor();
  // Screen point of the slot's pivot, with y counted up from the bottom edge.
  engine::Vector2 p = canvas->worldToScreen().Apply(rect->position());
  g.screenX = p.x;
  // On a screen 1920 pixels high, a p.y of 1344 becomes 576.
  g.screenY = float(sh) - p.y;
  return g;
}

// A 1536x2048 screen has a ratio of 1.33 and gives 1; 1080x1920 has 1.78 and gives 0. A width of
// zero or less is answered before the division.
float NativeADSizeCalc::MatchWidthOrHeight(int screenWidth, int screenHeight) {
  if (screenWidth <= 0) return 0;
  return float(screenHeight) / float(screenWidth) < 1.35f ? 1.f : 0.f;
}

// Both sizes must be positive for log2; DefaultGeometry checks that first. Match 0 gives width /
// 1080, match 1 gives height / 1920, and 0.5 gives their geometric mean: 2160x1920 yields 2^0.5,
// about 1.41.
float NativeADSizeCalc::ScaleFactor(int screenWidth, int screenHeight, float match) {
  // Logarithmic blend of the width and height ratios, as a canvas scaler does.
  float w = std::log2(float(screenWidth) / kReferenceWidth);
  float h = std::log2(float(screenHeight) / kReferenceHeight);
  return std::exp2(w + (h - w) * match);
}

// A 1080x1920 screen gives scale 1 and the point (540, 576). Without a positive screen size the
// struct's defaults come back: 960x540, scale 1, point (0, 0).
NativeSlotGeometry NativeADSizeCalc::DefaultGeometry(int screenWidth, int screenHeight) {
  NativeSlotGeometry g;
  if (screenWidth <= 0 || screenHeight <= 0) return g;
  g.scaleFactor = ScaleFactor(screenWidth, screenHeight, MatchWidthOrHeight(screenWidth, screenHeight));
  // The built-in slot is centred horizontally, its centre 30 % up the screen.
  g.screenX = float(screenWidth) / 2;
  g.screenY = float(screenHeight) * 0.3f;
  return g;
}

// Only logs; the callers still return the position they computed.
void NativeADSizeCalc::CheckOnScreen(const NativeSlotGeometry& g) const {
  if (std::fabs(g.screenX) > ScreenW() || std::fabs(g.screenY) > ScreenH())
    engine::Debug::LogError("原生的播放位置可能有误！请及时修复");
}

// Rounds down to whole pixels: a slot 961 units wide at scale 1.5 is 1441.5 and gives 1441.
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

// The default slot on a 1080x1920 screen gives 1080 - 540 - 480 = 60. The half width is an integer
// division, so a width of 961 also takes off 480.
int NativeADSizeCalc::GetNativeLeft() const {
  NativeSlotGeometry g = Geometry();
  CheckOnScreen(g);
  return int(std::floor(ScreenW() - g.screenX - float(GetNaiveWidth() / 2)));
}

// The default slot on a 1080x1920 screen gives 1920 - 576 - 270 = 1074 pixels from the top.
int NativeADSizeCalc::GetNativeTop() const {
  NativeSlotGeometry g = Geometry();
  CheckOnScreen(g);
  return int(std::floor(ScreenH() - g.screenY - float(GetNativeHeight() / 2)));
}

// Centres a width given in pixels and uses the slot only for the check: 900 on a 1080-pixel screen
// gives 90.
int NativeADSizeCalc::GetNativeLeft(int width) const {
  CheckOnScreen(Geometry());
  return (int(ScreenW()) - width) / 2;
}

// The height is in canvas units and gets scaled, unlike the pixel width of GetNativeLeft(int). A
// height of 400 at scale 1 with the default point on 1080x1920 gives 1920 - 576 - 200 = 1144.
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
