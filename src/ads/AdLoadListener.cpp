/*
 * Passes preload results to the callbacks that are set. Each result is logged first, and a
 * standard exception from a callback is logged here instead of reaching the code that reported the
 * result.
 */
#include "ads/AdLoadListener.h"

#include <exception>

#include "platform/core/Log.h"

namespace ads {

void AdLoadListener::onSuccess(const std::string& codeID) {
  engine::Debug::Log("AdLoadListener onSuccess " + codeID);
  // Both callbacks are optional; without one the result is only logged.
  if (!onSuccessListener) return;
  try {
    onSuccessListener(codeID);
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("AdLoadListener onSuccess callback failed: ") + e.what());
  }
}

void AdLoadListener::onError(const std::string& codeID, const std::string& message) {
  engine::Debug::Log("AdLoadListener onError " + codeID + " " + message);
  if (!onErrorListener) return;
  try {
    onErrorListener(codeID, message);
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("AdLoadListener onError callback failed: ") + e.what());
  }
}

}  // namespace ads
