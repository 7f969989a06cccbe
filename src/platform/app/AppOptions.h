#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Command-line options of the game binary.
struct AppOptions {
  bool headless = false;
  int frames = -1;  // -1: run until the window closes
  std::string screenshot;
  std::string dataDir;
  std::string stateDir;
  std::string inputFile;
  std::string dumpFile;
  int width = 540;
  int height = 960;
  std::optional<unsigned> seed;
  int fps = 60;
  std::map<std::string, std::string> config;  // --config KEY=VALUE overrides
  bool help = false;
};

struct ParseResult {
  AppOptions options;
  std::string error;  // empty when the arguments were valid
};

ParseResult ParseAppOptions(const std::vector<std::string>& args);
std::string AppUsage();

}  // namespace engine
