/*
 * Hands the channel id and the Umeng key to the plugin, and does nothing when the plugin or the
 * application configuration is absent.
 */
#include "analytics/UmengDataTracker.h"

#include "analytics/IAnalyticsAppConfig.h"
#include "analytics/IUmengPlugin.h"
#include "platform/core/Log.h"

namespace analytics {

void UmengDataTracker::init(const std::string&) {
  IUmengPlugin* umeng = context_.vendors.umeng;
  const IAnalyticsAppConfig* config = context_.appConfig;
  if (!umeng || !config) return;
  engine::Debug::Log("调用Umeng native代码");
  umeng->init(config->channelID(), config->umengKey());
  engine::Debug::Log("UmengData Init");
}

}  // namespace analytics
