#pragma once
#include "platform/core/Component.h"

namespace framework {

// Opens the sample window when it starts.
class UIFrameworkDemoStart : public engine::Component {
 public:
  void Start() override;
};

}  // namespace framework
