#pragma once

namespace analytics {

class ITalkingData;
class IAppsFlyer;
class IThinkingDataPlugin;
class IUmengPlugin;
class IRangersAppLogPlugin;
class ITrackingIO;
class IAHPlugin;

// The vendor services analytics talks to; a null entry is a service that is
// not there, and calls to it are skipped.
struct VendorServices {
  ITalkingData* talkingData = nullptr;
  IAppsFlyer* appsFlyer = nullptr;
  IThinkingDataPlugin* thinkingData = nullptr;
  IUmengPlugin* umeng = nullptr;
  IRangersAppLogPlugin* rangersAppLog = nullptr;
  ITrackingIO* trackingIO = nullptr;
  IAHPlugin* ahPlugin = nullptr;
};

}  // namespace analytics
