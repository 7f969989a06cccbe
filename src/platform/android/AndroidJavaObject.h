/*
 * Typed C++ calls are turned here into the untyped AndroidValue calls that plugin objects take,
 * and the answers are turned back. Each argument goes through ToValue, the shared
 * AndroidPluginObject does the work, and FromValue reads the result as the type the caller asked
 * for. Handles copy cheaply and share one instance, so a field set through one copy is seen
 * through the others. A null handle or a result of the wrong type ends in AndroidJavaException.
 */
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/android/AndroidJavaException.h"
#include "platform/android/AndroidJavaProxy.h"
#include "platform/android/AndroidPluginClass.h"
#include "platform/android/AndroidPluginObject.h"
#include "platform/android/AndroidValue.h"

namespace engine {

class AndroidJavaObject;

namespace android_detail {
// Declared ahead of the class because its member templates call these, and defined after it
// because the bodies need the complete AndroidJavaObject.
template <class T>
AndroidValue ToValue(const T& value);
template <class T>
T FromValue(const AndroidValue& value, const std::string& what);
// The registered class of that name; throws AndroidJavaException when none is.
std::shared_ptr<AndroidPluginClass> RequireClass(const std::string& name);
}  // namespace android_detail

// A handle to a Java object (here: a desktop plugin object). A default-made
// handle is null; calling through it throws AndroidJavaException.
//
//   engine::AndroidJavaObject plugin =
//       engine::AndroidJavaClass("cn.quvi.plugin.GamePlugin").CallStatic<engine::AndroidJavaObject>("getInstance");
//   std::string language = plugin.Call<std::string>("GetLanguage");
class AndroidJavaObject {
 public:
  AndroidJavaObject() = default;
  explicit AndroidJavaObject(std::shared_ptr<AndroidPluginObject> instance)
      : instance_(std::move(instance)) {}
  // `new className(args...)`: the class's registered constructor.
  template <class... Args>
  explicit AndroidJavaObject(const std::string& className, const Args&... args);

  // Result types: void, bool, int, int64_t, float, double, std::string,
  // AndroidJavaObject, std::shared_ptr<AndroidJavaProxy> or AndroidValue.
  template <class T = void, class... Args>
  T Call(const std::string& method, const Args&... args) const {
    // The braces convert the arguments from left to right into the vector; a call without
    // arguments passes an empty one. The label built here, such as "Foo.GetCount result", is what
    // a type mismatch reports.
    return android_detail::FromValue<T>(
        Require(method)->Invoke(method, {android_detail::ToValue(args)...}),
        className() + "." + method + " result");
  }
  template <class T>
  T Get(const std::string& field) const {
    return android_detail::FromValue<T>(Require(field)->GetField(field),
                                        className() + "." + field);
  }
  template <class T>
  void Set(const std::string& field, const T& value) const {
    // The value is stored under the type passed in, so after Set("n", 5) a Get<float> widens the
    // int to 5.0 while a Get<std::string> throws.
    Require(field)->SetField(field, android_detail::ToValue(value));
  }

  bool isNull() const { return !instance_; }
  explicit operator bool() const { return instance_ != nullptr; }
  // The Java class name; empty for a null handle.
  std::string className() const { return instance_ ? instance_->className() : std::string(); }
  const std::shared_ptr<AndroidPluginObject>& instance() const { return instance_; }

 private:
  // Every call and field access passes through here first, so a null handle throws with the
  // member's name and instance_ is never dereferenced empty.
  const std::shared_ptr<AndroidPluginObject>& Require(const std::string& member) const {
    if (!instance_)
      throw AndroidJavaException("java.lang.NullPointerException: " + member + " on a null object");
    return instance_;
  }

  std::shared_ptr<AndroidPluginObject> instance_;
};

namespace android_detail {

template <class T>
AndroidValue ToValue(const T& value) {
  if constexpr (std::is_same_v<T, AndroidJavaObject>) {
    return AndroidValue(value.instance());
  } else if constexpr (std::is_same_v<T, AndroidValue>) {
    return value;
  } else if constexpr (std::is_same_v<T, long>) {
    // Where int64_t is long long, a plain long would fit several AndroidValue constructors equally
    // well and not compile; the cast picks the 64-bit one.
    return AndroidValue(static_cast<int64_t>(value));
  } else {
    return AndroidValue(value);
  }
}

template <class T>
T FromValue(const AndroidValue& value, const std::string& what) {
  if constexpr (std::is_void_v<T>) {
    (void)value;
    (void)what;
  } else if constexpr (std::is_same_v<T, AndroidValue>) {
    return value;
  } else if constexpr (std::is_same_v<T, bool>) {
    return value.ToBool(what);
  } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, int32_t>) {
    // No narrowing takes place: a plugin that returns a long makes Call<int> throw, even when the
    // number would fit.
    return value.ToInt(what);
  } else if constexpr (std::is_same_v<T, int64_t> || std::is_same_v<T, long long>) {
    return static_cast<T>(value.ToLong(what));
  } else if constexpr (std::is_same_v<T, float>) {
    return value.ToFloat(what);
  } else if constexpr (std::is_same_v<T, double>) {
    return value.ToDouble(what);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return value.ToString(what);
  } else if constexpr (std::is_same_v<T, AndroidJavaObject>) {
    return AndroidJavaObject(value.ToObject(what));
  } else if constexpr (std::is_same_v<T, std::shared_ptr<AndroidJavaProxy>>) {
    return value.ToProxy(what);
  } else {
    // void was handled in the first branch, so this condition is false for each type that gets
    // here. It depends on T, so it stops the build only when an unsupported type is really used.
    static_assert(std::is_void_v<T>, "unsupported bridge result type");
  }
}

}  // namespace android_detail

// The shared pointer from RequireClass lives until Construct returns, so the class cannot be
// destroyed while its constructor function runs.
template <class... Args>
AndroidJavaObject::AndroidJavaObject(const std::string& className, const Args&... args)
    : instance_(android_detail::RequireClass(className)->Construct({android_detail::ToValue(args)...})) {}

}  // namespace engine
