/*
 * Keeps one process-wide table from window class name to factory, filled by registration and read
 * by lookups and listings.
 */
#include "framework/ui/WindowRegistry.h"

#include <map>

#include "platform/core/Log.h"

namespace framework {

namespace {
// Built on first use, so registrations made by static initializers in other source files find it
// ready whatever their order.
std::map<std::string, WindowRegistry::Factory>& Table() {
  static std::map<std::string, WindowRegistry::Factory> table;
  return table;
}
}  // namespace

bool WindowRegistry::Register(const std::string& className, Factory factory) {
  // emplace keeps the first factory of a repeated name; the later one is dropped and logged.
  if (!Table().emplace(className, std::move(factory)).second)
    engine::Debug::LogError("WindowRegistry: window class " + className + " is registered twice");
  return true;
}

const WindowRegistry::Factory* WindowRegistry::Find(const std::string& className) {
  auto it = Table().find(className);
  return it == Table().end() ? nullptr : &it->second;
}

std::vector<std::string> WindowRegistry::Names() {
  std::vector<std::string> names;
  for (const auto& [name, factory] : Table()) names.push_back(name);
  return names;
}

}  // namespace framework
