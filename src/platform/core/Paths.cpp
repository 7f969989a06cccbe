/*
 * Keeps the data and state directories in one static object, without locking, and offers helpers
 * that join paths and create directories.
 */
#include "platform/core/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"

namespace engine {
namespace {

struct PathState {
  std::string data = "data";
  std::string state = "state";
};

PathState& S() {
  static PathState* s = new PathState();
  return *s;
}

}  // namespace

// The getters return references into the state, so a later Set call changes what a held reference
// reads.
const std::string& Paths::DataDir() { return S().data; }
const std::string& Paths::StateDir() { return S().state; }
void Paths::SetDataDir(std::string dir) { S().data = std::move(dir); }
void Paths::SetStateDir(std::string dir) { S().state = std::move(dir); }

std::string Paths::DefaultStateDir() {
  // A variable that is set but empty counts as unset.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return Join(xdg, "hexmerge");
  if (const char* home = std::getenv("HOME"); home && *home)
    return Join(home, ".local/share/hexmerge");
  return "state";
}

bool Paths::EnsureDirectory(const std::string& dir) {
  std::error_code ec;
  // The call's own result is not used, because it is false for a directory that already exists.
  std::filesystem::create_directories(dir, ec);
  if (ec || !std::filesystem::is_directory(dir, ec)) {
    Debug::LogError("cannot create directory " + dir + ": " + ec.message());
    return false;
  }
  return true;
}

std::string Paths::Join(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  if (dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

}  // namespace engine
