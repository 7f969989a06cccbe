/*
 * Stands in for the vendor services by writing each call as one line to a local file. Services
 * hands out this object behind the vendor interfaces, and each method packs its arguments into a
 * JSON array for Write. App keys are shortened whatever the debug setting, while the device part
 * of the ThinkingData id is hidden only when debug logging is off.
 */
#include "analytics/VendorAnalyticsLog.h"

#include "analytics/TrackingText.h"
#include "platform/core/Log.h"

namespace analytics {

using ordered_json = nlohmann::ordered_json;

namespace {

ordered_json Params(const EventParams* parameters) {
  // A null pointer is logged as null and an empty map as {}, so the two calls can be told apart.
  if (!parameters) return nullptr;
  ordered_json j = ordered_json::object();
  for (const auto& [k, v] : *parameters) j[k] = v;
  return j;
}

}  // namespace

VendorAnalyticsLog::VendorAnalyticsLog(const std::string& stateDir, bool debugLogging)
    : path_(stateDir + kFileName), debugLogging_(debugLogging) {
  // Append mode keeps the lines of earlier runs.
  out_.open(path_, std::ios::app | std::ios::binary);
  if (!out_) engine::Debug::LogError("vendor analytics: cannot open " + path_);
}

// The pointers refer to this object and its member, so it must outlive every user of the result.
VendorServices VendorAnalyticsLog::Services() {
  VendorServices services;
  services.talkingData = this;
  services.appsFlyer = this;
  services.thinkingData = this;
  services.umeng = this;
  services.rangersAppLog = this;
  services.trackingIO = &trackingIO_;
  services.ahPlugin = this;
  return services;
}

void VendorAnalyticsLog::Write(const char* call, ordered_json arguments) {
  if (!out_) return;
  out_ << call << ' '
       << arguments.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  // Flushed after each line, so calls already logged are not left in the stream's buffer if the
  // process dies.
  out_.flush();
}

std::string VendorAnalyticsLog::Identifier(const std::string& value) const {
  return debugLogging_ || value.empty() ? value : "<hidden>";
}

void VendorAnalyticsLog::SetLogEnabled(bool enabled) {
  Write("TalkingData.SetLogEnabled", {enabled});
}
void VendorAnalyticsLog::OnStart(const std::string& appKey, const std::string& channelId) {
  Write("TalkingData.OnStart", {MaskSecret(appKey), channelId});
}
void VendorAnalyticsLog::SetExceptionReportEnabled(bool enabled) {
  Write("TalkingData.SetExceptionReportEnabled", {enabled});
}
void VendorAnalyticsLog::OnEvent(const std::string& eventName) {
  Write("TalkingData.OnEvent", {eventName});
}
void VendorAnalyticsLog::OnEvent(const std::string& eventName, const std::string& label,
                                 const EventParams& parameters) {
  Write("TalkingData.OnEvent", {eventName, label, Params(&parameters)});
}
// An explicit empty array, since {} would make a JSON null here.
void VendorAnalyticsLog::OnStop() { Write("TalkingData.OnStop", ordered_json::array()); }

void VendorAnalyticsLog::setAppsFlyerKey(const std::string& key) {
  Write("AppsFlyer.setAppsFlyerKey", {MaskSecret(key)});
}
void VendorAnalyticsLog::setAppID(const std::string& appId) { Write("AppsFlyer.setAppID", {appId}); }
void VendorAnalyticsLog::init(const std::string& callbackObjectName) {
  Write("AppsFlyer.init", {callbackObjectName});
}
void VendorAnalyticsLog::trackRichEvent(const std::string& eventName, const EventParams* parameters) {
  Write("AppsFlyer.trackRichEvent", {eventName, Params(parameters)});
}

void VendorAnalyticsLog::init(const std::string& appId, const std::string& serverUrl,
                              const std::string& distinctId) {
  // The distinct id is the app code, "@" and the Android id.
  auto at = distinctId.find('@');
  // "game1@ab12" is shown as "game1@<hidden>"; an id without "@" is hidden whole.
  std::string shown = at == std::string::npos
                          ? Identifier(distinctId)
                          : distinctId.substr(0, at + 1) + Identifier(distinctId.substr(at + 1));
  Write("ThinkingData.init", {MaskSecret(appId), serverUrl, shown});
}
void VendorAnalyticsLog::track(const std::string& eventName, const std::string& propertiesJson) {
  // The properties are logged as one string, so their quotes appear escaped.
  Write("ThinkingData.track", {eventName, propertiesJson});
}
void VendorAnalyticsLog::userSet(const std::string& propertiesJson) {
  Write("ThinkingData.userSet", {propertiesJson});
}

void VendorAnalyticsLog::init(const std::string& channelId, const std::string& appKey) {
  Write("Umeng.init", {channelId, MaskSecret(appKey)});
}

void VendorAnalyticsLog::Init(const std::string& appId, const std::string& channel) {
  Write("RangersAppLog.Init", {MaskSecret(appId), channel});
}
void VendorAnalyticsLog::setEnableLog(bool enabled) { Write("RangersAppLog.setEnableLog", {enabled}); }
void VendorAnalyticsLog::setEnablePlay(bool enabled) {
  Write("RangersAppLog.setEnablePlay", {enabled});
}

// RangersAppLog's Init takes the same two strings, so a nested object is needed to write a
// different line for TrackingIO.
void VendorAnalyticsLog::TrackingIOLine::Init(const std::string& appKey,
                                              const std::string& channelId) {
  log_.Write("TrackingIO.Init", {MaskSecret(appKey), channelId});
}

void VendorAnalyticsLog::init() { Write("AHPlugin.init", ordered_json::array()); }
std::string VendorAnalyticsLog::getAHParams() {
  Write("AHPlugin.getAHParams", ordered_json::array());
  // Callers get an empty text, as there is no plugin behind this to supply parameters.
  return "";
}

}  // namespace analytics
