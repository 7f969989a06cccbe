#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A failed call through the plugin bridge: an unknown class, method or field, a
// wrong argument or result type, or a failure inside the plugin. On a phone this
// is what a missing plugin raises; callers catch it, log it and fall back.
class AndroidJavaException : public std::runtime_error {
 public:
  explicit AndroidJavaException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
