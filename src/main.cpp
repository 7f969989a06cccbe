/*
 * Parses the command line, installs the game, then runs the application and returns its exit code.
 * A bad command line ends with 2 and the usage text on stderr; a help request ends with 0 before
 * the game is installed.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "platform/app/AppOptions.h"
#include "platform/app/Application.h"
#include "game/GameBoot.h"
#include "platform/core/Settings.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  engine::ParseResult parsed = engine::ParseAppOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "hexmerge: %s\n%s", parsed.error.c_str(), engine::AppUsage().c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::printf("%s\nsettings for --config KEY=VALUE:\n%s", engine::AppUsage().c_str(),
                engine::Settings::Usage().c_str());
    return 0;
  }
  game::GameBoot::Install(parsed.options);
  engine::Application app(parsed.options);
  return app.Run();
}
