/*
 * Turns the app's events into ThinkingData events with a JSON text of properties. DoSomething
 * starts it when a key is configured and sends the activation event through the hub. For each
 * event, trackEvent checks the remote switch, records the first active time, looks up the table's
 * name for the event and lets BuildProperties choose the properties. The same base fields from the
 * preference store begin every non-empty property text, so the first active time has to be
 * recorded before the properties are built.
 */
#include "analytics/ThinkingDataTracker.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <stdexcept>

#include "analytics/DataTrackingManager.h"
#include "analytics/IAnalyticsAppConfig.h"
#include "analytics/IAnalyticsClock.h"
#include "analytics/IDevicePlugin.h"
#include "analytics/IPreferenceStore.h"
#include "analytics/IRemoteTrackingConfig.h"
#include "analytics/IThinkingDataPlugin.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"

namespace analytics {

using engine::Debug::Log;
using engine::Debug::LogError;
using ordered_json = nlohmann::ordered_json;

namespace {

// Drops the milliseconds and uses the device's time zone, so the stored texts depend on the zone
// set at that moment.
std::tm LocalTime(int64_t millis) {
  std::time_t seconds = static_cast<std::time_t>(millis / 1000);
  std::tm tm{};
  localtime_r(&seconds, &tm);
  return tm;
}

std::string Format(const std::tm& tm, const char* pattern) {
  // Both patterns used here give 19 characters, which fit with the closing zero.
  char buffer[64];
  std::strftime(buffer, sizeof buffer, pattern, &tm);
  return buffer;
}

// Numbers of the revenue record; some networks send them as texts.
double Number(const ordered_json& record, const char* key) {
  auto it = record.find(key);
  // An absent or null field counts as 0, while a field of the wrong kind throws.
  if (it == record.end() || it->is_null()) return 0;
  if (it->is_number()) return it->get<double>();
  if (it->is_string()) {
    const std::string& text = it->get_ref<const std::string&>();
    size_t used = 0;
    double value = std::stod(text, &used);
    // stod stops at the first character it cannot use, so "1.5x" would pass as 1.5 without this
    // check. An empty text already throws inside stod.
    if (used != text.size()) throw std::invalid_argument(std::string(key) + " is not a number");
    return value;
  }
  throw std::invalid_argument(std::string(key) + " is not a number");
}

int Integer(const ordered_json& record, const char* key) {
  // The fraction is cut off, not rounded: "2.9" gives 2.
  return static_cast<int>(Number(record, key));
}

std::string Text(const ordered_json& record, const char* key) {
  auto it = record.find(key);
  if (it == record.end() || it->is_null()) return "";
  // Strings are taken without quotes; other values become their JSON text.
  return it->is_string() ? it->get<std::string>() : engine::JsonText(*it);
}

double StrictDouble(const std::string& text) {
  size_t used = 0;
  double value = std::stod(text, &used);
  if (used != text.size()) throw std::invalid_argument("not a number: " + text);
  return value;
}

}  // namespace

void ThinkingDataTracker::DoSomething(DataTrackingManager* hub) {
  if (!context_.appConfig || context_.appConfig->thinkingdataKey().empty()) return;
  // Registered before appActive, because that event goes out through the hub and not directly from
  // this tracker.
  if (hub) hub->RegisterTracker(this);
  init("");
  appActive(hub);
}

void ThinkingDataTracker::init(const std::string&) {
  Log("ThinkingData Init Start");
  IThinkingDataPlugin* plugin = context_.vendors.thinkingData;
  const IAnalyticsAppConfig* config = context_.appConfig;
  if (!plugin || !config) return;
  // Without a device plugin the id ends right after the "@".
  std::string androidId = context_.device ? context_.device->GetAndroidID() : "";
  plugin->init(config->thinkingdataKey(), config->thinkingdataUrl(),
               config->thinkingdataAppcode() + "@" + androidId);
  Log("ThinkingData Init");
}

void ThinkingDataTracker::appActive(DataTrackingManager* hub) {
  IPreferenceStore* prefs = context_.prefs;
  // The stored key makes this a once-per-install event. With no preference store nothing is sent,
  // as a repeat could not be prevented.
  if (!prefs || prefs->HasKey(AppActiveKey)) return;
  Log("ThinkingData AppActive");
  if (hub) hub->trackEvent(AppActiveKey);
  // Stored after the call, so an exception from the hub leaves the event to be tried again at the
  // next start.
  prefs->SetInt(AppActiveKey, 1);
}

void ThinkingDataTracker::RecordFirstActive() {
  IPreferenceStore* prefs = context_.prefs;
  if (!prefs || prefs->HasKey(FirstActiveTimeKey)) return;
  // One reading of the clock feeds both texts, so they name the same second.
  std::tm now = LocalTime(context_.clock ? context_.clock->CurrentTimeMillis() : 0);
  prefs->SetString(FirstActiveTimeKey, Format(now, "%m/%d/%Y %H:%M:%S"));
  prefs->SetString(FormatFirstActiveTime, Format(now, "%Y/%m/%d %H:%M:%S"));
}

// Missing services give empty texts, so the five fields are present in every case.
ordered_json ThinkingDataTracker::BaseData() const {
  IPreferenceStore* prefs = context_.prefs;
  auto pref = [prefs](const char* key) { return prefs ? prefs->GetString(key, "") : ""; };
  ordered_json j = ordered_json::object();
  j["first_active_time"] = pref(FirstActiveTimeKey);
  j["format_first_active_time"] = pref(FormatFirstActiveTime);
  j["userType"] = pref("Red_User_Type");
  j["subUserType"] = pref("Red_Sub_User_Type");
  j["appcode"] = context_.appConfig ? context_.appConfig->thinkingdataAppcode() : "";
  return j;
}

// Builds the properties of an ad impression from its revenue record. Empty input and a JSON null
// give an empty text; malformed JSON, a record that is not an object or a bad number throws, and
// trackEvent then drops the event.
std::string ThinkingDataTracker::ShushuProperties(const std::string& callbackInfo) const {
  if (callbackInfo.empty()) return "";
  ordered_json info = ordered_json::parse(callbackInfo);
  if (info.is_null()) return "";
  if (!info.is_object()) throw std::invalid_argument("callbackInfo is not a JSON object");
  ordered_json j = BaseData();
  j["network_firm_id"] = Integer(info, "network_firm_id");
  j["adsource_index"] = Integer(info, "adsource_index");
  j["adsource_price"] = Number(info, "adsource_price");
  j["adsource_isheaderbidding"] = Integer(info, "adsource_isheaderbidding");
  j["id"] = Text(info, "id");
  std::string currency = Text(info, "currency");
  double revenue = Number(info, "publisher_revenue");
  // USD amounts are multiplied by 7, then every amount by 100: 0.01 USD is sent as 7, and 0.5 in
  // another currency as 50. The currency field still says USD. The comparison is case-sensitive.
  if (currency == "USD") revenue *= 7.0;
  revenue *= 100;
  Log("ThinkingData revenue currency:" + currency + ", publisher_revenue:" + std::to_string(revenue));
  j["publisher_revenue"] = revenue;
  j["currency"] = currency;
  j["precision"] = Text(info, "precision");
  j["network_placement_id"] = Text(info, "network_placement_id");
  j["packagename"] = context_.device ? context_.device->packageName() : "";
  // Set to null first, so the field is present even when the cached configuration gives no appID.
  j["topon_appid"] = nullptr;
  if (context_.prefs) {
    std::string cached = context_.prefs->GetString("ADManagerConfig", "");
    if (!cached.empty()) {
      // With exceptions switched off, a damaged cache yields a discarded value that fails
      // is_object, and the event is still sent.
      ordered_json ad = ordered_json::parse(cached, nullptr, false);
      if (ad.is_object() && ad.contains("appID") && ad["appID"].is_string()) j["topon_appid"] = ad["appID"];
    }
  }
  return engine::JsonText(j);
}

std::string ThinkingDataTracker::BuildProperties(const std::string& eventName,
                                                 const EventParams* parameters,
                                                 const EventParams* atadInfoParameters) const {
  if (atadInfoParameters) {
    auto it = atadInfoParameters->find(AtadInfoKey);
    // A revenue record takes precedence over the parameters, even when its text is empty.
    if (it != atadInfoParameters->end()) return ShushuProperties(it->second);
  }
  // Compares the caller's event name, not the name the table maps it to.
  bool forwarded = std::any_of(parametersKey.begin(), parametersKey.end(),
                               [&](const char* key) { return eventName == key; });
  if (parameters && forwarded) {
    try {
      ordered_json j = BaseData();
      auto amount = parameters->find("withdrawalAmount");
      if (amount != parameters->end()) {
        // An amount of "12.50" is sent as the number 12.5 and as the text "12.50"; the other
        // parameters are left out.
        j["withdrawalAmount"] = StrictDouble(amount->second);
        j["withdrawalAmountString"] = amount->second;
      } else {
        // A parameter named like a base field replaces that field's value.
        for (const auto& [key, value] : *parameters) j[key] = value;
      }
      return engine::JsonText(j);
    } catch (const std::exception& e) {
      LogError(std::string("=======withdrawalAmount========Error") + e.what());
      // The event still goes out, with empty properties, unlike a bad revenue record, which stops
      // it.
      return "";
    }
  }
  return engine::JsonText(BaseData());
}

void ThinkingDataTracker::trackEvent(const std::string& eventName, const std::string&,
                                     const EventParams* parameters,
                                     const EventParams* atadInfoParameters) {
  try {
    const IRemoteTrackingConfig* remote =
        context_.remoteConfig ? context_.remoteConfig->remote() : nullptr;
    // Only a remote configuration that is present can switch tracking off. This comes before
    // RecordFirstActive, so an event switched off here does not set the first active time.
    if (remote && !remote->shouldOpenThinkingDataTracker()) return;
    RecordFirstActive();
    if (!context_.appConfig) return;
    std::optional<std::string> name = context_.appConfig->GetThinkingdatEvent(eventName);
    // Events without a name in the table end here, after the first active time has been recorded.
    if (!name || name->empty()) return;
    std::string properties = BuildProperties(eventName, parameters, atadInfoParameters);
    if (IThinkingDataPlugin* plugin = context_.vendors.thinkingData) plugin->track(*name, properties);
    Log("ThinkingData track:" + *name);
  } catch (const std::exception& e) {
    LogError(std::string("ThinkingData Error:") + e.what());
  }
}

void ThinkingDataTracker::userSet(const std::string& parameters) {
  if (IThinkingDataPlugin* plugin = context_.vendors.thinkingData) plugin->userSet(parameters);
  Log("ThinkingData UserSet");
}

}  // namespace analytics
