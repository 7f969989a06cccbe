#pragma once
#include "analytics/IExpressionEvaluator.h"

namespace analytics {

// Rule texts in the engine's sandboxed Lua: a fresh interpreter per rule with
// only the given values as globals, text chunks only, and instruction and
// memory limits, so a rule that reaches for os, io or require, or never ends,
// fails instead of running.
class LuaExpressionEvaluator : public IExpressionEvaluator {
 public:
  ExpressionResult Evaluate(const std::string& chunk,
                            const std::vector<std::pair<std::string, double>>& globals) override;
};

}  // namespace analytics
