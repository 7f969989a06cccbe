#pragma once
#include <memory>
#include <string>

#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidPluginClass.h"

namespace engine {

// A handle to a Java class by name, for static calls and fields. Making one for
// a class that no layer provides throws AndroidJavaException, as a missing
// plugin does on a phone; so does an unknown method or field.
//
//   engine::AndroidJavaClass("cn.quvi.plugin.GamePlugin").CallStatic<std::string>("getAndroidMetaData", "ZVChannelID");
class AndroidJavaClass {
 public:
  explicit AndroidJavaClass(const std::string& className)
      : class_(android_detail::RequireClass(className)) {}

  template <class T = void, class... Args>
  T CallStatic(const std::string& method, const Args&... args) const {
    return android_detail::FromValue<T>(
        class_->CallStatic(method, {android_detail::ToValue(args)...}),
        name() + "." + method + " result");
  }
  template <class T>
  T GetStatic(const std::string& field) const {
    return android_detail::FromValue<T>(class_->GetStatic(field), name() + "." + field);
  }
  template <class T>
  void SetStatic(const std::string& field, const T& value) const {
    class_->SetStatic(field, android_detail::ToValue(value));
  }

  const std::string& name() const { return class_->name(); }

 private:
  std::shared_ptr<AndroidPluginClass> class_;
};

}  // namespace engine
