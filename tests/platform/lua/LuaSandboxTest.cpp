/*
 * Runs small Lua chunks through LuaSandbox and checks both their results and the walls around
 * them. Evaluate wants a boolean or number back, EvaluateExpression takes a bare expression, and
 * Run executes a chunk where the tests care about errors or side effects. Globals are handed over
 * per call, and failures come back as text in LuaResult::error. Many tests reuse one sandbox for a
 * series of chunks, so a failed or stopped run must leave it usable for the next.
 */
#include "platform/lua/LuaSandbox.h"

#include <gtest/gtest.h>

#include <lua.hpp>

using engine::LuaGlobals;
using engine::LuaLimits;
using engine::LuaResult;
using engine::LuaSandbox;
using engine::LuaValue;

namespace {

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

TEST(LuaSandbox, EvaluatesRuleExpressionsOverGlobals) {
  LuaSandbox lua;
  // Integers and floats stay distinct on the Lua side: times must be an integer for math.type, and
  // 3 // 2 gives 1. With contribution at 0.75, floor(7.5) gives 7.
  const LuaGlobals counters{{"times", 3}, {"contribution", 0.75}, {"conditionTimes", 1},
                            {"timesLimit", 12.5}, {"name", "x"}, {"on", true}};
  struct Case { const char* chunk; bool expected; };
  for (const Case& c : {
           Case{"return times >= 3", true},
           Case{"return times > 3", false},
           Case{"return (times >= 3 and contribution > 0.5) or conditionTimes >= 2", true},
           Case{"return timesLimit < 10", false},
           Case{"return not on", false},
           Case{"return name == 'x' and string.len(name) == 1", true},
           Case{"return math.floor(contribution * 10) == 7", true},
           Case{"return #table.concat({'a', 'b'}) == 2", true},
           Case{"return times // 2 == 1 and math.type(times) == 'integer'", true},
       }) {
    LuaResult r = lua.Evaluate(c.chunk, counters);
    // Stops the test here on an error, since the value is read right after.
    ASSERT_TRUE(r.ok()) << c.chunk << ": " << r.error;
    EXPECT_EQ(r.value.type(), LuaValue::Type::Boolean) << c.chunk;
    EXPECT_EQ(r.value.boolean(), c.expected) << c.chunk;
  }
  // No "return" is written here, unlike in the chunks above: 0.75 * 4 gives 3.0.
  LuaResult number = lua.EvaluateExpression("contribution * 4", counters);
  ASSERT_TRUE(number.ok()) << number.error;
  EXPECT_DOUBLE_EQ(number.value.number(), 3.0);
}

TEST(LuaSandbox, ChunkTextIsTakenAsGiven) {
  LuaSandbox lua;
  // "return" glued to the expression: a leading blank or parenthesis is needed.
  EXPECT_TRUE(lua.Evaluate(std::string("return") + " times >= 3", {{"times", 3}}).value.boolean());
  EXPECT_TRUE(lua.Evaluate(std::string("return") + "(times >= 3)", {{"times", 3}}).value.boolean());
  // The text becomes "returntimes >= 3", where Lua reads returntimes as one name, and a comparison
  // alone is not a statement. The error position names the chunk "rule" and its first line.
  LuaResult glued = lua.Evaluate(std::string("return") + "times >= 3", {{"times", 3}});
  EXPECT_FALSE(glued.ok());
  EXPECT_TRUE(Contains(glued.error, "rule:1:")) << glued.error;
}

TEST(LuaSandbox, FailuresAreClearErrors) {
  LuaSandbox lua;
  struct Case { const char* chunk; const char* part; };
  // No globals are passed in this table, so times is nil in the first case. An error object
  // without text is reported by its type.
  for (const Case& c : {
           Case{"return times >= 3", "attempt to compare number with nil"},
           Case{"return 1 +", "unexpected symbol"},
           Case{"return 'text'", "not a boolean or number"},
           Case{"return nil", "gave nil"},
           Case{"return {}", "result is a table"},
           Case{"error('custom failure')", "custom failure"},
           Case{"error({})", "error object is a table"},
       }) {
    LuaResult r = lua.Evaluate(c.chunk);
    EXPECT_FALSE(r.ok()) << c.chunk;
    EXPECT_TRUE(Contains(r.error, c.part)) << c.chunk << " -> " << r.error;
    EXPECT_TRUE(Contains(r.error, "Lua")) << r.error;
  }
}

TEST(LuaSandbox, OutsideWorldIsOutOfReach) {
  LuaSandbox lua;
  LuaResult exec = lua.Run("return os.execute('touch /tmp/lua-sandbox-escaped')");
  EXPECT_FALSE(exec.ok());
  // Lua words it this way when it indexes a nil global, so the call fails because os is absent,
  // not because execute refused.
  EXPECT_TRUE(Contains(exec.error, "global 'os'")) << exec.error;
  for (const char* name : {"os", "io", "debug", "package", "coroutine", "utf8", "load", "loadfile",
                           "dofile", "require", "collectgarbage", "print", "warn", "string.dump"}) {
    LuaResult r = lua.Evaluate(std::string("return ") + name + " == nil");
    ASSERT_TRUE(r.ok()) << name << ": " << r.error;
    EXPECT_TRUE(r.value.boolean()) << name << " is reachable";
  }
  // The counterpart of the loop above: without it, a sandbox lacking all libraries would pass.
  for (const char* name : {"pairs", "pcall", "tostring", "string.format", "math.max", "table.sort"}) {
    EXPECT_TRUE(lua.Evaluate(std::string("return ") + name + " ~= nil").value.boolean()) << name;
  }
}

TEST(LuaSandbox, BytecodeIsRefused) {
  lua_State* L = luaL_newstate();
  ASSERT_EQ(luaL_loadstring(L, "return true"), LUA_OK);
  std::string bytecode;
  // lua_dump hands over the bytecode in pieces, and returning 0 from the writer tells it to go on.
  // The lambda captures nothing so that it converts to a C function pointer, and the string
  // arrives through the void pointer instead.
  lua_dump(
      L,
      [](lua_State*, const void* p, size_t n, void* out) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(p), n);
        return 0;
      },
      &bytecode, 0);
  lua_close(L);
  // Passed as a std::string because bytecode may contain zero bytes that would cut a C string
  // short.
  LuaResult r = LuaSandbox().Run(bytecode);
  EXPECT_FALSE(r.ok());
  EXPECT_TRUE(Contains(r.error, "binary chunk")) << r.error;
}

TEST(LuaSandbox, EndlessLoopsStopAtTheInstructionLimit) {
  LuaSandbox lua(LuaLimits{200'000, 8u << 20});
  // A pcall inside the chunk must not swallow the limit error and loop on. Calls such as
  // string.rep with an empty string or table.move over 1 << 50 slots spin inside a single library
  // function, where few Lua instructions run, so that work has to count against the limit too.
  for (const char* chunk : {
           "while true do end",
           "local function f() return f() end return f()",  // endless tail calls
           "while true do pcall(function() while true do end end) end",
           "for i = 1, math.maxinteger do local s = tostring(i) end",
           "return string.rep('', 1 << 50)",
           "return table.move({}, 1, 1 << 50, 1)",
           "local t = setmetatable({}, {__len = function() return 1 << 50 end}) table.insert(t, 1, 1)",
           "return #table.concat({}, ',', 1, 1 << 50)",
       }) {
    LuaResult r = lua.Run(chunk);
    EXPECT_FALSE(r.ok()) << chunk;
    EXPECT_TRUE(Contains(r.error, "instruction limit of 200000 exceeded"))
        << chunk << " -> " << r.error;
  }
}

TEST(LuaSandbox, MemoryBombsStopAtTheMemoryLimit) {
  // The instruction budget is large so that memory runs out first. 2u << 20 is the 2097152 quoted
  // in the expected message.
  LuaSandbox lua(LuaLimits{50'000'000, 2u << 20});
  // Doubling 'x' reaches 1 MiB after 20 steps, and the next doubling alone would need the full 2
  // MiB. In the last chunk pcall catches the failed allocation, yet the run must still end with
  // the memory error.
  for (const char* chunk : {
           "local t = {} for i = 1, 1e9 do t[i] = tostring(i) .. 'padding padding padding' end",
           "local s = 'x' while true do s = s .. s end",
           "local t = {} while true do pcall(function() t[#t + 1] = {} end) end",
       }) {
    LuaResult r = lua.Run(chunk);
    EXPECT_FALSE(r.ok()) << chunk;
    EXPECT_TRUE(Contains(r.error, "memory limit of 2097152 bytes exceeded"))
        << chunk << " -> " << r.error;
  }
  // A single request for 1 << 40 bytes is turned down with a message about its size, not with the
  // limit message above.
  LuaResult rep = lua.Run("return string.rep('x', 1 << 40)");
  EXPECT_TRUE(Contains(rep.error, "too large")) << rep.error;
  // The limit holds for the interpreter itself too.
  EXPECT_FALSE(LuaSandbox(LuaLimits{1000, 1024}).Evaluate("return true").ok());
}

TEST(LuaSandbox, FinalizersAndCostlyPatternsAreRefused) {
  LuaSandbox lua;
  // The refusal comes when the metatable is set, so the endless finalizer never gets to run.
  LuaResult gc = lua.Run("setmetatable({}, {__gc = function() while true do end end})");
  EXPECT_TRUE(Contains(gc.error, "__gc")) << gc.error;
  // Four lazy repeats followed by a b that is not there make the matcher try a huge number of ways
  // to split 5000 characters, all within one library call.
  LuaResult pattern = lua.Run("return string.find(string.rep('a', 5000), '.-.-.-.-b')");
  EXPECT_TRUE(Contains(pattern.error, "pattern too costly")) << pattern.error;
  // Ordinary pattern use still works.
  LuaResult ok = lua.Evaluate("return select(2, string.gsub('a-b-c', '%-', '+')) == 2 and "
                              "string.match('key=42', '(%w+)=(%d+)') == 'key' and "
                              "string.find('x.y', '.', 1, true) == 2");
  EXPECT_TRUE(ok.ok() && ok.value.boolean()) << ok.error;
}

TEST(LuaSandbox, GlobalsDoNotLeakBetweenRuns) {
  LuaSandbox lua;
  EXPECT_TRUE(lua.Run("leaked = 5 string.upper = nil return true", {{"x", 1}}).ok());
  // Covers three kinds of leftover: a global the chunk created, a global passed in by the caller,
  // and a change made inside a library table.
  LuaResult r = lua.Evaluate("return leaked == nil and x == nil and string.upper('a') == 'A'");
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_TRUE(r.value.boolean());
}
