#pragma once

namespace engine {

// The standard Penner set.
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

// Eased progress for t in 0..1 (0 and 1 map to themselves).
float EaseValue(Ease ease, float t);
// Parses "OutBack" and the other names; false for an unknown name.
bool ParseEase(const char* name, Ease& out);

}  // namespace engine
