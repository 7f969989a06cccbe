#include "platform/lua/LuaSandbox.h"

#include <lua.hpp>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

// Every hook, allocator call and library wrapper reaches the run through the
// state's extra space. Code below that can raise a Lua error (a longjmp) holds no
// objects with destructors.
struct RunContext {
  size_t memoryUsed = 0;
  size_t memoryLimit = 0;
  bool memoryExceeded = false;
  double instructions = 0;
  double instructionLimit = 0;
  bool instructionsExceeded = false;
  const LuaGlobals* globals = nullptr;
  lua_State* state = nullptr;
};

constexpr int kHookStep = 1000;
// Upper bound on the work of one pattern match (subject length to the power of
// the pattern's unbounded repetitions, plus one).
constexpr double kMaxPatternWork = 1e8;

RunContext& Context(lua_State* L) { return **static_cast<RunContext**>(lua_getextraspace(L)); }

void CountHook(lua_State* L, lua_Debug*);

void* Allocate(void* user, void* block, size_t oldSize, size_t newSize) {
  auto* c = static_cast<RunContext*>(user);
  size_t old = block ? oldSize : 0;  // without a block oldSize is a type tag
  if (newSize == 0) {
    std::free(block);
    c->memoryUsed -= old;
    return nullptr;
  }
  if (newSize > old && c->memoryUsed - old + newSize > c->memoryLimit) {
    // Lua collects garbage and retries, then raises a memory error. A script that
    // catches it would go on paying a full collection per allocation, so the hook
    // ends the run at the next instruction (lua_sethook is safe to call here).
    c->memoryExceeded = true;
    if (c->state) lua_sethook(c->state, CountHook, LUA_MASKCOUNT, 1);
    return nullptr;
  }
  void* grown = std::realloc(block, newSize);
  if (grown) c->memoryUsed = c->memoryUsed - old + newSize;
  return grown;
}

[[noreturn]] void InstructionsExceeded(lua_State* L) {
  RunContext& c = Context(L);
  c.instructionsExceeded = true;
  // From now on every instruction fails, so a pcall in the script cannot go on.
  lua_sethook(L, CountHook, LUA_MASKCOUNT, 1);
  luaL_error(L, "instruction limit exceeded");
  std::abort();  // not reached: luaL_error does not return
}

void CountHook(lua_State* L, lua_Debug*) {
  RunContext& c = Context(L);
  if (c.memoryExceeded) luaL_error(L, "memory limit exceeded");
  c.instructions += c.instructionsExceeded ? 1 : kHookStep;
  if (c.instructions > c.instructionLimit) InstructionsExceeded(L);
}

// Counts the work of a library loop that runs in C, out of reach of the hook.
void Charge(lua_State* L, double work) {
  RunContext& c = Context(L);
  if (work > 0) c.instructions += work;
  if (c.instructions > c.instructionLimit) InstructionsExceeded(L);
}

// Calls the wrapped library function (upvalue 1) with the arguments as given.
int CallOriginal(lua_State* L) {
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
  return lua_gettop(L);
}

int SafeRep(lua_State* L) {
  size_t length = 0, separator = 0;
  luaL_checklstring(L, 1, &length);
  lua_Integer n = luaL_checkinteger(L, 2);
  luaL_optlstring(L, 3, "", &separator);
  if (n > 0) {
    if (static_cast<double>(n) * static_cast<double>(length + separator) >
        static_cast<double>(Context(L).memoryLimit))
      return luaL_error(L, "string.rep result too large");
    Charge(L, static_cast<double>(n));
  }
  return CallOriginal(L);
}

// Unbounded repetitions of a pattern ('*', '+', '-', %b, back references);
// characters inside sets do not count.
int Repetitions(const char* p, size_t length) {
  int count = 0;
  for (size_t i = 0; i < length; ++i) {
    char ch = p[i];
    if (ch == '%' && i + 1 < length) {
      char next = p[++i];
      if (next == 'b' || (next >= '0' && next <= '9')) ++count;
    } else if (ch == '[') {
      size_t j = i + 1;
      if (j < length && p[j] == '^') ++j;
      if (j < length && p[j] == ']') ++j;
      while (j < length && p[j] != ']') j += p[j] == '%' ? 2 : 1;
      i = j;
    } else if (ch == '*' || ch == '+' || ch == '-') {
      ++count;
    }
  }
  return count;
}

// string.find, match, gmatch and gsub run their matcher in C: a pattern whose
// worst case is out of proportion to the subject is refused before it runs.
int GuardedPattern(lua_State* L) {
  size_t subject = 0, length = 0;
  luaL_checklstring(L, 1, &subject);
  const char* pattern = luaL_checklstring(L, 2, &length);
  bool plain = lua_toboolean(L, lua_upvalueindex(2)) && lua_toboolean(L, 4);
  if (!plain) {
    double work = std::pow(static_cast<double>(subject) + 1, Repetitions(pattern, length) + 1);
    if (work > kMaxPatternWork) return luaL_error(L, "pattern too costly for this subject");
  }
  Charge(L, static_cast<double>(subject));
  return CallOriginal(L);
}

double Span(lua_State* L, int firstArg, lua_Integer firstDefault, int lastArg, bool lastIsLength) {
  lua_Integer first = luaL_optinteger(L, firstArg, firstDefault);
  lua_Integer last = lastIsLength ? (lua_isnoneornil(L, lastArg) ? luaL_len(L, 1)
                                                                 : luaL_checkinteger(L, lastArg))
                                  : luaL_checkinteger(L, lastArg);
  return static_cast<double>(last) - static_cast<double>(first) + 1;
}

int ChargedByLength(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  Charge(L, static_cast<double>(luaL_len(L, 1)));
  return CallOriginal(L);
}

int ChargedSort(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  double n = static_cast<double>(luaL_len(L, 1));
  Charge(L, n * std::log2(n + 2));
  return CallOriginal(L);
}

int ChargedMove(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  lua_Integer first = luaL_checkinteger(L, 2), last = luaL_checkinteger(L, 3);
  Charge(L, static_cast<double>(last) - static_cast<double>(first) + 1);
  return CallOriginal(L);
}

int ChargedConcat(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  Charge(L, Span(L, 3, 1, 4, true));
  return CallOriginal(L);
}

int ChargedUnpack(lua_State* L) {
  Charge(L, Span(L, 2, 1, 3, true));
  return CallOriginal(L);
}

// Finalizers run with hooks off (inside the collector and at close), so a table
// may not get a __gc metamethod.
int SafeSetMetatable(lua_State* L) {
  if (lua_type(L, 2) == LUA_TTABLE) {
    lua_pushliteral(L, "__gc");
    bool hasFinalizer = lua_rawget(L, 2) != LUA_TNIL;
    lua_pop(L, 1);
    if (hasFinalizer) return luaL_error(L, "__gc metamethods are not allowed");
  }
  return CallOriginal(L);
}

void Wrap(lua_State* L, int table, const char* name, lua_CFunction wrapper, bool flag = false) {
  lua_getfield(L, table, name);
  lua_pushboolean(L, flag);
  lua_pushcclosure(L, wrapper, 2);
  lua_setfield(L, table, name);
}

void PushValue(lua_State* L, const LuaValue& value) {
  switch (value.type()) {
    case LuaValue::Type::Nil: lua_pushnil(L); break;
    case LuaValue::Type::Boolean: lua_pushboolean(L, value.boolean()); break;
    case LuaValue::Type::Integer: lua_pushinteger(L, value.integer()); break;
    case LuaValue::Type::Number: lua_pushnumber(L, value.number()); break;
    case LuaValue::Type::String:
      lua_pushlstring(L, value.string().data(), value.string().size());
      break;
  }
}

// Builds the sandboxed environment; runs protected, so running out of memory
// here is an error like any other.
int Prepare(lua_State* L) {
  luaL_requiref(L, "_G", luaopen_base, 1);
  luaL_requiref(L, LUA_STRLIBNAME, luaopen_string, 1);
  luaL_requiref(L, LUA_MATHLIBNAME, luaopen_math, 1);
  luaL_requiref(L, LUA_TABLIBNAME, luaopen_table, 1);
  lua_settop(L, 0);
  for (const char* name :
       {"dofile", "loadfile", "load", "require", "collectgarbage", "print", "warn"}) {
    lua_pushnil(L);
    lua_setglobal(L, name);
  }
  lua_pushglobaltable(L);
  Wrap(L, 1, "setmetatable", SafeSetMetatable);
  lua_getglobal(L, LUA_STRLIBNAME);
  lua_pushnil(L);
  lua_setfield(L, 2, "dump");
  Wrap(L, 2, "rep", SafeRep);
  Wrap(L, 2, "find", GuardedPattern, true);
  for (const char* name : {"match", "gmatch", "gsub"}) Wrap(L, 2, name, GuardedPattern);
  lua_getglobal(L, LUA_TABLIBNAME);
  Wrap(L, 3, "insert", ChargedByLength);
  Wrap(L, 3, "remove", ChargedByLength);
  Wrap(L, 3, "sort", ChargedSort);
  Wrap(L, 3, "move", ChargedMove);
  Wrap(L, 3, "concat", ChargedConcat);
  Wrap(L, 3, "unpack", ChargedUnpack);
  lua_settop(L, 0);
  for (auto it = Context(L).globals->begin(); it != Context(L).globals->end(); ++it) {
    PushValue(L, it->second);
    lua_setglobal(L, it->first.c_str());
  }
  return 0;
}

// Outside protected calls: reads the error object without converting it in place.
std::string TopMessage(lua_State* L) {
  if (lua_type(L, -1) == LUA_TSTRING) {
    size_t length = 0;
    const char* text = lua_tolstring(L, -1, &length);
    return std::string(text, length);
  }
  return std::string("error object is a ") + luaL_typename(L, -1);
}

}  // namespace

LuaResult LuaSandbox::Run(std::string_view chunk, const LuaGlobals& globals) const {
  RunContext context;
  context.memoryLimit = limits_.memoryBytes;
  context.instructionLimit = static_cast<double>(limits_.instructions);
  context.globals = &globals;
  LuaResult result;

  lua_State* L = lua_newstate(Allocate, &context);
  if (!L) {
    result.error = "Lua: cannot create an interpreter within the memory limit";
    return result;
  }
  RunContext* pointer = &context;
  std::memcpy(lua_getextraspace(L), &pointer, sizeof pointer);
  context.state = L;
  lua_sethook(L, CountHook, LUA_MASKCOUNT, kHookStep);

  int status = LUA_OK;
  lua_pushcfunction(L, Prepare);
  status = lua_pcall(L, 0, 0, 0);
  // Text only: a precompiled chunk could break the interpreter's own checks.
  if (status == LUA_OK)
    status = luaL_loadbufferx(L, chunk.data(), chunk.size(), "=rule", "t");
  if (status == LUA_OK) status = lua_pcall(L, 0, 1, 0);

  if (context.instructionsExceeded) {
    result.error = "Lua: instruction limit of " + std::to_string(limits_.instructions) +
                   " exceeded";
  } else if (context.memoryExceeded) {
    result.error = "Lua: memory limit of " + std::to_string(limits_.memoryBytes) +
                   " bytes exceeded";
  } else if (status != LUA_OK) {
    result.error = "Lua: " + TopMessage(L);
  } else {
    switch (lua_type(L, -1)) {
      case LUA_TNIL: break;
      case LUA_TBOOLEAN: result.value = LuaValue(lua_toboolean(L, -1) != 0); break;
      case LUA_TNUMBER:
        result.value = lua_isinteger(L, -1) ? LuaValue(static_cast<long long>(lua_tointeger(L, -1)))
                                            : LuaValue(static_cast<double>(lua_tonumber(L, -1)));
        break;
      case LUA_TSTRING: {
        size_t length = 0;
        const char* text = lua_tolstring(L, -1, &length);
        result.value = LuaValue(std::string(text, length));
        break;
      }
      default:
        result.error = std::string("Lua: result is a ") + luaL_typename(L, -1) +
                       ", not a boolean, number or string";
    }
  }
  context.state = nullptr;
  lua_close(L);
  return result;
}

LuaResult LuaSandbox::Evaluate(std::string_view chunk, const LuaGlobals& globals) const {
  LuaResult result = Run(chunk, globals);
  if (result.ok() && result.value.type() != LuaValue::Type::Boolean && !result.value.isNumber()) {
    result.error = std::string("Lua: expression gave ") +
                   (result.value.isNil() ? "nil" : "a string") + ", not a boolean or number";
    result.value = LuaValue();
  }
  return result;
}

LuaResult LuaSandbox::EvaluateExpression(std::string_view expression,
                                         const LuaGlobals& globals) const {
  std::string chunk = "return ";
  chunk.append(expression);
  return Evaluate(chunk, globals);
}

}  // namespace engine
