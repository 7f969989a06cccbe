#pragma once
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/android/AndroidArgs.h"
#include "platform/android/AndroidValue.h"

namespace engine {

// A desktop stand-in for one Java object: instance methods and fields by name.
// Plugin layers make these (usually one per plugin class, handed out by a static
// "getInstance") and register the methods the game calls.
class AndroidPluginObject {
 public:
  using MethodFn = std::function<AndroidValue(const AndroidArgs&)>;

  explicit AndroidPluginObject(std::string className) : className_(std::move(className)) {}
  virtual ~AndroidPluginObject() = default;

  const std::string& className() const { return className_; }

  AndroidPluginObject& Method(const std::string& name, MethodFn fn);
  AndroidPluginObject& Field(const std::string& name, AndroidValue value);

  // Runs a method; an unknown one, or a failure inside it, throws AndroidJavaException.
  virtual AndroidValue Invoke(const std::string& method, const std::vector<AndroidValue>& args);
  virtual AndroidValue GetField(const std::string& name) const;
  virtual void SetField(const std::string& name, AndroidValue value);

 private:
  std::string className_;
  mutable std::mutex mutex_;
  std::map<std::string, MethodFn> methods_;
  std::map<std::string, AndroidValue> fields_;
};

}  // namespace engine
