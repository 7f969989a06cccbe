/*
 * One process-wide map from Java name to plugin class, guarded by a mutex and built on first use,
 * so static initialisers in other source files can register in whatever order they run.
 */
#include "platform/android/AndroidPluginRegistry.h"

#include <map>
#include <mutex>

namespace engine {

namespace {
struct Registry {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<AndroidPluginClass>> classes;
};
Registry& R() {
  static Registry* registry = new Registry();  // lives through static destruction
  return *registry;
}
}  // namespace

AndroidPluginClass& AndroidPluginRegistry::Define(const std::string& javaName) {
  Registry& r = R();
  std::lock_guard<std::mutex> lock(r.mutex);
  // operator[] inserts an empty pointer for a new name, which the next line fills; a second Define
  // returns the same class with its members intact.
  auto& slot = r.classes[javaName];
  if (!slot) slot = std::make_shared<AndroidPluginClass>(javaName);
  return *slot;
}

std::shared_ptr<AndroidPluginClass> AndroidPluginRegistry::Find(const std::string& javaName) {
  Registry& r = R();
  std::lock_guard<std::mutex> lock(r.mutex);
  auto it = r.classes.find(javaName);
  return it == r.classes.end() ? nullptr : it->second;
}

void AndroidPluginRegistry::Remove(const std::string& javaName) {
  Registry& r = R();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.classes.erase(javaName);
}

}  // namespace engine
