#pragma once
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/android/AndroidArgs.h"
#include "platform/android/AndroidValue.h"

namespace engine {

class AndroidPluginObject;

// A desktop stand-in for one Java class: static methods, static fields and a
// constructor, registered by the layer that provides the plugin.
class AndroidPluginClass {
 public:
  using StaticFn = std::function<AndroidValue(const AndroidArgs&)>;
  using ConstructorFn = std::function<std::shared_ptr<AndroidPluginObject>(const AndroidArgs&)>;

  explicit AndroidPluginClass(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  AndroidPluginClass& StaticMethod(const std::string& method, StaticFn fn);
  AndroidPluginClass& StaticField(const std::string& field, AndroidValue value);
  AndroidPluginClass& Constructor(ConstructorFn fn);

  // Each throws AndroidJavaException for an unknown member or a failure inside it.
  AndroidValue CallStatic(const std::string& method, const std::vector<AndroidValue>& args) const;
  AndroidValue GetStatic(const std::string& field) const;
  void SetStatic(const std::string& field, AndroidValue value);
  std::shared_ptr<AndroidPluginObject> Construct(const std::vector<AndroidValue>& args) const;

  // Runs a plugin function; any failure other than AndroidJavaException becomes one.
  static AndroidValue Guarded(const std::string& call, const std::function<AndroidValue()>& fn);

 private:
  std::string name_;
  mutable std::mutex mutex_;
  std::map<std::string, StaticFn> methods_;
  std::map<std::string, AndroidValue> fields_;
  ConstructorFn constructor_;
};

}  // namespace engine
