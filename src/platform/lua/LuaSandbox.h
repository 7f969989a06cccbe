#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/lua/LuaValue.h"

namespace engine {

using LuaGlobals = std::map<std::string, LuaValue>;

struct LuaLimits {
  // Lua instructions per run (counted in steps of 1000), plus the work of library
  // loops such as string.rep and table.move.
  uint64_t instructions = 1'000'000;
  // Bytes the interpreter may hold, its own state and libraries included.
  size_t memoryBytes = 8u << 20;
};

struct LuaResult {
  std::string error;  // empty on success
  LuaValue value;     // the chunk's first result
  bool ok() const { return error.empty(); }
};

// Runs untrusted Lua 5.4 text (remote rules) in a fresh interpreter per run that
// cannot reach the outside: only the safe base functions (no load, loadfile, dofile,
// require, collectgarbage, print, warn), string (without dump), math and table; no
// os, io, debug, package or coroutine. Text chunks only, never bytecode. Endless
// loops and memory bombs end with an error instead of hanging or exhausting the
// process. Globals are set for each run and never leak into the next.
class LuaSandbox {
 public:
  explicit LuaSandbox(LuaLimits limits = {}) : limits_(limits) {}

  // Runs `chunk` with `globals` defined; the result is its first returned value
  // (nil, boolean, number or string; other types are an error).
  LuaResult Run(std::string_view chunk, const LuaGlobals& globals = {}) const;
  // As Run, but the chunk must return a boolean or a number.
  LuaResult Evaluate(std::string_view chunk, const LuaGlobals& globals = {}) const;
  // Evaluate("return " + expression).
  LuaResult EvaluateExpression(std::string_view expression, const LuaGlobals& globals = {}) const;

 private:
  LuaLimits limits_;
};

}  // namespace engine
