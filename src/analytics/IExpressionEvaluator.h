#pragma once
#include <string>
#include <utility>
#include <vector>

namespace analytics {

struct ExpressionResult {
  bool ok = false;
  bool value = false;  // the chunk's result taken as a boolean
  std::string error;   // full error text when not ok
};

// Runs one text chunk in a fresh sandboxed interpreter with only the given
// numbers as globals.
class IExpressionEvaluator {
 public:
  virtual ~IExpressionEvaluator() = default;
  virtual ExpressionResult Evaluate(const std::string& chunk,
                                    const std::vector<std::pair<std::string, double>>& globals) = 0;
};

}  // namespace analytics
