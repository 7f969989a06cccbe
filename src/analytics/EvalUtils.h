#pragma once
#include <string>
#include <utility>
#include <vector>

namespace analytics {

class DataTrackingManager;
class IExpressionEvaluator;

// Evaluates the remote rule texts: Lua boolean expressions over named numbers.
class EvalUtils {
 public:
  using Values = std::vector<std::pair<std::string, double>>;

  EvalUtils(IExpressionEvaluator* evaluator, DataTrackingManager* hub)
      : evaluator_(evaluator), hub_(hub) {}

  // The chunk is "return " and the rule; only `values` are visible to it. Any
  // error counts as false and sends one "EvalExpression2Error" event.
  bool EvalExpression2(const std::string& expression, const Values& values) const;

  static std::string Chunk(const std::string& expression) { return "return " + expression; }

 private:
  IExpressionEvaluator* evaluator_;
  DataTrackingManager* hub_;
};

}  // namespace analytics
