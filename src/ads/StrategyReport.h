#pragma once
#include <string>

#include "ads/AdShowListener.h"

namespace ads {

// A show that no configured network can serve answers the caller's error
// callback, so the caller and the gateway's showing flag are never left waiting.
void ReportNoNetwork(const AdShowListenerPtr& listener, const std::string& kind);

}  // namespace ads
