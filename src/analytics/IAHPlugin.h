#pragma once
#include <string>

namespace analytics {

// The maker's source of extra ad parameters (cn.quvi.quvilib.AHPlugin).
class IAHPlugin {
 public:
  virtual ~IAHPlugin() = default;
  virtual void init() = 0;
  // A JSON object text, possibly empty.
  virtual std::string getAHParams() = 0;
};

}  // namespace analytics
