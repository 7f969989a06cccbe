/*
 * Plays lists of sprite names on one image as coroutines, waiting after each sprite. Tile, goal
 * and level-up effects share one player and differ in scale, resting sprite and frame time; the
 * single eat effects share another that also moves the image. The image can disappear during a
 * wait, so its Ref is tested before each new frame.
 */
#include "game/AnimController.h"

#include "game/PuzzleGraphic.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace game {

PuzzleGraphic* AnimController::target() { return image ? image : GetComponent<PuzzleGraphic>(); }

engine::Routine AnimController::Forward(float scale, std::string rest, float perFrame) {
  PuzzleGraphic* img = target();
  if (!img) co_return;
  engine::Ref<PuzzleGraphic> ref(img);
  gameObject()->SetActive(true);
  // Iterating over a copy keeps a running effect unaffected if the member list changes during a
  // wait.
  const std::vector<std::string> frames = animationSprites;
  for (size_t i = 0; i < frames.size(); ++i) {
    if (!ref) co_return;
    const bool last = i + 1 == frames.size();
    // The last list entry is never shown: the resting sprite takes its place at full scale, so
    // five entries show four frames and then the rest state.
    ref->SetSprite(last ? rest : frames[i], true);
    ref->transform()->SetLocalScale(last ? 1.f : scale);
    co_await engine::WaitForSeconds(perFrame);
  }
  // Without frames the loop does nothing, so the resting sprite and scale are set here.
  if (frames.empty() && ref) {
    ref->SetSprite(rest, true);
    ref->transform()->SetLocalScale(1.f);
  }
}

engine::Routine AnimController::PlayTileAnimation() { return Forward(0.55f, tileSprite, tileFrameTime); }
engine::Routine AnimController::PlayGoalAnimation() { return Forward(1.f, goalSprite, goalFrameTime); }
engine::Routine AnimController::PlayLevelUpAAnimation() { return Forward(0.9f, levelSprite, levelFrameTime); }

engine::Routine AnimController::PlayEatThreeAnimation(bool isAll, std::function<void()> call) {
  gameObject()->SetActive(true);
  PuzzleGraphic* img = target();
  if (img && img->visible) {
    engine::Ref<PuzzleGraphic> ref(img);
    const std::vector<std::string> frames = isAll ? eatSprites1 : eatSprites2;
    for (const std::string& f : frames) {
      if (!ref) break;
      ref->SetSprite(f);  // sprite only: size, position and rotation stay
      co_await engine::WaitForSeconds(eatFrameTime);
    }
  }
  // Also reached when the image is missing, hidden or lost midway, so follow-up work in the
  // callback does not depend on the effect being shown.
  if (call) call();
}

engine::Routine AnimController::EatFrames(std::vector<std::string> frames, Vec2 pos) {
  gameObject()->SetActive(true);
  PuzzleGraphic* img = target();
  if (!img || !img->visible) co_return;
  engine::Ref<PuzzleGraphic> ref(img);
  // Read before the first frame moves the image to pos, so that the last step can put it back.
  const engine::Vector2 home = ref->transform()->anchoredPosition();
  for (size_t i = 0; i < frames.size(); ++i) {
    if (!ref) co_return;
    if (i + 1 == frames.size()) {
      ref->SetSprite(tileSprite, true);
      ref->transform()->SetAnchoredPosition(home);
      ref->transform()->SetLocalRotation(0);
    } else {
      ref->SetSprite(frames[i], true);
      ref->transform()->SetAnchoredPosition({pos.x, pos.y});
    }
    ref->transform()->SetLocalScale(1.f);
    co_await engine::WaitForSeconds(0.1);
  }
}

engine::Routine AnimController::PlayEatOneAnimation(Vec2 pos) { return EatFrames(eatSprites1, pos); }
engine::Routine AnimController::PlayEatTwoAnimation(Vec2 pos) { return EatFrames(eatSprites2, pos); }

}  // namespace game
