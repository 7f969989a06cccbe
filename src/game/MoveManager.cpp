/*
 * Feeds pointer events to GroupInput and carries out what it asks for on the board. Update gives
 * each press to a covering window first, then to a screen button, then to the offered group. While
 * a drag lasts, DragGroup moves the group and picks the cells below it, keeping them in targets_
 * and targetCount_. A drop commits those cells through PutGroup, and SnapBack clears them when the
 * drop is refused.
 */
#include "game/MoveManager.h"

#include <cmath>

#include "game/GameServices.h"
#include "game/GridController.h"
#include "game/PuzzleCanvas.h"
#include "game/PuzzleNodes.h"
#include "game/Tile.h"
#include "game/TileArea.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRenderer.h"

namespace game {
namespace {
MoveManager* g_instance = nullptr;
}

MoveManager* MoveManager::Instance() { return g_instance; }

void MoveManager::Awake() {
  if (!g_instance) g_instance = this;
}

void MoveManager::OnDestroy() {
  // Only the registered instance clears the pointer, so destroying a second one leaves the first
  // reachable.
  if (g_instance == this) g_instance = nullptr;
}

bool MoveManager::OverGroup(Vec2 windowPoint) const {
  GridController* grid = GridController::Instance();
  if (!grid || !grid->canvas()) return false;
  const PuzzleCanvas* canvas = grid->canvas();
  // Home is taken from the parent because DragGroup moves birthPos itself; the touch area
  // therefore stays put while the group is dragged.
  const Vec2 home = canvas->canvasPosition(grid->birthPos()->transform()->parent());
  const Vec2 p = canvas->windowToCanvas(windowPoint);
  return std::abs(p.x - home.x) <= touchHalfSize.x && std::abs(p.y - home.y) <= touchHalfSize.y;
}

void MoveManager::Update() {
  GridController* grid = GridController::Instance();
  if (!grid || !grid->canvas()) return;
  // The inverse of the canvas scale: at scale 2, one screen pixel is 0.5 board units.
  input_.setUnitsPerPixel(1.f / grid->canvas()->layout().scale());
  const double now = engine::Time::time();
  if (!engine::EventSystem::Get().enabled) {
    // A full-screen ad (or anything else that turns the UI's input off) covers the
    // game: the board hears nothing, and a press in progress is let go without a drop.
    if (pressOnGroup_) input_.CancelPress();
    pressOnGroup_ = false;
    pressButton_ = GridController::kNoButton;
    return;
  }
  for (const engine::PointerEvent& e : engine::Input::pointerEvents()) {
    const Vec2 p{e.position.x, e.position.y};
    if (e.type == engine::PointerEvent::Type::Down) {
      // A window over the board takes the press; the board does not see it.
      if (engine::UIRenderer::Get().Raycast(e.position)) {
        pressButton_ = GridController::kNoButton;
        continue;
      }
      pressButton_ = grid->buttonAt(p);
      if (pressButton_ != GridController::kNoButton) continue;
    } else if (e.type == engine::PointerEvent::Type::Up && pressButton_ != GridController::kNoButton) {
      const int pressed = pressButton_;
      pressButton_ = GridController::kNoButton;
      // A button fires only if the release lands on the one that was pressed; sliding off cancels
      // it.
      if (grid->buttonAt(p) == pressed) grid->clickButton(pressed);
      continue;
    }
    if (e.type == engine::PointerEvent::Type::Down && OverGroup(p)) {
      pressOnGroup_ = true;
      input_.F_PressNewTileDown(p, now);
    } else if (e.type == engine::PointerEvent::Type::Up && pressOnGroup_) {
      pressOnGroup_ = false;
      // Must come before rotateBirth, which relies on the drag mark set here to ignore the release
      // that ends a drag.
      input_.F_PressNewTileUp();
      if (OverGroup(p)) input_.rotateBirth();  // a click: press and release on the group
    }
  }
  const engine::Vector2 pointer = engine::Input::pointerPosition();
  // Runs after the events, so a press or release from this frame is already counted.
  input_.Update(engine::Time::deltaTime(), now, {pointer.x, pointer.y}, engine::Input::GetPointer());
}

void MoveManager::PlaySound(std::string_view name) { GameServices::Current().sounds->PlaySound(name); }

void MoveManager::ShowHint() {
  if (GridController* grid = GridController::Instance()) grid->playGuideAnim();
}

void MoveManager::HideHint() {
  if (GridController* grid = GridController::Instance()) grid->stopGuideAnim();
}

void MoveManager::DragGroup(Vec2 d) {
  GridController* grid = GridController::Instance();
  if (!grid) return;
  displacement_ = d;
  grid->birthPos()->transform()->SetAnchoredPosition({d.x, d.y});
  DrawTileAreaSuitableOfNewTile(d);
}

void MoveManager::DrawTileAreaSuitableOfNewTile(Vec2 d) {
  GridController* grid = GridController::Instance();
  if (!grid) return;
  PuzzleModel& model = grid->model();
  targetCount_ = model.findTargets(model.anchorFor(d, fixedBirthPos), targets_);
  const auto& group = grid->newTile();
  // All old highlights are cleared before any new one is drawn. In a single loop, a pair shifted
  // by one cell could have its fresh highlight wiped by the other tile's cleanup.
  for (const engine::Ref<Tile>& t : group)
    if (t && t->area) {
      t->area->SetTint(engine::Color::White());
      t->area->ClearMaterial();
    }
  // With no valid targets nothing is drawn, and canPutTile then refuses the drop.
  for (int i = 0; i < targetCount_ && i < int(group.size()); ++i) {
    Tile* t = group[i].get();
    TileArea* cell = grid->floorTile(targets_[i]);
    if (!t || !cell) continue;
    t->area = cell;
    if (GameConstant::isSpecialNumber(t->id)) cell->fillDraw(t->id);
    else cell->SetTint(PuzzleNodes::ToColor(PuzzleTheme::tileColor(t->id)));
  }
}

bool MoveManager::canPutTile() {
  GridController* grid = GridController::Instance();
  if (!grid || targetCount_ == 0) return false;
  PlaySound("block_put");
  const bool ok = grid->commitGroup(targets_, targetCount_);
  // The targets are used up whether or not the commit succeeds, so the same cells cannot be
  // committed twice.
  targetCount_ = 0;
  return ok;
}

bool MoveManager::PutGroup() {
  GridController* grid = GridController::Instance();
  // canPutTile also fails when there is no board, so grid is valid below this line.
  if (!canPutTile()) return false;
  grid->resetBirth();
  grid->StartCoroutine(grid->mergeTiles(2));
  return true;
}

void MoveManager::SnapBack() {
  GridController* grid = GridController::Instance();
  if (!grid) return;
  grid->resetBirthPos();
  displacement_ = {};
  for (const engine::Ref<Tile>& t : grid->newTile())
    if (t && t->area) {
      t->area->SetTint(engine::Color::White());
      t->area->clearSelf();
      t->area = nullptr;
    }
  // Forgetting the targets means a later drop needs a new drag to choose cells.
  targetCount_ = 0;
}

void MoveManager::StartTurn() {
  if (GridController* grid = GridController::Instance()) grid->rotate();
}

}  // namespace game
