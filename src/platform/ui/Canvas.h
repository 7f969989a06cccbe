#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Rect.h"

namespace engine {

class Camera;
template <class T>
class FieldTable;

// A surface the UI below it draws on. Root canvases (no canvas above) are
// sized to the screen by their CanvasScaler (1080x1920 reference by
// default); canvases draw by sortingOrder, and a nested canvas with
// overrideSorting gets its own place in that order, else it draws with its
// parent in sibling order.
class Canvas : public Component {
 public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
  Canvas() { wantsUpdate_ = false; }

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  // The view of a ScreenSpaceCamera canvas (world units); null acts as overlay.
  Ref<Camera> worldCamera;
  int sortingOrder = 0;
  bool overrideSorting = false;

  bool isRootCanvas() const;
  Canvas* rootCanvas();
  // Root canvases and nested ones with overrideSorting.
  bool isSortingRoot() const { return isRootCanvas() || overrideSorting; }
  // Pixels per layout unit (of the root canvas).
  float scaleFactor();
  // World space to screen pixels (y down) for this canvas's tree.
  Affine2D worldToScreen();

  // Places a root canvas over the screen; done every frame before layout.
  void UpdateRootTransform();

  void OnEnable() override;
  void OnDisable() override;
  // Every enabled canvas, in the order they were enabled.
  static const std::vector<Canvas*>& all();
  static void DescribeFields(FieldTable<Canvas>& f);

 private:
  float scale_ = 1;
};

}  // namespace engine
