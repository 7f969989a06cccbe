/*
 * Keeps a shared list of the enabled insets, from which reservedTop takes the largest band. The
 * held flag keeps an inset from being listed twice.
 */
#include "game/GameScreenInset.h"

#include <algorithm>
#include <vector>

#include "platform/core/ComponentRegistry.h"

namespace game {

REGISTER_COMPONENT(GameScreenInset);

namespace {
std::vector<const GameScreenInset*>& Active() {
  static std::vector<const GameScreenInset*> active;
  return active;
}
}  // namespace

void GameScreenInset::DescribeFields(engine::FieldTable<GameScreenInset>& f) { f.Field("top", &GameScreenInset::top); }

// The list holds bare pointers, so an inset still listed must leave it here.
GameScreenInset::~GameScreenInset() { OnDisable(); }

void GameScreenInset::OnEnable() {
  if (held_) return;
  Active().push_back(this);
  held_ = true;
}

void GameScreenInset::OnDisable() {
  if (!held_) return;
  auto& a = Active();
  a.erase(std::remove(a.begin(), a.end(), this), a.end());
  held_ = false;
}

float GameScreenInset::reservedTop() {
  float top = 0;
  // Bands overlap rather than add up: 80 and 120 reserve 120.
  for (const GameScreenInset* i : Active()) top = std::max(top, i->top);
  return top;
}

}  // namespace game
