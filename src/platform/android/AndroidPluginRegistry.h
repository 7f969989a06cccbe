#pragma once
#include <memory>
#include <string>

#include "platform/android/AndroidPluginClass.h"
#include "platform/android/AndroidPluginObject.h"

namespace engine {

// The desktop plugin classes by Java name ("cn.quvi.plugin.GamePlugin"). Layers
// that provide a plugin define its class here, usually from a static initialiser:
//
//   static const bool kRegistered = [] {
//     auto object = std::make_shared<engine::AndroidPluginObject>("cn.quvi.plugin.Foo");
//     object->Method("GetLanguage", [](const engine::AndroidArgs&) { return "zh"; });
//     engine::AndroidPluginRegistry::Define("cn.quvi.plugin.Foo")
//         .StaticMethod("getInstance", [object](const engine::AndroidArgs&) {
//           return engine::AndroidValue(object); });
//     return true;
//   }();
class AndroidPluginRegistry {
 public:
  // The class of that name, created empty on first use; members can be added later.
  static AndroidPluginClass& Define(const std::string& javaName);
  // The class, or null when no layer provides it.
  static std::shared_ptr<AndroidPluginClass> Find(const std::string& javaName);
  // Forgets a class (tests); handles already made keep working.
  static void Remove(const std::string& javaName);
};

}  // namespace engine
