#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/render/Color.h"
#include "platform/render/RichText.h"

namespace engine {
struct Sprite;
}

namespace game {

// What one object of the game screen shows: a sprite (tinted, optionally filled
// from the left) and/or a line of text, centred on the object's rectangle. The game
// screen's canvas draws these in hierarchy order.
class PuzzleGraphic : public engine::Component {
 public:
  void SetSprite(const std::string& name, bool nativeSize = false);
  const std::string& sprite() const { return sprite_; }
  // Sets the rectangle to the sprite's own size.
  void SetNativeSize();
  const engine::Sprite* resolvedSprite();

  engine::Color color = engine::Color::White();
  float fillAmount = 1;  // horizontal fill from the left, 0..1
  bool visible = true;

  std::string text;
  int fontSize = 36;  // reference units
  bool bold = false;
  engine::Color textColor = engine::Color::White();
  bool textShadow = false;
  engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;

 private:
  std::string sprite_;
  std::string resolvedName_;
  const engine::Sprite* resolved_ = nullptr;
};

}  // namespace game
