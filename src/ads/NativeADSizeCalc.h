#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Camera;
class Canvas;
class CanvasScaler;
class RectTransform;
template <class T>
class FieldTable;
}  // namespace engine

namespace ads {

// Where the app-wide native slot lies: its size in canvas units, the canvas
// scale factor, and the slot's screen point P (pixels, y counted up from the
// bottom edge).
struct NativeSlotGeometry {
  float slotWidth = 960;
  float slotHeight = 540;
  float scaleFactor = 1;
  float screenX = 0;
  float screenY = 0;
};

// The app-wide native-ad slot: an invisible rectangle on a canvas of its own
// (layout "Prefabs/NativeADSizeCalc", kept for the whole run) whose pixel
// rectangle gives the horizontal position and the size of every native ad.
class NativeADSizeCalc : public engine::Component {
 public:
  static constexpr const char* kLayout = "Prefabs/NativeADSizeCalc";
  // Replaces the slot's geometry (tests).
  using GeometrySource = std::function<NativeSlotGeometry()>;

  NativeADSizeCalc() { wantsUpdate_ = false; }

  // The slot object; made by Init when missing. Without its layout a slot of
  // the built-in size stands in (logged).
  static NativeADSizeCalc& Instance();
  // Creates the slot object once, right after the first scene has loaded.
  static void Init();

  // Set in the layout.
  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<engine::RectTransform> adRect;
  // Found on the canvas at creation; the camera given by SetNativeCamera.
  engine::Ref<engine::CanvasScaler> canvasScaler;
  engine::Ref<engine::Camera> _camera;

  void Awake() override;
  void Start() override;
  void SetNativeCamera(engine::Camera* camera);
  static void DescribeFields(engine::FieldTable<NativeADSizeCalc>& f);

  void SetGeometrySource(GeometrySource source) { source_ = std::move(source); }
  NativeSlotGeometry Geometry() const;

  int GetNaiveWidth() const;
  int GetNativeHeight() const;
  int GetNativeLeft() const;
  int GetNativeTop() const;
  int GetNaiveWidth(float width) const;
  int GetNativeHeight(float height) const;
  int GetNativeLeft(int width) const;
  int GetNativeTop(float height) const;
  // The slot's screen point P.
  std::pair<float, float> GetScreenPos() const;

  // Canvas scaler match for a screen: 1 (match height) when height / width is
  // below 1.35, else 0 (match width).
  static float MatchWidthOrHeight(int screenWidth, int screenHeight);
  // Scale factor of a 1080x1920 reference canvas with that match.
  static float ScaleFactor(int screenWidth, int screenHeight, float match);
  // Geometry of the built-in slot on a screen of that size.
  static NativeSlotGeometry DefaultGeometry(int screenWidth, int screenHeight);

  const float fix = 1.7777778f;  // 16/9; not used

 private:
  void CheckOnScreen(const NativeSlotGeometry& g) const;

  GeometrySource source_;
};

}  // namespace ads
