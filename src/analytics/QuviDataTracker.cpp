/*
 * Writes accepted events as JSON lines to a queue file and uploads them in batches over HTTP once
 * a login has succeeded. DoSomething must run, and Update must draw the user into the sample,
 * before track accepts events. FixedUpdate and losing focus lead to trackBatchTrack, which renames
 * the queue file aside, builds one body from it and posts it. The reply handlers delete the aside
 * file or put its lines back, and take over settings that change the interval, pool size and event
 * names. The flags and deadlines have no locks, so calls and replies belong on one thread.
 */
#include "analytics/QuviDataTracker.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "analytics/DataTrackingManager.h"
#include "analytics/IAHPlugin.h"
#include "analytics/IAdShowingFlags.h"
#include "analytics/IAnalyticsAppConfig.h"
#include "analytics/IAnalyticsClock.h"
#include "analytics/IDevicePlugin.h"
#include "analytics/IHttpPoster.h"
#include "analytics/ILineFileStore.h"
#include "analytics/IPreferenceStore.h"
#include "analytics/IRemoteTrackingConfig.h"
#include "analytics/TrackingText.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"

namespace analytics {

namespace fs = std::filesystem;
using engine::Debug::Log;
using engine::Debug::LogError;

// AddRevenueKeys copies these before the configured keys; a key in both lists is copied once,
// because the second attempt finds it present.
const std::vector<std::string> QuviDataTracker::defaultAtadInfoParameters = {
    "adsource_index", "adsource_price", "publisher_revenue", "adunit_format", "channel"};

namespace {

constexpr const char* kPlayerIdKey = "PlayerId";
constexpr const char* kUserTypeKey = "Red_User_Type";

// The error_code overload does not throw when the lookup fails; such a path counts as missing.
bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

// A file that is not there is no error for fs::remove, so callers need no check first. Other
// failures are logged and do not stop the caller.
void Remove(const std::string& path) {
  std::error_code ec;
  fs::remove(path, ec);
  if (ec) LogError("QuviDataTracker: cannot delete " + path + ": " + ec.message());
}

// Binary mode keeps the line ends byte for byte. A missing or empty file gives empty text.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

}  // namespace

QuviDataTracker::QuviDataTracker(AnalyticsContext& context)
    : context_(context), alive_(std::make_shared<bool>(true)) {}

QuviDataTracker::~QuviDataTracker() { *alive_ = false; }

// Asked again at each use instead of being kept, because the source answers null until the remote
// copy is in. Callers must check for null.
const IRemoteTrackingConfig* QuviDataTracker::Remote() const {
  return context_.remoteConfig ? context_.remoteConfig->remote() : nullptr;
}

// Without a clock time stands at 0, so the timed flush never comes due and a second login is held
// back.
double QuviDataTracker::Now() const { return context_.clock ? context_.clock->EngineTime() : 0; }

// Sets severUrl_ from the context, so an address given through InitSeverUrl lasts only if it is
// set after this call. No login has succeeded at start-up, so the closing trackBatchTrack(false)
// just sets the first flush deadline.
void QuviDataTracker::DoSomething(DataTrackingManager* hub) {
  severUrl_ = context_.collectorUrl;
  FillUserInfo();
  isRegister_ = true;
  if (hub) hub->RegisterTracker(this);
  // A batch that was in flight when the last run ended goes back to the queue.
  RestoreInFlight();
  trackBatchTrack(false);
}

// Takes a snapshot: login and batch bodies reuse these values, so a later change of network type
// or channel does not show in them. Without a device plugin the fields it would supply are empty,
// except internet, which becomes "NotReachable".
void QuviDataTracker::FillUserInfo() {
  IDevicePlugin* d = context_.device;
  auto get = [d](std::string (IDevicePlugin::*f)() const) { return d ? (d->*f)() : std::string(); };
  allUserInfo_["device"] = "android";
  allUserInfo_["deviceModel"] = get(&IDevicePlugin::deviceModel);
  allUserInfo_["operatingSystem"] = get(&IDevicePlugin::operatingSystem);
  allUserInfo_["version"] = get(&IDevicePlugin::appVersion);
  allUserInfo_["deviceIdfa"] = get(&IDevicePlugin::getDeviceIdfa);
  allUserInfo_["internet"] = d ? d->internetReachability() : "NotReachable";
  allUserInfo_["currentTimeMillis"] =
      std::to_string(context_.clock ? context_.clock->CurrentTimeMillis() : 0);
  allUserInfo_["gamePackage"] = get(&IDevicePlugin::packageName);
  allUserInfo_["deviceUDID"] = get(&IDevicePlugin::getDeviceUDID);
  allUserInfo_["channel"] = context_.appConfig ? context_.appConfig->channelID() : "";
  allUserInfo_["AndroidID"] = get(&IDevicePlugin::GetAndroidID);
  allUserInfo_["IMEI"] = get(&IDevicePlugin::GetIMEI);
  allUserInfo_["OAID"] = get(&IDevicePlugin::GetOAID);
  for (const char* key : {"deviceUDID", "deviceIdfa", "channel", "AndroidID", "IMEI", "OAID"})
    userInfo_[key] = allUserInfo_[key];
  userInfo_["identifier"] = allUserInfo_["gamePackage"];
  userInfo_["udid"] = allUserInfo_["deviceUDID"];
  userInfo_["idfa"] = allUserInfo_["deviceIdfa"];
}

// The early returns leave isTrackInit_ false, so each frame tries again until the configuration is
// in and its switch is on. After that the sampling result stays fixed for this object.
void QuviDataTracker::Update() {
  if (isTrackInit_) return;
  const IRemoteTrackingConfig* remote = Remote();
  if (!remote || !remote->shouldOpenDataTracker()) return;
  isTrackInit_ = true;
  // With a probability of 0.25, a draw of 0.1 is in and 0.7 is out. Without a random source the
  // draw is 0, which a probability of 0 or more admits.
  double draw = context_.random01 ? context_.random01() : 0.0;
  shouldTrack_ = remote->shouldOpenDataTrackerProbability() >= draw;
  Log(std::string("QuviDataTracker: Init==") + (shouldTrack_ ? "True" : "False"));
  if (!shouldTrack_) return;
  // An exception from the plugin is logged and tracking goes on without it.
  if (IAHPlugin* ah = context_.vendors.ahPlugin) {
    try {
      ah->init();
      Log("QuviDataTracker: AHPlugin init");
    } catch (const std::exception& e) {
      LogError(std::string("QuviDataTracker:AHPlugin Error") + e.what());
    }
  }
  // Must follow the assignment of shouldTrack_, which track checks. The event is also dropped if
  // DoSomething has not run yet.
  track("QuviDataTracker:Init", nullptr, nullptr);
}

// Repeats the conditions under which trackBatchTrack(true) would really send a login. Keep it in
// step with login(), or a full pool would call for a flush on every fixed step while login()
// refuses.
bool QuviDataTracker::LoginWanted() const {
  const IRemoteTrackingConfig* remote = Remote();
  return !dynamicEventKeys_ && !loginInFlight_ && Now() >= nextLoginTime_ && remote &&
         remote->shouldOpenDataTracker();
}

void QuviDataTracker::FixedUpdate() {
  if (!isRegister_ || !shouldTrack_) return;
  bool timed = Now() > timeNextSendSync_;
  // A full pool only forces a flush that can do something: an upload after
  // login, or a login that is due. Otherwise the timer retries.
  bool full = curSize_ >= poolSize_ && (loginSuccess_ ? !batchInFlight_ : LoginWanted());
  if (timed || full) trackBatchTrack(true);
}

void QuviDataTracker::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) {
    Log("=======前台=======");
    return;
  }
  // Losing focus while a rewarded or interstitial ad is showing does not count as going to the
  // background.
  const IAdShowingFlags* ads = IAdShowingFlags::Installed();
  if (ads && (ads->isShowReward() || ads->isShowInterstitial())) return;
  Log("=======后台=======");
  // False means no login is started here; queued events go out only if a login has already
  // succeeded and no batch is in flight.
  trackBatchTrack(false);
}

void QuviDataTracker::trackEvent(const std::string& eventName, const std::string&,
                                 const EventParams* parameters,
                                 const EventParams* atadInfoParameters) {
  const IRemoteTrackingConfig* remote = Remote();
  if (remote && remote->shouldOpenDataTracker()) track(eventName, parameters, atadInfoParameters);
}

void QuviDataTracker::trackBase(const std::string& eventName, const EventParams* parameters) {
  const IRemoteTrackingConfig* remote = Remote();
  if (remote && remote->shouldOpenDataTrackerBase()) track(eventName, parameters, nullptr);
}

// Common end of trackEvent and trackBase, which check different switches. Both still depend on the
// sampling in Update, so base events are dropped too until it has let this user in.
void QuviDataTracker::track(const std::string& eventName, const EventParams* parameters,
                            const EventParams* atadInfoParameters) {
  if (!isRegister_ || !shouldTrack_) return;
  std::string name = eventName;
  if (dynamicEventKeys_) {
    // Server rules by event name: off = 1 drops the event, off = 0 with id = 7 queues it as "7",
    // and id = 0 keeps the name. Unlisted events pass unchanged.
    auto it = dynamicEventKeys_->find(eventName);
    if (it != dynamicEventKeys_->end()) {
      if (it->second.off != 0) return;
      if (it->second.id != 0) name = std::to_string(it->second.id);
    }
  }
  BatchTrackData record;
  record.eventName = name;
  if (parameters) record.extendParams = EventParams(*parameters);
  const IRemoteTrackingConfig* remote = Remote();
  if (atadInfoParameters && remote && remote->getShowAtadInfoParameters())
    AddRevenueKeys(*atadInfoParameters, record.extendParams);
  // Compares eventName, not name, which may already be a numeric id here.
  if (remote && remote->shouldOpenAH() &&
      (eventName == "Uparpu_RewardedVideo_Show" || eventName == "Uparpu_Interstitial_Show"))
    AddAHParams(record.extendParams);
  record.clientTime = context_.clock ? context_.clock->CurrentTimeMillis() : 0;
  if (!context_.lineFiles) {
    LogError("QuviDataTracker: no line-file store, event dropped: " + name);
    return;
  }
  std::string params = ExtendParamsText(record.extendParams);
  // The event goes to disk at once, so it survives the end of the process. curSize_ counts these
  // appends since the last batch was moved aside.
  context_.lineFiles->Add(EventBatchPath(), BatchTrackDataText(record, params));
  ++curSize_;
  Log("QuviDataTracker: eventId:" + name + ", params:" + params);
}

// Parses the JSON text under AtadInfoKey and copies the wanted keys. Values the caller already set
// win, and null values are left out.
void QuviDataTracker::AddRevenueKeys(const EventParams& atadInfoParameters,
                                     EventParams& parameters) const {
  auto info = atadInfoParameters.find(AtadInfoKey);
  if (info == atadInfoParameters.end()) return;
  try {
    ordered_json record = ordered_json::parse(info->second);
    if (!record.is_object()) throw std::runtime_error("callbackInfo is not a JSON object");
    // A key the record lacks is skipped; the keys after it are still copied.
    auto copy = [&](const std::string& key) {
      auto it = record.find(key);
      if (it == record.end() || it->is_null() || parameters.count(key)) return;
      parameters[key] = JsonValueText(*it);
    };
    for (const auto& key : defaultAtadInfoParameters) copy(key);
    if (const IRemoteTrackingConfig* remote = Remote())
      for (const auto& key : remote->getAtadInfoParameters()) copy(key);
  } catch (const std::exception& e) {
    LogError(std::string("QuviDataTracker Error:") + e.what());
  }
}

void QuviDataTracker::AddAHParams(EventParams& parameters) const {
  IAHPlugin* ah = context_.vendors.ahPlugin;
  if (!ah) return;
  try {
    std::string text = ah->getAHParams();
    if (text.empty()) return;
    Log("QuviDataTracker: ahParameters:" + text);
    ordered_json extra = ordered_json::parse(text);
    if (!extra.is_object()) throw std::runtime_error("AH parameters are not a JSON object");
    // Merged in a copy, so an exception halfway leaves the event's parameters as they were.
    // Existing keys win over the plugin's.
    EventParams merged = parameters;
    for (const auto& [key, value] : extra.items())
      if (!merged.count(key)) merged[key] = JsonValueText(value);
    parameters = std::move(merged);
  } catch (const std::exception& e) {
    LogError(std::string("QuviDataTracker:AHPlugin Error") + e.what());
  }
}

// A field that was never filled is sent as empty text, so the body has the same keys each time.
// Player id and user type are read from the preferences at each call, unlike the snapshot fields.
std::string QuviDataTracker::BuildLoginData() const {
  ordered_json j = ordered_json::object();
  for (const char* key : {"device", "deviceModel", "operatingSystem", "version", "deviceIdfa",
                          "internet", "gamePackage", "deviceUDID", "channel", "AndroidID", "IMEI",
                          "OAID"}) {
    auto it = allUserInfo_.find(key);
    j[key] = it == allUserInfo_.end() ? "" : it->second;
  }
  IPreferenceStore* prefs = context_.prefs;
  j["playerId"] = prefs ? prefs->GetString(kPlayerIdKey, "") : "";
  j["userType"] = prefs ? prefs->GetString(kUserTypeKey, "") : "";
  return engine::JsonText(j);
}

// Parses each line by itself, so one bad record does not hold back the others. The player id and
// user type are those at upload time, not at the time of each event.
std::optional<std::string> QuviDataTracker::BuildTrackData(const std::string& path) const {
  if (!context_.lineFiles) return std::nullopt;
  auto lines = context_.lineFiles->ReadTextToArray(path);
  if (!lines) return std::nullopt;
  ordered_json events = ordered_json::array();
  for (const auto& line : *lines) {
    try {
      ordered_json event = ordered_json::parse(line);
      if (!event.is_object()) throw std::runtime_error("not a JSON object");
      events.push_back(std::move(event));
    } catch (const std::exception& e) {
      LogError(std::string("QuviDataTracker: queued event skipped: ") + e.what());
    }
  }
  if (events.empty()) return std::nullopt;
  auto info = [this](const char* key) {
    auto it = allUserInfo_.find(key);
    return it == allUserInfo_.end() ? std::string() : it->second;
  };
  IPreferenceStore* prefs = context_.prefs;
  ordered_json j = ordered_json::object();
  j["version"] = info("version");
  j["gamePackage"] = info("gamePackage");
  j["deviceUDID"] = info("deviceUDID");
  j["userType"] = prefs ? prefs->GetString(kUserTypeKey, "") : "";
  j["playerId"] = prefs ? prefs->GetString(kPlayerIdKey, "") : "";
  j["batchTrackData"] = std::move(events);
  return engine::JsonText(j);
}

// With debug logging the body is logged whole. Otherwise it goes through HideIdentifiers, and text
// that does not parse is replaced by a placeholder instead of being logged raw.
std::string QuviDataTracker::ForLog(const std::string& json) const {
  if (context_.debugLogging) return json;
  try {
    return engine::JsonText(HideIdentifiers(ordered_json::parse(json)));
  } catch (const std::exception&) {
    return "<unreadable>";
  }
}

void QuviDataTracker::login() {
  const IRemoteTrackingConfig* remote = Remote();
  if (!remote || !remote->shouldOpenDataTracker()) return;
  // One login at a time; after a failure the next one waits for the flush interval.
  if (loginInFlight_ || Now() < nextLoginTime_) return;
  std::string body = BuildLoginData();
  std::string playerId = context_.prefs ? context_.prefs->GetString(kPlayerIdKey, "") : "";
  Log("QuviDataTracker: login" + (context_.debugLogging || playerId.empty() ? playerId : "<hidden>"));
  // Both are set before Post, because without an HTTP client Post calls OnLoginReply before it
  // returns, and that clears the flag. A login at 100 with an interval of 30 bars the next one
  // until 130.
  loginInFlight_ = true;
  nextLoginTime_ = Now() + intervalTime_;
  Post(kLoginPath, body, true);
}

void QuviDataTracker::trackBatchTrack(bool isReLogin) {
  // Moved on before the early returns, so a flush that can do nothing also waits a full interval
  // for its next timed turn.
  timeNextSendSync_ = Now() + intervalTime_;
  // The HTTP reply comes later, so this login does not help the current flush: the queue waits for
  // a later call after HandleLogin has set loginSuccess_.
  if (!dynamicEventKeys_ && isReLogin) login();
  if (!loginSuccess_ || batchInFlight_) return;
  if (Exists(InFlightPath())) RestoreInFlight();
  if (!Exists(EventBatchPath())) return;
  // Move the batch aside: events queued while it is in flight start a new file.
  std::error_code ec;
  fs::rename(EventBatchPath(), InFlightPath(), ec);
  if (ec) {
    LogError("QuviDataTracker: cannot move the batch aside: " + ec.message());
    return;
  }
  // The counted lines have left the queue file. RestoreInFlight does not add returned lines to the
  // count.
  curSize_ = 0;
  std::optional<std::string> body = BuildTrackData(InFlightPath());
  if (!body) {
    // Nothing in the file can be sent. If it stayed, each later flush would restore it and move it
    // aside again.
    Remove(InFlightPath());
    return;
  }
  Log("QuviDataTracker: eventId:batchTrackData, params:" + ForLog(*body));
  // Set before Post for the same reason as the login flag: a reply given inside Post must be able
  // to clear it.
  batchInFlight_ = true;
  Post(kBatchPath, *body, false);
}

// Without an HTTP client it hands a made-up network error to the same reply handlers, so the flags
// are cleared and the batch is put back as after a real failure.
void QuviDataTracker::Post(const std::string& path, const std::string& body, bool isLogin) {
  if (!context_.http) {
    HttpPostResult none;
    none.networkError = true;
    none.error = "no HTTP client";
    isLogin ? OnLoginReply(none) : OnBatchReply(none);
    return;
  }
  // The callback holds only a weak reference next to the raw this. It must check the flag before
  // touching a member, since the reply may come after the tracker is destroyed.
  std::weak_ptr<bool> alive = alive_;
  context_.http->Post(severUrl_ + path, body, timeOut_,
                      [this, alive, isLogin](const HttpPostResult& result) {
                        auto flag = alive.lock();
                        if (!flag || !*flag) return;
                        isLogin ? OnLoginReply(result) : OnBatchReply(result);
                      });
}

void QuviDataTracker::OnLoginReply(const HttpPostResult& result) {
  loginInFlight_ = false;
  if (!result.ok()) {
    Log("QuviDataTracker: login failed: " +
        (result.error.empty() ? "HTTP " + std::to_string(result.status) : result.error));
    ReadCachedSettings();
    return;
  }
  // A success status with an empty body does not count as a login: loginSuccess_ stays as it was
  // and no settings are applied.
  if (result.body.empty()) return;
  Log("QuviDataTracker Receive====" + result.body);
  try {
    HandleLogin(result.body);
  } catch (const std::exception& e) {
    LogError(std::string("QuviDataTracker Net Error") + e.what());
  }
}

void QuviDataTracker::OnBatchReply(const HttpPostResult& result) {
  batchInFlight_ = false;
  if (!result.ok()) {
    Log("QuviDataTracker: batch upload failed: " +
        (result.error.empty() ? "HTTP " + std::to_string(result.status) : result.error));
    RestoreInFlight();
    ReadCachedSettings();
    return;
  }
  // Deleted before the reply body is read: the status alone confirms the batch, so a malformed
  // body does not bring the events back.
  Remove(InFlightPath());
  if (result.body.empty()) return;
  Log("QuviDataTracker Receive====" + result.body);
  try {
    MergeKeys(ParseEventHandlerData(result.body));
  } catch (const std::exception& e) {
    LogError(std::string("QuviDataTracker Net Error") + e.what());
  }
}

void QuviDataTracker::HandleLogin(const std::string& text) {
  // Parsed first: if this throws, loginSuccess_, the settings and the cached file stay as they
  // were.
  ConfigAuthData config = ParseConfigAuthData(text);
  loginSuccess_ = true;
  ApplySettings(config);
  // Add appends, so the old cache is removed to keep only the latest settings in the file.
  Remove(EventBatchConfigPath());
  if (context_.lineFiles) context_.lineFiles->Add(EventBatchConfigPath(), engine::JsonText(ToJson(config)));
  Log("QuviDataTracker: loginHandler === " + text);
}

// Fields absent from the configuration keep their current values. A new interval counts from the
// next deadline computed; deadlines already set do not move.
void QuviDataTracker::ApplySettings(const ConfigAuthData& config) {
  // A missing or non-positive interval or pool size keeps the current one:
  // zero would flush on every step.
  if (config.intervalTime && *config.intervalTime > 0) intervalTime_ = *config.intervalTime;
  if (config.poolSize && *config.poolSize > 0) poolSize_ = *config.poolSize;
  MergeKeys(config.data);
  if (config.loginRetryCount) loginRetryCount_ = *config.loginRetryCount;
}

// Fallback after a failed login or upload. It does not set loginSuccess_, so cached settings alone
// do not permit an upload. The last line is taken as the newest.
void QuviDataTracker::ReadCachedSettings() {
  if (!context_.lineFiles || !Exists(EventBatchConfigPath())) return;
  try {
    auto lines = context_.lineFiles->ReadTextToArray(EventBatchConfigPath());
    if (!lines || lines->empty()) return;
    ApplySettings(ParseConfigAuthData(lines->back()));
  } catch (const std::exception& e) {
    LogError(std::string("QuviDataTracker: cached settings unreadable: ") + e.what());
  }
}

// Adds or replaces by name and never removes an entry. Even an empty list creates the map, and
// once it exists trackBatchTrack starts no further login; a missing list leaves it as it is.
void QuviDataTracker::MergeKeys(const std::optional<std::vector<EventKey>>& keys) {
  if (!keys) return;
  if (!dynamicEventKeys_) dynamicEventKeys_.emplace();
  for (const auto& key : *keys) (*dynamicEventKeys_)[key.name] = key;
}

// Puts the aside lines ahead of newer ones, so older events stay first. The join is written to a
// temporary file and renamed over the queue, so a failed write leaves both original files in
// place.
void QuviDataTracker::RestoreInFlight() {
  const std::string aside = InFlightPath();
  if (!Exists(aside)) return;
  const std::string queue = EventBatchPath();
  // Both files hold whole lines of the same format, so the bytes can be joined.
  std::string joined = ReadBytes(aside);
  // Without this newline the last aside record and the first queued one would share a line and
  // fail to parse.
  if (!joined.empty() && joined.back() != '\n') joined += '\n';
  if (Exists(queue)) joined += ReadBytes(queue);
  const std::string temp = queue + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << joined;
    // Flushed before the check, because a full disk may show only when the buffer is written. The
    // enclosing block closes the stream before the rename.
    out.flush();
    if (!out) {
      LogError("QuviDataTracker: cannot put the batch back into " + queue);
      Remove(temp);
      return;
    }
  }
  std::error_code ec;
  fs::rename(temp, queue, ec);
  if (ec) {
    LogError("QuviDataTracker: cannot put the batch back: " + ec.message());
    Remove(temp);
    return;
  }
  // Last on purpose: until the rename has succeeded, this file is the only one that holds the
  // batch under a name the tracker looks for.
  Remove(aside);
}

}  // namespace analytics
