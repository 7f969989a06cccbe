/*
 * Turns named numbers into Lua globals, runs one chunk against them in a new sandbox and reduces
 * the run to success, error text and a truth value.
 */
#include "analytics/LuaExpressionEvaluator.h"

#include <cmath>

#include "platform/lua/LuaSandbox.h"

namespace analytics {

ExpressionResult LuaExpressionEvaluator::Evaluate(
    const std::string& chunk, const std::vector<std::pair<std::string, double>>& globals) {
  engine::LuaGlobals values;
  for (const auto& [name, value] : globals) {
    // Counters are whole numbers and reach Lua as integers.
    if (std::trunc(value) == value && std::fabs(value) < 9e15)
      values[name] = engine::LuaValue(static_cast<long long>(value));
    else
      values[name] = engine::LuaValue(value);
  }
  engine::LuaResult run = engine::LuaSandbox().Run(chunk, values);
  ExpressionResult result;
  result.ok = run.ok();
  result.error = run.error;
  // A failed run gives false too; ok tells the two apart.
  result.value = run.ok() && run.value.truthy();
  return result;
}

}  // namespace analytics
