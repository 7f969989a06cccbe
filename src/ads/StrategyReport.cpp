/*
 * Logs a warning and hands the same text to the listener's onError, if there is a listener.
 */
#include "ads/StrategyReport.h"

#include "platform/core/Log.h"

namespace ads {

void ReportNoNetwork(const AdShowListenerPtr& listener, const std::string& kind) {
  engine::Debug::LogWarning("no ad network can show a " + kind);
  if (listener) listener->onError("", "no ad network can show a " + kind);
}

}  // namespace ads
