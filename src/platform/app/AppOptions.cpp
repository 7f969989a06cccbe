/*
 * Command-line arguments are read from left to right into an AppOptions, stopping at the first
 * error. Options that take a value consume the following argument, and the caller tells success
 * from failure by whether the error text is empty.
 */
#include "platform/app/AppOptions.h"

#include <charconv>

namespace engine {
namespace {

// The whole text must be a number: "12px", "" and "+5" all fail. For "12px" out has already become
// 12, so callers must go by the return value.
bool ParseInt(const std::string& text, int& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string AppUsage() {
  return "usage: hexmerge [options]\n"
         "  --headless            render offscreen, no window\n"
         "  --frames N            run N frames, then exit\n"
         "  --screenshot FILE     write a PNG of the last frame\n"
         "  --data-dir DIR        built-in assets (default: ./data)\n"
         "  --state-dir DIR       preferences, logs and queue files\n"
         "  --size WxH            window size in pixels (default 540x960)\n"
         "  --seed N              seed of the game's random source\n"
         "  --fps N               frame rate (default 60)\n"
         "  --input FILE          script of input events by frame\n"
         "  --dump FILE           write the game state as JSON at exit\n"
         "  --config KEY=VALUE    override a setting (repeatable)\n"
         "  --help                this text\n";
}

ParseResult ParseAppOptions(const std::vector<std::string>& args) {
  ParseResult r;
  AppOptions& o = r.options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Advances the loop index past the value it takes. The next argument is taken as it stands,
    // even if it begins with dashes.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        r.error = "missing value for " + a;
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--frames") {
      if (!value(v)) return r;
      // 0 is valid and runs no frames; negative counts are refused because -1 inside AppOptions
      // means no limit.
      if (!ParseInt(v, o.frames) || o.frames < 0) r.error = "bad --frames " + v;
    } else if (a == "--fps") {
      if (!value(v)) return r;
      // Zero must not get through, because Application::Run divides by this number to get the
      // frame step.
      if (!ParseInt(v, o.fps) || o.fps <= 0) r.error = "bad --fps " + v;
    } else if (a == "--seed") {
      if (!value(v)) return r;
      int s = 0;
      // Read as a signed int and then converted, so -1 gives the largest unsigned value.
      if (!ParseInt(v, s)) r.error = "bad --seed " + v;
      else o.seed = static_cast<unsigned>(s);
    } else if (a == "--size") {
      if (!value(v)) return r;
      auto x = v.find('x');
      // For "540x960" the x is at index 3, giving "540" and "960"; "540x960x2" fails because
      // "960x2" is not a whole number.
      if (x == std::string::npos || !ParseInt(v.substr(0, x), o.width) ||
          !ParseInt(v.substr(x + 1), o.height) || o.width <= 0 || o.height <= 0)
        r.error = "bad --size " + v;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return r;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return r;
    } else if (a == "--state-dir") {
      if (!value(o.stateDir)) return r;
    } else if (a == "--input") {
      if (!value(o.inputFile)) return r;
    } else if (a == "--dump") {
      if (!value(o.dumpFile)) return r;
    } else if (a == "--config") {
      if (!value(v)) return r;
      auto eq = v.find('=');
      // Splits at the first equals sign, so "a=b=c" sets a to "b=c" and "a=" sets it to empty
      // text. A repeated key keeps the last value.
      if (eq == std::string::npos || eq == 0) r.error = "bad --config " + v + " (want KEY=VALUE)";
      else o.config[v.substr(0, eq)] = v.substr(eq + 1);
    } else {
      r.error = "unknown option " + a;
    }
    if (!r.error.empty()) return r;
  }
  return r;
}

}  // namespace engine
