#pragma once
#include <string>

namespace engine {

// Where the app reads built-in assets and keeps its state (preferences,
// app.log, line files). The application sets both at start from --data-dir
// and --state-dir; tests point them at their own folders.
class Paths {
 public:
  static const std::string& DataDir();
  static const std::string& StateDir();
  static void SetDataDir(std::string dir);
  static void SetStateDir(std::string dir);
  // $XDG_DATA_HOME/hexmerge, else ~/.local/share/hexmerge, else ./state.
  static std::string DefaultStateDir();
  // Creates a directory and its parents; false (with a log line) on failure.
  static bool EnsureDirectory(const std::string& dir);
  // dir + "/" + name, without doubling the slash.
  static std::string Join(const std::string& dir, const std::string& name);
};

}  // namespace engine
