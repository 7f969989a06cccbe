#pragma once
#include "platform/core/Component.h"
#include "platform/routine/Routine.h"

namespace game {

// A breathing image: scales between its size and `animValue` times it, back and forth.
class ImageAnim : public engine::Component {
 public:
  enum class AnimType { None = 0, HuXi = 1 };
  AnimType currAnimType = AnimType::None;
  float animValue = 1.1f;
  float animDuration = 1.2f;
  void Start() override;

 private:
  engine::Routine Breathe();
};

}  // namespace game
