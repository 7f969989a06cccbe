/*
 * Prepares the engine's resources and builds the root object that carries the GridController.
 * Install only registers work: the screen is built by a startup hook and the dump is written by an
 * exit hook, so the seeded random source is in place before the screen exists.
 */
#include "game/GameBoot.h"

#include "game/EngineRandomSource.h"
#include "game/GameServices.h"
#include "game/GridController.h"
#include "game/MoveManager.h"
#include "game/PuzzleCanvas.h"
#include "game/StateDump.h"
#include "platform/audio/Audio.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Settings.h"
#include "platform/render/Font.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/ui/RectTransform.h"

namespace game {
namespace {

const bool kScreenSetting = engine::Settings::Declare(
    "game.screen", "true", "build the puzzle's game screen at start (off for runs of UI fixtures)");

}  // namespace

engine::GameObject* GameBoot::CreateGameScreen() {
  if (!engine::Font::Get().ready()) engine::Font::Get().Init();
  if (!engine::Audio::Get().ready()) engine::Audio::Get().Init(engine::Paths::Join(engine::Paths::DataDir(), "Sounds"));
  engine::SpriteAtlas& atlas = engine::SpriteAtlas::Get();
  // This one sprite stands for the whole set: when the atlas has it, a repeated call skips
  // loading. Load errors are logged and do not stop the screen from being built.
  if (!atlas.Has("hm_tile")) {
    // Definitions now (sizes); the canvas rasterises them once the renderer is known.
    for (const std::string& e : atlas.Load(engine::Paths::Join(engine::Paths::DataDir(), "Sprites"), 1.f))
      engine::Debug::LogError(e);
  }
  engine::GameObject* root = engine::GameObject::Create("GameScene").get();
  root->transform()->SetSizeDelta({1080, 1920});
  root->AddComponent<GridController>();
  return root;
}

bool GameBoot::WriteDump(const std::string& path) {
  GridController* grid = GridController::Instance();
  // The dump is made from a grid that has its canvas; without either, nothing is written.
  if (!grid || !grid->canvas()) {
    engine::Debug::LogError("state dump: no game screen");
    return false;
  }
  return StateDump::WriteFile(path, StateDump::ToJson(*grid));
}

void GameBoot::Install(const engine::AppOptions& options) {
  if (options.seed) {
    // Static because GameServices keeps a bare pointer to the source. Both objects are built once,
    // so a second call with another seed would keep the first generator.
    static engine::Random puzzleRandom(*options.seed);
    static EngineRandomSource source(puzzleRandom);
    GameServices::Current().random = &source;
  }
  const std::string dumpFile = options.dumpFile;
  engine::FrameHooks::AddStartup([] {
    if (engine::Settings::GetBool("game.screen", true)) CreateGameScreen();
  }, engine::FrameHooks::kSceneLoadedOrder);
  // The lambda holds its own copy of the path, since options may be gone by the time of exit.
  if (!dumpFile.empty()) engine::FrameHooks::AddExit([dumpFile] { WriteDump(dumpFile); });
}

}  // namespace game
