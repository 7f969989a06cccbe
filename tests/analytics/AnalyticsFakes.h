/*
 * Supplies in-memory, recording and local-file versions of the services that analytics depends on,
 * and AnalyticsWorld connects them all to one AnalyticsContext. A test changes plain fields such
 * as the remote switches, the clock or the next random number, runs analytics code against the
 * context, and then reads back what was stored, sent or recorded. Vendor calls from all the
 * services end up in one ordered list. HTTP requests go out at once, but their answers wait in a
 * queue until the test calls Pump. The context holds raw pointers into the world, so the world
 * must outlive whatever uses it.
 */
#pragma once
// Doubles of the outside services analytics uses, and a fixture that wires
// them with a fresh state directory.
#include <httplib.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "analytics/AnalyticsContext.h"
#include "analytics/IAHPlugin.h"
#include "analytics/IAnalyticsAppConfig.h"
#include "analytics/IAnalyticsClock.h"
#include "analytics/IAppsFlyer.h"
#include "analytics/IDevicePlugin.h"
#include "analytics/IHttpPoster.h"
#include "analytics/ILineFileStore.h"
#include "analytics/IPreferenceStore.h"
#include "analytics/IRangersAppLogPlugin.h"
#include "analytics/IRemoteTrackingConfig.h"
#include "analytics/ITalkingData.h"
#include "analytics/IThinkingDataPlugin.h"
#include "analytics/ITrackingIO.h"
#include "analytics/IUmengPlugin.h"
#include "platform/crypto/Base64.h"
#include "platform/json/Json.h"

namespace analytics::test {

class MemoryPrefs : public IPreferenceStore {
 public:
  using Value = std::variant<int, float, std::string>;
  // True whatever type is stored, so a key can exist while a getter of another type still returns
  // its default.
  bool HasKey(const std::string& key) const override { return values.count(key) > 0; }
  int GetInt(const std::string& key, int d) const override { return Get<int>(key, d); }
  // A key has one value. Setting it with another type replaces the old value together with its
  // type.
  void SetInt(const std::string& key, int v) override { values[key] = v; }
  float GetFloat(const std::string& key, float d) const override { return Get<float>(key, d); }
  void SetFloat(const std::string& key, float v) override { values[key] = v; }
  std::string GetString(const std::string& key, const std::string& d) const override {
    return Get<std::string>(key, d);
  }
  void SetString(const std::string& key, const std::string& v) override { values[key] = v; }
  std::map<std::string, Value> values;

 private:
  template <class T>
  T Get(const std::string& key, T d) const {
    // A missing key and a value of another type both give the default, with no conversion. After
    // SetInt("n", 3), GetFloat("n", 0.5f) returns 0.5 and not 3.
    auto it = values.find(key);
    if (it == values.end() || !std::holds_alternative<T>(it->second)) return d;
    return std::get<T>(it->second);
  }
};

// The getters read the fields on each call, so a test can flip a switch halfway through and the
// next query sees it.
struct FakeRemoteConfig : IRemoteTrackingConfig {
  bool openDataTracker = true;
  bool openDataTrackerBase = true;
  double probability = 1;
  bool showAtadInfoParameters = false;
  std::vector<std::string> atadInfoParameters;
  bool openAH = false;
  bool openThinkingDataTracker = true;
  bool openNativeTips = false;
  int trackIOInit = 0;
  int openRedTimes = 5;
  TrackIoConfig trackIoConfig;

  bool shouldOpenDataTracker() const override { return openDataTracker; }
  bool shouldOpenDataTrackerBase() const override { return openDataTrackerBase; }
  double shouldOpenDataTrackerProbability() const override { return probability; }
  bool getShowAtadInfoParameters() const override { return showAtadInfoParameters; }
  std::vector<std::string> getAtadInfoParameters() const override { return atadInfoParameters; }
  bool shouldOpenAH() const override { return openAH; }
  bool shouldOpenThinkingDataTracker() const override { return openThinkingDataTracker; }
  bool shouldOpenNativeTips() const override { return openNativeTips; }
  int getTrackIOInit() const override { return trackIOInit; }
  int getOpenRedTimes() const override { return openRedTimes; }
  TrackIoConfig getTrackIoConfig() const override { return trackIoConfig; }
};

struct FakeRemoteSource : IRemoteConfigSource {
  FakeRemoteConfig config;
  bool loaded = true;
  // With loaded set to false the caller gets null, as if no remote config were there. The values
  // in config are kept and show again once loaded is true.
  const IRemoteTrackingConfig* remote() const override { return loaded ? &config : nullptr; }
};

struct FakeAppConfig : IAnalyticsAppConfig {
  std::string talkingData, channel = "default", appFlyers, appId = "com.hexmerge.game", umeng,
                           rangers, trackingIO, tdKey, tdAppcode, tdUrl;
  bool manualInit = true;
  bool isDebug = false;
  // Maps the game's event names to the names that are reported. "EnterGame" becomes "APP_Open",
  // while "Withdraw" keeps its name but still has to be listed to get through.
  std::map<std::string, std::string> thinkingdatEvents = {
      {"APP_Active", "APP_Active"},
      {"EnterGame", "APP_Open"},
      {"Uparpu_RewardedVideo_Show", "AD_Show_REWARD"},
      {"Uparpu_Interstitial_Show", "AD_Show_INT"},
      {"Withdraw", "Withdraw"},
      {"Level_Start", "Level_Start"},
      {"Level_Finish", "Level_Finish"},
      {"Get_Coin", "Get_Coin"}};
  std::map<std::string, std::string> adjustEvents;

  std::string talkingDataKey() const override { return talkingData; }
  // Reads the same field as channelID below, so the two cannot differ in a test.
  std::string GetChannelID() const override { return channel; }
  std::string appFlyersKey() const override { return appFlyers; }
  std::string applicationID() const override { return appId; }
  std::string umengKey() const override { return umeng; }
  std::string channelID() const override { return channel; }
  std::string RangersAppLogId() const override { return rangers; }
  std::string trackingIOKey() const override { return trackingIO; }
  bool trackingIOManualInit() const override { return manualInit; }
  std::string thinkingdataKey() const override { return tdKey; }
  std::string thinkingdataAppcode() const override { return tdAppcode; }
  std::string thinkingdataUrl() const override { return tdUrl; }
  bool debug() const override { return isDebug; }
  std::optional<std::string> GetThinkingdatEvent(const std::string& name) const override {
    // A name that contains the marker skips the table and is returned with every marker cut out,
    // so "#S#Shop#S#Open" gives "ShopOpen".
    if (name.find("#S#") != std::string::npos) {
      std::string out = name;
      // Searches from the start after each cut, so a marker formed by joining the two remaining
      // ends is removed as well.
      for (size_t at; (at = out.find("#S#")) != std::string::npos;) out.erase(at, 3);
      return out;
    }
    auto it = thinkingdatEvents.find(name);
    // No value means that the event has no mapping, which the caller can tell apart from an event
    // mapped to an empty name.
    if (it == thinkingdatEvents.end()) return std::nullopt;
    return it->second;
  }
  // Has no marker rule, and the table starts out empty, so each name gives no value until a test
  // adds entries.
  std::optional<std::string> GetAdjustTrackEvent(const std::string& name) const override {
    auto it = adjustEvents.find(name);
    if (it == adjustEvents.end()) return std::nullopt;
    return it->second;
  }
};

struct FakeClock : IAnalyticsClock {
  // Stands still until a test changes it. Wall time and engineTime are separate, so moving one
  // does not move the other.
  int64_t millis = 1766740000000;  // 2025-12-26
  double engineTime = 0;
  int64_t CurrentTimeMillis() const override { return millis; }
  double EngineTime() const override { return engineTime; }
};

struct FakeDevice : IDevicePlugin {
  std::string androidId = "a1b2c3d4e5f60718";
  std::vector<std::string> tips;
  std::string deviceModel() const override { return "Desktop"; }
  std::string operatingSystem() const override { return "Linux 6.1"; }
  std::string appVersion() const override { return "1.0.0"; }
  std::string packageName() const override { return "com.hexmerge.game"; }
  // Returns the same field as GetAndroidID, so changing androidId changes both identifiers.
  std::string getDeviceIdfa() const override { return androidId; }
  std::string getDeviceUDID() const override { return "udid-0001"; }
  std::string GetAndroidID() const override { return androidId; }
  std::string GetIMEI() const override { return ""; }
  std::string GetOAID() const override { return "oaid-7"; }
  std::string internetReachability() const override { return "ReachableViaLocalAreaNetwork"; }
  int screenWidth() const override { return 540; }
  int screenHeight() const override { return 960; }
  void ShowTips(const std::string& text) override { tips.push_back(text); }
};

// Records every vendor call as (call, arguments).
class RecordingVendors : public ITalkingData,
                         public IAppsFlyer,
                         public IThinkingDataPlugin,
                         public IUmengPlugin,
                         public IRangersAppLogPlugin,
                         public IAHPlugin {
 public:
  using json = engine::json;
  // One recorded call. args is a JSON array in parameter order, so args[0] is the first argument.
  struct Call {
    std::string name;
    json args;
  };
  // Shared by all vendors, so a test can also check the order of calls between different vendors.
  std::vector<Call> calls;
  std::string ahParams;
  bool throwOnTalkingDataEvent = false;

  // Each pointer refers to this object or to a member of it, so the recorder must stay in place
  // and outlive the services it hands out.
  VendorServices Services() {
    VendorServices s;
    s.talkingData = this;
    s.appsFlyer = this;
    s.thinkingData = this;
    s.umeng = this;
    s.rangersAppLog = this;
    s.trackingIO = &trackingIO_;
    s.ahPlugin = this;
    return s;
  }
  // Returns copies in call order, so the result stays valid when later calls make the list grow.
  std::vector<Call> Named(const std::string& name) const {
    std::vector<Call> out;
    for (const auto& c : calls)
      if (c.name == name) out.push_back(c);
    return out;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& c : calls) out.push_back(c.name);
    return out;
  }

  void SetLogEnabled(bool e) override { Add("TalkingData.SetLogEnabled", {e}); }
  void OnStart(const std::string& k, const std::string& c) override { Add("TalkingData.OnStart", {k, c}); }
  void SetExceptionReportEnabled(bool e) override { Add("TalkingData.SetExceptionReportEnabled", {e}); }
  void OnEvent(const std::string& n) override {
    // Throws before recording, so a failed call leaves no entry and a test can check that the
    // other vendors still got the event.
    if (throwOnTalkingDataEvent) throw std::runtime_error("talkingdata down");
    Add("TalkingData.OnEvent", {n});
  }
  // Recorded under the same name as the overload above. The length of args tells them apart: one
  // item there, three here.
  void OnEvent(const std::string& n, const std::string& l, const EventParams& p) override {
    if (throwOnTalkingDataEvent) throw std::runtime_error("talkingdata down");
    Add("TalkingData.OnEvent", {n, l, Params(&p)});
  }
  void OnStop() override { Add("TalkingData.OnStop", json::array()); }
  void setAppsFlyerKey(const std::string& k) override { Add("AppsFlyer.setAppsFlyerKey", {k}); }
  void setAppID(const std::string& a) override { Add("AppsFlyer.setAppID", {a}); }
  // Four vendors have a method called init, and the parameter lists keep them apart: one string
  // for AppsFlyer, three for ThinkingData, two for Umeng and none for AHPlugin. The recorded name
  // says which one was called.
  void init(const std::string& cb) override { Add("AppsFlyer.init", {cb}); }
  void trackRichEvent(const std::string& n, const EventParams* p) override {
    Add("AppsFlyer.trackRichEvent", {n, Params(p)});
  }
  void init(const std::string& a, const std::string& u, const std::string& d) override {
    Add("ThinkingData.init", {a, u, d});
  }
  // The properties arrive as text and are stored as text, so a test has to parse args[1] to look
  // at single fields.
  void track(const std::string& n, const std::string& p) override { Add("ThinkingData.track", {n, p}); }
  void userSet(const std::string& p) override { Add("ThinkingData.userSet", {p}); }
  void init(const std::string& c, const std::string& k) override { Add("Umeng.init", {c, k}); }
  void Init(const std::string& a, const std::string& c) override { Add("RangersAppLog.Init", {a, c}); }
  void setEnableLog(bool e) override { Add("RangersAppLog.setEnableLog", {e}); }
  void setEnablePlay(bool e) override { Add("RangersAppLog.setEnablePlay", {e}); }
  void init() override { Add("AHPlugin.init", json::array()); }
  std::string getAHParams() override {
    // Recorded although it is only a query, so reading the parameters also adds an entry to calls.
    Add("AHPlugin.getAHParams", json::array());
    return ahParams;
  }

 private:
  // A separate object, because its Init has the same signature as the RangersAppLog one. A single
  // class could give both only one body and could not tell which vendor was called.
  struct TrackingIO : ITrackingIO {
    RecordingVendors* owner;
    explicit TrackingIO(RecordingVendors* o) : owner(o) {}
    void Init(const std::string& k, const std::string& c) override { owner->Add("TrackingIO.Init", {k, c}); }
  };
  static json Params(const EventParams* p) {
    // A null pointer becomes JSON null and an empty map becomes {}, so a test can tell "no
    // parameters" from "empty parameters".
    if (!p) return nullptr;
    json j = json::object();
    for (const auto& [k, v] : *p) j[k] = v;
    return j;
  }
  void Add(const std::string& name, json args) {
    // Keeps args an array for each call: a lone value such as true is stored as [true].
    if (!args.is_array()) args = json::array({args});
    calls.push_back({name, std::move(args)});
  }
  TrackingIO trackingIO_{this};
};

// The line-file format: each record's UTF-8 JSON combined by exclusive or
// with the 10-digit key (restarting per record), Base64, "\n" and a line end.
class TestLineFiles : public ILineFileStore {
 public:
  static constexpr const char* kKey = "5820371946";

  static std::string Scramble(const std::string& text) {
    std::string bytes = text;
    // The index counts from the start of each record, so byte 12 uses the digit at index 2. The 10
    // must match the length of kKey. Starting afresh lets each line be read without the ones
    // before it.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = char(bytes[i] ^ kKey[i % 10]);
    return engine::Base64::Encode(bytes);
  }
  // Exclusive or undoes itself, so the same loop restores the text. Returns no value when the line
  // is not valid Base64.
  static std::optional<std::string> Unscramble(const std::string& line) {
    auto bytes = engine::Base64::Decode(line);
    if (!bytes) return std::nullopt;
    for (size_t i = 0; i < bytes->size(); ++i) (*bytes)[i] = char((*bytes)[i] ^ kKey[i % 10]);
    return bytes;
  }

  void Add(const std::string& path, const std::string& text) override {
    // An empty path or text writes nothing and is not counted in adds.
    if (path.empty() || text.empty()) return;
    ++adds;
    // Opened for appending and closed again on each call, so the record can be read as soon as Add
    // returns. Binary mode keeps line ends the same on each platform.
    std::ofstream out(path, std::ios::app | std::ios::binary);
    // The second line end leaves a blank line after each record, so two records take up four
    // lines. ReadTextToArray skips the blank ones.
    out << Scramble(text) << "\n\n";
  }
  std::optional<std::vector<std::string>> ReadTextToArray(const std::string& path) override {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives no value, while an existing file without records gives an
    // empty list.
    if (!in) return std::nullopt;
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) {
      if (line.empty()) continue;
      // A line that does not decode is dropped and reading goes on, so one damaged record does not
      // cost the others.
      if (auto text = Unscramble(line)) out.push_back(*text);
    }
    return out;
  }
  // Counts the records written through this object, not those now in a file.
  int adds = 0;
};

// Posts over HTTP to a local server, synchronously, and hands the answers
// over only when the test pumps, as the engine does on a later frame.
class LocalHttpPoster : public IHttpPoster {
 public:
  struct Sent {
    std::string url;
    std::string body;
  };
  void Post(const std::string& url, const std::string& body, int timeoutSeconds,
            std::function<void(const HttpPostResult&)> done) override {
    sent.push_back({url, body});
    timeouts.push_back(timeoutSeconds);
    HttpPostResult result;
    auto schemeEnd = url.find("://");
    auto pathStart = url.find('/', schemeEnd + 3);
    httplib::Client client(url.substr(0, pathStart));
    client.set_connection_timeout(timeoutSeconds, 0);
    // Connecting and reading each get the full timeout, so one Post can block the test for longer
    // than timeoutSeconds.
    client.set_read_timeout(timeoutSeconds, 0);
    auto reply = client.Post(url.substr(pathStart), body, "text/plain");
    if (!reply) {
      // Set only when no HTTP reply came at all. An error status from the server is still a reply
      // and keeps its status and body.
      result.networkError = true;
      result.error = httplib::to_string(reply.error());
    } else {
      result.status = reply->status;
      result.body = reply->body;
      if (!result.ok()) result.error = "HTTP " + std::to_string(reply->status);
    }
    // The callback is only queued here, so done does not run inside Post, even when the request
    // failed at once.
    pending.emplace_back(std::move(done), std::move(result));
  }
  // Delivers every answer that has arrived; returns how many.
  size_t Pump() {
    size_t n = 0;
    while (!pending.empty()) {
      auto [done, result] = std::move(pending.front());
      // Removed before the callback runs, so the callback may call Post itself. The loop goes on
      // until the queue is empty, so such a new answer is delivered and counted in the same Pump.
      pending.pop_front();
      done(result);
      ++n;
    }
    return n;
  }
  std::vector<Sent> sent;
  std::vector<int> timeouts;
  std::deque<std::pair<std::function<void(const HttpPostResult&)>, HttpPostResult>> pending;
};

// A fresh state directory per test, removed afterwards.
class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    // Two random numbers in the name make it very unlikely that tests running side by side share a
    // directory.
    path_ = std::filesystem::temp_directory_path() /
            ("analytics-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    // The overload with an error code does not throw when the file system refuses a removal, which
    // matters in a destructor.
    std::filesystem::remove_all(path_, ec);
  }
  // Ends in a slash, so a file name can be appended directly.
  std::string str() const { return path_.string() + "/"; }

 private:
  std::filesystem::path path_;
};

// Returns an empty string for a file that cannot be opened, so check that the file exists where
// the difference matters.
inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every outside service of analytics, as doubles.
struct AnalyticsWorld {
  // Declared first and therefore destroyed last, so the directory is still there while the other
  // members are torn down.
  TempDir dir;
  MemoryPrefs prefs;
  FakeRemoteSource remote;
  FakeAppConfig app;
  FakeClock clock;
  FakeDevice device;
  RecordingVendors vendors;
  TestLineFiles lines;
  LocalHttpPoster http;
  // Read each time random01 is called, so a test can change it between two draws.
  double nextRandom = 0.5;
  AnalyticsContext context;

  AnalyticsWorld() {
    // The context stores addresses of members, and random01 captures this, so a world must be used
    // where it was built. A copy's context would still point into the first one.
    context.prefs = &prefs;
    context.remoteConfig = &remote;
    context.appConfig = &app;
    context.http = &http;
    context.lineFiles = &lines;
    context.device = &device;
    context.clock = &clock;
    context.vendors = vendors.Services();
    context.random01 = [this] { return nextRandom; };
    context.stateDir = dir.str();
    // A loopback address with the closing slash that LocalHttpPoster::Post needs. A test that
    // expects answers sets the URL of its own server here.
    context.collectorUrl = "http://127.0.0.1:9/";
  }
};

}  // namespace analytics::test
