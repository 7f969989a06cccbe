/*
 * Builds screen objects in two steps: a bare object is created under its parent and given a
 * position and size, then the image and label builders attach a PuzzleGraphic and fill in its
 * sprite or text.
 */
#include "game/PuzzleNodes.h"

#include "game/PuzzleGraphic.h"
#include "platform/ui/RectTransform.h"

namespace game {

engine::GameObject* PuzzleNodes::Node(const std::string& name, engine::GameObject* parent, Vec2 position, Vec2 size) {
  // Callers get a bare pointer that carries no ownership.
  engine::GameObject* go = engine::GameObject::Create(name, parent).get();
  go->transform()->SetAnchoredPosition({position.x, position.y});
  go->transform()->SetSizeDelta({size.x, size.y});
  return go;
}

PuzzleGraphic* PuzzleNodes::Image(const std::string& name, engine::GameObject* parent, const std::string& sprite,
                                  Vec2 position, Vec2 size, Rgba color) {
  engine::GameObject* go = Node(name, parent, position, size);
  PuzzleGraphic* g = go->AddComponent<PuzzleGraphic>();
  g->SetSprite(sprite);
  g->color = ToColor(color);
  return g;
}

PuzzleGraphic* PuzzleNodes::Label(const std::string& name, engine::GameObject* parent, const std::string& text,
                                  Vec2 position, Vec2 size, int fontSize, Rgba color, bool bold, bool shadow) {
  engine::GameObject* go = Node(name, parent, position, size);
  PuzzleGraphic* g = go->AddComponent<PuzzleGraphic>();
  g->text = text;
  g->fontSize = fontSize;
  // A label sets textColor and leaves the graphic's own color untouched, whereas an image tints
  // through color.
  g->textColor = ToColor(color);
  g->bold = bold;
  g->textShadow = shadow;
  return g;
}

}  // namespace game
