#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/singleton/TypeName.h"

namespace framework {

class WindowBase;

// Window classes by name, so code below a window's layer (the red-packet hub,
// the auto-open queue) can open it. Each window registers once, in its .cpp:
//   REGISTER_WINDOW(Red2TipsWindow);
class WindowRegistry {
 public:
  using Factory = std::function<std::shared_ptr<WindowBase>()>;
  static bool Register(const std::string& className, Factory factory);
  // Null when no window of that name is registered.
  static const Factory* Find(const std::string& className);
  static std::vector<std::string> Names();
};

}  // namespace framework

#define FRAMEWORK_CONCAT_INNER(a, b) a##b
#define FRAMEWORK_CONCAT(a, b) FRAMEWORK_CONCAT_INNER(a, b)
#define REGISTER_WINDOW(Type)                                                                  \
  [[maybe_unused]] static const bool FRAMEWORK_CONCAT(registered_window_, __LINE__) =        \
      ::framework::WindowRegistry::Register(::framework::ShortTypeName<Type>(),              \
                                            [] { return std::make_shared<Type>(); })
