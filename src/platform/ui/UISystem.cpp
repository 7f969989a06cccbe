/*
 * Connects the UI toolkit to the frame loop. During static initialisation the settings are
 * declared and the hooks and a start-up callback are registered; that callback later runs Init and
 * then builds the optional background and fixture screens. Init derives one scale from the screen
 * size, keeps it for atlasScale and loads the sprites with it. The frame hooks hold no state of
 * their own and pass the work to singletons.
 */
#include "platform/ui/UISystem.h"

#include <SDL.h>

#include "platform/assets/Instantiate.h"

#include "platform/core/FrameHooks.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Screen.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/render/Font.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/TextCache.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Material.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRenderer.h"

namespace engine {
namespace {

// Initialised before kHooks, since statics of one source file are set up from top to bottom. The
// && chain stops at a Declare that returns false.
const bool kSettings =
    Settings::Declare("ui.background", "1",
                      "draw the game background canvas (sorting order -1000) at start") &&
    Settings::Declare("font.path", Font::kDefaultPath, "font file of every text") &&
    Settings::Declare("ui.fixture", "0",
                      "show the UI fixture screen (every control on one screen) at start");

// Stays 0 until Init has run.
float gAtlasScale = 0;

void MakeBackground() {
  Ref<GameObject> go = GameObject::Create("GameBackground");
  go->SetTag(std::string(GameObject::kPersistentTag));
  auto* canvas = go->AddComponent<Canvas>();
  canvas->sortingOrder = -1000;
  go->AddComponent<CanvasScaler>();
  Ref<GameObject> bg = GameObject::Create("Bg", go.get());
  // Anchors on opposite corners with a zero size delta stretch the image over its whole parent.
  bg->transform()->SetAnchors({0, 0}, {1, 1});
  bg->transform()->SetSizeDelta({0, 0});
  auto* img = bg->AddComponent<Image>();
  img->SetSprite("bg_game");
  // A full-screen image must not take part in pointer hits.
  img->SetRaycastTarget(false);
}

const bool kHooks = [] {
  UISystem::InstallHooks();
  FrameHooks::AddStartup(
      [] {
        // Init goes first so that the assets are loaded before a screen uses them.
        UISystem::Init(Paths::DataDir());
        if (Settings::GetBool("ui.background", true)) MakeBackground();
        if (Settings::GetBool("ui.fixture", false)) Instantiate("UI/UIFixture", nullptr);
      },
      FrameHooks::kPlatformOrder + 10);
  return true;
}();

}  // namespace

float UISystem::atlasScale() { return gAtlasScale; }

std::vector<std::string> UISystem::Init(const std::string& dataDir) {
  std::vector<std::string> errors;
  // A missing font is only recorded; the atlas and materials still load.
  if (!Font::Get().Init(Settings::Get("font.path", Font::kDefaultPath)))
    errors.push_back("font missing: texts are not drawn");
  gAtlasScale = CanvasScaler::ScaleFor({1080, 1920}, 0, Screen::width(), Screen::height());
  for (auto& e : SpriteAtlas::Get().Load(Paths::Join(dataDir, "Sprites"), gAtlasScale)) errors.push_back(e);
  for (auto& e : Material::LoadAll(Paths::Join(dataDir, "Materials"))) errors.push_back(e);
  // Texts cached before a reload may have been drawn with another font or scale.
  TextCache::Get().Clear();
  return errors;
}

void UISystem::Shutdown() {
  TextCache::Get().Clear();
  SpriteAtlas::Get().Clear();
}

// Nothing here checks for hooks added by an earlier call.
void UISystem::InstallHooks() {
  FrameHooks::Add(FramePhase::Input, [] { EventSystem::Get().Process(); });
  FrameHooks::AddEvent([](const SDL_Event& e) { EventSystem::Get().OnSdlEvent(e); });
  FrameHooks::Add(FramePhase::Tweens,
                  [] { TweenManager::Get().Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
  // Canvases are sized first, so the layout rebuilds work with current sizes.
  FrameHooks::Add(FramePhase::Layout, [] {
    UIRenderer::Get().UpdateCanvases();
    LayoutRebuilder::RebuildPending();
  });
  FrameHooks::AddRender([](SDL_Renderer* r) {
    Renderer& rd = Renderer::Get();
    // Attaches again only when SDL hands over a different renderer.
    if (rd.sdl() != r) rd.Attach(r);
    rd.BeginFrame(Color::FromHex(0xFFE9C7));
    UIRenderer::Get().Render();
    rd.EndFrame();
  });
}

}  // namespace engine
