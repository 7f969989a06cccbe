/*
 * Gives UI tests a complete engine setup that draws into memory. The constructor resets the
 * engine's static state before it installs the UI and builds the canvas, and the destructor takes
 * it down again so that the next test starts fresh. Tests feed input, run Frame or Frames to have
 * it handled and drawn, then read pixels with At. Because that state is shared by the whole
 * process, only one UIScene should exist at a time.
 */
#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "platform/assets/Resources.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Input.h"
#include "platform/core/Paths.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/render/RenderTestSupport.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace engine::testing {

// A scene with the UI hooks over a 540x960 memory surface (0.5 pixels per
// reference unit), the built-in assets loaded, and a root canvas.
class UIScene {
 public:
  explicit UIScene(int w = 540, int h = 960) : target_(w, h) {
    Screen::SetSize(w, h);
    Paths::SetDataDir(TEST_DATA_DIR);
    Time::Reset();
    Input::Reset();
    // Clearing must come before InstallHooks, or it would drop the hooks just installed.
    FrameHooks::Clear();
    UISystem::InstallHooks();
    errors = UISystem::Init(TEST_DATA_DIR);
    EventSystem::Get().Reset();
    canvasObject = GameObject::Create("Canvas");
    canvas = canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<CanvasScaler>();
  }
  ~UIScene() {
    TweenManager::Get().KillAll();
    TweenManager::Get().Update(0, 0);
    EventSystem::Get().Reset();
    scene_.Clear();
    UISystem::Shutdown();
    Resources::ClearCache();
    FrameHooks::Clear();
  }
  RectTransform* root() const { return canvasObject->transform(); }
  // One frame: input fed so far, update, layout, then drawing.
  void Frame() {
    // Both clocks advance by a fixed 1/60 s, so Frames(120) is two seconds however fast the test
    // runs.
    FrameLoop::BeginFrame(1.0 / 60, Time::realtimeSinceStartup() + 1.0 / 60);
    FrameLoop::Update();
    FrameHooks::RunRender(target_.renderer());
    FrameLoop::EndFrame();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  Color32 At(int x, int y) const { return target_.At(x, y); }
  void Save(const std::string& path) const { IMG_SavePNG(target_.surface(), path.c_str()); }
  // Only queues the press and release; a Frame must follow before anything reacts.
  void Tap(float x, float y) {
    Input::FeedPointer(PointerEvent::Type::Down, {x, y});
    Input::FeedPointer(PointerEvent::Type::Up, {x, y});
  }

  // What UISystem::Init reported; the constructor does not fail on it, so a test has to look here.
  std::vector<std::string> errors;
  Ref<GameObject> canvasObject;
  Canvas* canvas = nullptr;

 private:
  Scene scene_;
  SurfaceTarget target_;
};

}  // namespace engine::testing
