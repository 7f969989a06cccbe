#pragma once
#include "platform/core/Component.h"

namespace framework {

// On the "UIRoot" layout: gives its canvas the scene's main camera when it has none.
class UIRoot : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace framework
