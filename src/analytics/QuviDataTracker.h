#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/AnalyticsContext.h"
#include "analytics/CollectorRecords.h"
#include "analytics/DataTracker.h"
#include "analytics/IRemoteTrackingConfig.h"

namespace analytics {

class DataTrackingManager;
struct HttpPostResult;

// The maker's own tracker: queues accepted events as lines of
// "eventBatch.json" and uploads them in batches to the collector after a login.
//
// A batch in flight is moved aside to "eventBatch.json.sending" and deleted
// only when the collector confirms it; on failure its lines go back ahead of
// the events queued meanwhile, so nothing is lost or sent twice. At most one
// login is in flight, and a failed login is retried on the flush interval.
class QuviDataTracker : public DataTracker {
 public:
  static constexpr const char* kEventBatchFile = "eventBatch.json";
  static constexpr const char* kEventBatchConfigFile = "eventBatchConfig.json";
  static constexpr const char* kInFlightSuffix = ".sending";
  static constexpr const char* kLoginPath = "/report/login";
  static constexpr const char* kBatchPath = "/report/batch/event";
  static constexpr const char* AtadInfoKey = "callbackInfo";
  static const std::vector<std::string> defaultAtadInfoParameters;

  explicit QuviDataTracker(AnalyticsContext& context);
  ~QuviDataTracker() override;
  QuviDataTracker(const QuviDataTracker&) = delete;
  QuviDataTracker& operator=(const QuviDataTracker&) = delete;

  // Start-up: collects the device fields, registers with the hub (when given)
  // and schedules the first timed flush.
  void DoSomething(DataTrackingManager* hub);

  // Engine moments.
  void Update();       // every frame: the one-time sampling decision
  void FixedUpdate();  // every fixed step: the flush triggers
  void OnApplicationFocus(bool hasFocus);

  // DataTracker.
  void init(const std::string&) override {}
  void login() override;
  void trackEvent(const std::string& eventName, const std::string& label,
                  const EventParams* parameters, const EventParams* atadInfoParameters) override;
  void trackLevel(const std::string&, const std::string&) override {}
  void userSet(const std::string&) override {}

  // Base events of the hub (start, foreground, background).
  void trackBase(const std::string& eventName, const EventParams* parameters);
  void track(const std::string& eventName, const EventParams* parameters,
             const EventParams* atadInfoParameters);
  void trackBatchTrack(bool isReLogin);
  void InitSeverUrl(const std::string& url) { severUrl_ = url; }

  // State, for the hub's wiring and for tests.
  bool IsRegister() const { return isRegister_; }
  bool IsTrackInit() const { return isTrackInit_; }
  bool shouldTrack() const { return shouldTrack_; }
  bool loginSuccess() const { return loginSuccess_; }
  int intervalTime() const { return intervalTime_; }
  int poolSize() const { return poolSize_; }
  int curSize() const { return curSize_; }
  int loginRetryCount() const { return loginRetryCount_; }
  double timeNextSendSync() const { return timeNextSendSync_; }
  bool loginInFlight() const { return loginInFlight_; }
  bool batchInFlight() const { return batchInFlight_; }
  const std::optional<std::map<std::string, EventKey>>& dynamicEventKeys() const {
    return dynamicEventKeys_;
  }
  const EventParams& allUserInfo() const { return allUserInfo_; }
  std::string EventBatchPath() const { return context_.stateDir + kEventBatchFile; }
  std::string EventBatchConfigPath() const { return context_.stateDir + kEventBatchConfigFile; }
  std::string InFlightPath() const { return EventBatchPath() + kInFlightSuffix; }

  // JSON bodies as posted (for tests and benchmarks).
  std::string BuildLoginData() const;
  // Builds the upload body from the lines of `path`; none when it holds no record.
  std::optional<std::string> BuildTrackData(const std::string& path) const;

 private:
  const IRemoteTrackingConfig* Remote() const;
  double Now() const;
  bool LoginWanted() const;
  void FillUserInfo();
  void AddRevenueKeys(const EventParams& atadInfoParameters, EventParams& parameters) const;
  void AddAHParams(EventParams& parameters) const;
  void Post(const std::string& path, const std::string& body, bool isLogin);
  void OnLoginReply(const HttpPostResult& result);
  void OnBatchReply(const HttpPostResult& result);
  void HandleLogin(const std::string& text);
  void ApplySettings(const ConfigAuthData& config);
  void ReadCachedSettings();
  void MergeKeys(const std::optional<std::vector<EventKey>>& keys);
  void RestoreInFlight();
  std::string ForLog(const std::string& json) const;

  AnalyticsContext& context_;
  // Cleared when the tracker goes away, so late replies find nothing to touch.
  std::shared_ptr<bool> alive_;

  bool isRegister_ = false;
  bool isTrackInit_ = false;
  bool shouldTrack_ = false;
  bool loginSuccess_ = false;
  EventParams allUserInfo_;
  EventParams userInfo_;
  double timeNextSendSync_ = 0;
  int intervalTime_ = 30;
  int poolSize_ = 30;
  int curSize_ = 0;
  std::optional<std::map<std::string, EventKey>> dynamicEventKeys_;
  int loginRetryCount_ = 0;
  std::string severUrl_;
  int timeOut_ = 5;

  bool loginInFlight_ = false;
  double nextLoginTime_ = 0;
  bool batchInFlight_ = false;
};

}  // namespace analytics
