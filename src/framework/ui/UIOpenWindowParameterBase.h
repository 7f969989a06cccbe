#pragma once

namespace framework {

// Base of the records handed to a window when it opens; each window's own
// record derives from it.
class UIOpenWindowParameterBase {
 public:
  virtual ~UIOpenWindowParameterBase() = default;
};

}  // namespace framework
