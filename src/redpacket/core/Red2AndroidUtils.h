/*
 * Declares a singleton whose constructor uses the two strings to fetch the Java object.
 */
#pragma once
#include <optional>
#include <string>
#include "platform/android/AndroidJavaObject.h"

// Bridge to the native toast of "cn.quvi.plugin.AndroidUtils".
class Red2AndroidUtils {
 public:
  std::string javaClassStr = "cn.quvi.plugin.AndroidUtils";
  std::string javaActiveStr = "getInstance";
  // Empty when the constructor's fetch failed; it is not tried again.
  std::optional<engine::AndroidJavaObject> javaActive;

  static Red2AndroidUtils& Instace();
  void ShowTips(const std::string& text, int type);

 private:
  Red2AndroidUtils();
};
