/*
 * Instance methods and fields of one plugin object are kept by name here, with the same locking
 * scheme as AndroidPluginClass. Method and Field register members and can be chained; Invoke,
 * GetField and SetField look them up and throw for a name that was not registered.
 */
#include "platform/android/AndroidPluginObject.h"

#include "platform/android/AndroidJavaException.h"
#include "platform/android/AndroidPluginClass.h"

namespace engine {

AndroidPluginObject& AndroidPluginObject::Method(const std::string& name, MethodFn fn) {
  std::lock_guard<std::mutex> lock(mutex_);
  methods_[name] = std::move(fn);
  return *this;
}

AndroidPluginObject& AndroidPluginObject::Field(const std::string& name, AndroidValue value) {
  std::lock_guard<std::mutex> lock(mutex_);
  fields_[name] = std::move(value);
  return *this;
}

AndroidValue AndroidPluginObject::Invoke(const std::string& method,
                                         const std::vector<AndroidValue>& args) {
  MethodFn fn;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = methods_.find(method);
    // A copy is taken so the method runs unlocked and can read or set fields of this same object;
    // std::mutex is not recursive, so holding it would deadlock.
    if (it != methods_.end()) fn = it->second;
  }
  std::string call = className_ + "." + method;
  if (!fn) throw AndroidJavaException("java.lang.NoSuchMethodError: no method " + call);
  return AndroidPluginClass::Guarded(call, [&] { return fn(AndroidArgs(call, args)); });
}

AndroidValue AndroidPluginObject::GetField(const std::string& name) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = fields_.find(name);
  if (it == fields_.end())
    throw AndroidJavaException("java.lang.NoSuchFieldError: no field " + className_ + "." + name);
  return it->second;
}

void AndroidPluginObject::SetField(const std::string& name, AndroidValue value) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = fields_.find(name);
  // A misspelt name throws instead of silently adding a field; only Field creates one.
  if (it == fields_.end())
    throw AndroidJavaException("java.lang.NoSuchFieldError: no field " + className_ + "." + name);
  it->second = std::move(value);
}

}  // namespace engine
