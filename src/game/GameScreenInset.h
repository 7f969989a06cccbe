#pragma once
#include "platform/core/Component.h"

namespace engine {
template <class T>
class FieldTable;
}

namespace game {

// Keeps a band at the top of the window free of the game screen while its object is
// active: a head-up plane drawn over the top of the screen carries one, and the game
// screen fits itself into the space below the band. In layout units of the 1080-wide
// reference width.
class GameScreenInset : public engine::Component {
 public:
  float top = 0;

  ~GameScreenInset() override;
  void OnEnable() override;
  void OnDisable() override;
  static void DescribeFields(engine::FieldTable<GameScreenInset>& f);

  // The largest band held by an active inset (0 when none).
  static float reservedTop();

 private:
  bool held_ = false;
};

}  // namespace game
