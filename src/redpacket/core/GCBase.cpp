/*
 * Keeps the table from reply class names to factories, filled by the static registrations and read
 * by Parse and IsKnownType.
 */
#include "redpacket/core/GCBase.h"

#include <map>

namespace quvi::cashRedPacket {
namespace {

// A function-local static, because registrations in other source files run during static
// initialisation, in no fixed order between files, and need the map to exist.
std::map<std::string, GCBase::Factory>& Types() {
  static std::map<std::string, GCBase::Factory> types;
  return types;
}

// An exact match comes first. Otherwise only the part after the last dot counts, so "GCGamePass"
// finds "quvi.cashRedPacket.GCGamePass"; if several entries share it, the first in key order is
// taken.
const GCBase::Factory* Find(const std::string& name) {
  auto it = Types().find(name);
  if (it != Types().end()) return &it->second;
  // Fall back to the bare class name.
  size_t dot = name.rfind('.');
  std::string bare = dot == std::string::npos ? name : name.substr(dot + 1);
  for (const auto& [full, factory] : Types()) {
    size_t d = full.rfind('.');
    if ((d == std::string::npos ? full : full.substr(d + 1)) == bare) return &factory;
  }
  return nullptr;
}

}  // namespace

void GCBase::RegisterType(const std::string& fullName, Factory factory) {
  Types()[fullName] = std::move(factory);
}

std::unique_ptr<GCBase> GCBase::Parse(const std::string& name, std::string_view text,
                                      std::string* error) {
  const Factory* factory = Find(name);
  if (!factory) {
    if (error) *error = "no reply class " + name;
    return nullptr;
  }
  return (*factory)(text, error);
}

bool GCBase::IsKnownType(const std::string& name) { return Find(name) != nullptr; }

}  // namespace quvi::cashRedPacket
