/*
 * Keeps named materials in one registry for the life of the program, filled from JSON files by
 * LoadAll or from code by Define. Find hands out pointers into that registry, and redefining a
 * name overwrites the object in place, so pointers already held see the new look.
 */
#include "platform/ui/Material.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace engine {
namespace {

// std::less<> lets Find search with a string_view without building a string. The unique_ptr gives
// each material an address of its own.
std::map<std::string, std::unique_ptr<Material>, std::less<>>& Registry() {
  static std::map<std::string, std::unique_ptr<Material>, std::less<>> r;
  return r;
}

// A missing key counts as success and leaves the default in out; only a value that is present but
// unreadable fails.
bool ReadColor(const nlohmann::json& j, const char* key, Color& out, std::string& err) {
  if (!j.contains(key)) return true;
  if (!j[key].is_string() || !Color::Parse(j[key].get<std::string>(), out)) {
    err = std::string("bad colour in \"") + key + "\"";
    return false;
  }
  return true;
}

}  // namespace

const Material* Material::Find(std::string_view name) {
  auto& r = Registry();
  auto it = r.find(name);
  if (it != r.end()) return it->second.get();
  // Remembers the names already reported, so a lookup repeated each frame logs once.
  static std::map<std::string, bool, std::less<>> logged;
  if (!logged[std::string(name)]) {
    logged[std::string(name)] = true;
    Debug::LogWarning("material not found: " + std::string(name));
  }
  return nullptr;
}

const Material* Material::Define(const Material& m) {
  auto& slot = Registry()[m.name];
  if (slot) *slot = m;  // keep the address: graphics hold pointers
  else slot = std::make_unique<Material>(m);
  return slot.get();
}

std::vector<std::string> Material::LoadAll(const std::string& dir) {
  std::vector<std::string> errors;
  std::error_code ec;
  // With an error code, a folder that cannot be opened gives an empty loop, not an exception, and
  // adds no error. The iteration order is unspecified, so a name defined in two files keeps
  // whichever was read last.
  for (auto& e : std::filesystem::directory_iterator(dir, ec)) {
    if (e.path().extension() != ".json") continue;
    std::string file = "Materials/" + e.path().filename().string();
    std::ifstream in(e.path());
    // The false turns parse exceptions off; malformed text comes back as a discarded value, tested
    // next.
    auto doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("materials") ||
        !doc["materials"].is_object()) {
      errors.push_back(file + ": no \"materials\" object");
      continue;
    }
    for (auto& [name, j] : doc["materials"].items()) {
      Material m;
      m.name = name;
      std::string err;
      if (!j.is_object()) err = "not an object";
      if (err.empty() && ReadColor(j, "tint", m.tint, err) && j.contains("gradient")) {
        const auto& g = j["gradient"];
        if (!g.is_array() || g.size() != 2 || !g[0].is_string() || !g[1].is_string() ||
            !Color::Parse(g[0].get<std::string>(), m.from) ||
            !Color::Parse(g[1].get<std::string>(), m.to))
          err = "\"gradient\" needs two colours";
        m.gradient = true;
        m.horizontal = j.value("horizontal", false);
      }
      if (err.empty() && j.contains("glow")) {
        // The presence of the key switches the glow on, and its value must be a colour.
        m.glow = true;
        ReadColor(j, "glow", m.glowColor, err);
        if (j.contains("glowSize")) {
          if (!j["glowSize"].is_number()) err = "\"glowSize\" is not a number";
          else m.glowSize = j["glowSize"].get<float>();
        }
      }
      if (err.empty()) m.grey = j.value("grey", false);
      if (!err.empty()) {
        errors.push_back(file + ": material \"" + name + "\": " + err);
        // Only the faulty material is dropped; the others in the file are still defined.
        continue;
      }
      Define(m);
    }
  }
  for (auto& e : errors) Debug::LogError(e);
  return errors;
}

}  // namespace engine
