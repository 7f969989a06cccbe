/*
 * Looks a class up by name in the plugin registry and throws when none is found, so callers get a
 * non-null pointer.
 */
#include "platform/android/AndroidJavaClass.h"

#include "platform/android/AndroidPluginRegistry.h"

namespace engine::android_detail {

std::shared_ptr<AndroidPluginClass> RequireClass(const std::string& name) {
  std::shared_ptr<AndroidPluginClass> found = AndroidPluginRegistry::Find(name);
  if (!found) throw AndroidJavaException("java.lang.ClassNotFoundException: " + name);
  return found;
}

}  // namespace engine::android_detail
