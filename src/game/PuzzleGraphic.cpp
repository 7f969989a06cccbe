/*
 * Holds a sprite by name and finds it in the atlas on demand, keeping the result until the name
 * changes or its texture is gone; a failed lookup is tried again on the next call.
 */
#include "game/PuzzleGraphic.h"

#include "platform/render/SpriteAtlas.h"
#include "platform/ui/RectTransform.h"

namespace game {

void PuzzleGraphic::SetSprite(const std::string& name, bool nativeSize) {
  if (sprite_ != name) sprite_ = name;
  if (nativeSize) SetNativeSize();
}

const engine::Sprite* PuzzleGraphic::resolvedSprite() {
  if (sprite_.empty()) return nullptr;
  if (resolvedName_ != sprite_ || !resolved_ || !resolved_->texture) {
    resolvedName_ = sprite_;
    resolved_ = engine::SpriteAtlas::Get().Find(sprite_);
  }
  return resolved_;
}

void PuzzleGraphic::SetNativeSize() {
  if (const engine::Sprite* s = engine::SpriteAtlas::Get().Find(sprite_))
    transform()->SetSizeDelta({s->width, s->height});
}

}  // namespace game
