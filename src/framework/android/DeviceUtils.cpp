/*
 * Answers identifier and context queries by asking the Android bridge or SystemInfo afresh on each
 * call, with nothing cached here. The bridge queries start from the player class's current
 * activity and walk from it to the object they need, so they depend on that activity being
 * available.
 */
#include "framework/android/DeviceUtils.h"

#include "framework/android/DesktopPlugins.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/core/SystemInfo.h"

namespace framework {

std::string DeviceUtils::getDeviceIdfa() {
  engine::AndroidJavaObject activity =
      engine::AndroidJavaClass(DesktopPlugins::PlayerClass).GetStatic<engine::AndroidJavaObject>("currentActivity");
  engine::AndroidJavaObject resolver = activity.Call<engine::AndroidJavaObject>("getContentResolver");
  // The secure settings are read through a content resolver, which is why the activity and its
  // resolver are fetched first.
  return engine::AndroidJavaClass("android.provider.Settings$Secure").CallStatic<std::string>("getString", resolver, "android_id");
}

std::string DeviceUtils::getDeviceUDID() { return engine::SystemInfo::deviceUniqueIdentifier(); }

engine::AndroidJavaObject DeviceUtils::getApplicationContext() {
  engine::AndroidJavaObject activity =
      engine::AndroidJavaClass(DesktopPlugins::PlayerClass).GetStatic<engine::AndroidJavaObject>("currentActivity");
  return activity.Call<engine::AndroidJavaObject>("getApplicationContext");
}

}  // namespace framework
