#include "analytics/EvalUtils.h"

#include "analytics/DataTrackingManager.h"
#include "analytics/IExpressionEvaluator.h"
#include "platform/core/Log.h"

namespace analytics {

bool EvalUtils::EvalExpression2(const std::string& expression, const Values& values) const {
  ExpressionResult result;
  if (evaluator_) {
    try {
      result = evaluator_->Evaluate(Chunk(expression), values);
    } catch (const std::exception& e) {
      result.ok = false;
      result.error = e.what();
    }
  } else {
    result.error = "no expression evaluator";
  }
  if (result.ok) return result.value;
  EventParams parameters;
  parameters["error"] = result.error;
  if (hub_) hub_->trackEvent("EvalExpression2Error", &parameters, nullptr);
  engine::Debug::LogError("EvalExpression2Error==" + result.error);
  return false;
}

}  // namespace analytics
