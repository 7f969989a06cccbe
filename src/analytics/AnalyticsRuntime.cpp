/*
 * Builds the app's analytics and ties it to the boot sequence through two start-up hooks. The
 * first replaces the runtime and starts the hub; the second, run once the scene is loaded, starts
 * the trackers and the rewarded-video handler. The services are members of the runtime and reach
 * the trackers as pointers in one shared context. The destructor undoes the global registrations,
 * so that nothing keeps pointing at a runtime that is gone.
 */
#include "analytics/AnalyticsRuntime.h"

#include <random>

#include "analytics/TrackerComponents.h"
#include "framework/config/AppConfig.h"
#include "framework/config/GameConfigHelper.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Settings.h"

namespace analytics {
namespace {

const bool kSettings = [] {
  engine::Settings::Declare("analytics.collectorUrl", "http://127.0.0.1:9/",
                            "base address of the analytics collector, ending with \"/\"");
  engine::Settings::Declare("analytics.debugLog", "false",
                            "show device and player ids in analytics log lines");
  return true;
}();

AnalyticsRuntime* current = nullptr;

std::string WithSlash(std::string dir) {
  // An empty path stays empty; adding a slash would turn it into the root folder.
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

engine::GameObject& PersistentObject(const char* name) {
  engine::Ref<engine::GameObject> object = engine::GameObject::Create(name);
  object->SetTag(std::string(engine::GameObject::kPersistentTag));
  return *object;
}

// The app's boot: the hub before the first scene, the trackers right after it.
const bool kBoot = [] {
  engine::FrameHooks::AddStartup(
      [] {
        // A fresh runtime per run, so each run reports into its own state
        // directory; the last run's objects went with its scene.
        static std::unique_ptr<AnalyticsRuntime> runtime;
        // Destroying the old runtime first means two never exist together, and its clearing of the
        // installed hub and handler cannot hit the new one's.
        runtime.reset();
        runtime = std::make_unique<AnalyticsRuntime>();
        runtime->StartHub();
      },
      engine::FrameHooks::kBeforeSceneOrder);
  engine::FrameHooks::AddStartup(
      [] {
        // The pointer is null if no hub has been started.
        if (AnalyticsRuntime* runtime = AnalyticsRuntime::Current()) runtime->StartTrackers();
      },
      engine::FrameHooks::kSceneLoadedOrder);
  return true;
}();

}  // namespace

// Members are built before this body runs, so adjust_, for one, already holds a reference to
// context_. Filling the context in place is what lets it see the services.
AnalyticsRuntime::AnalyticsRuntime() {
  context_.stateDir = WithSlash(engine::Paths::StateDir());
  // Either the setting or the app's own debug flag is enough to show ids in the log.
  context_.debugLogging = engine::Settings::GetBool("analytics.debugLog", false) ||
                          framework::AppConfig::Instance().debug;
  context_.collectorUrl = engine::Settings::Get("analytics.collectorUrl", "http://127.0.0.1:9/");
  // Created here and not as a plain member because it needs the state folder and the debug flag
  // set above.
  vendors_ = std::make_unique<VendorAnalyticsLog>(context_.stateDir, context_.debugLogging);
  context_.prefs = &prefs_;
  context_.http = &http_;
  context_.clock = &clock_;
  context_.device = &device_;
  context_.appConfig = &appConfig_;
  context_.remoteConfig = &remote_;
  context_.lineFiles = &lineFiles_;
  context_.evaluator = &evaluator_;
  context_.vendors = vendors_->Services();
  // std::function needs a copyable target, and the shared pointer makes copies draw from one
  // generator. Copies of the generator itself would repeat the same numbers.
  auto engine = std::make_shared<std::mt19937_64>(std::random_device{}());
  context_.random01 = [engine] { return std::uniform_real_distribution<double>(0, 1)(*engine); };
}

AnalyticsRuntime::~AnalyticsRuntime() {
  using framework::GameConfigHelper;
  using framework::IGameConfig;
  // The subscriptions hold a raw this, so they must go before the object does. The pairs have to
  // match the ones given in StartTrackers.
  GameConfigHelper::onRemoteConfigLoadedEvent.RemoveEventHandler(
      {this, &AnalyticsRuntime::OnRemoteConfigLoaded});
  GameConfigHelper::onConfigLoadedEvent.RemoveEventHandler({this, &AnalyticsRuntime::OnConfigLoaded});
  // Cleared only if it still points here, so another runtime that has become current is left
  // alone.
  if (current == this) current = nullptr;
  DataTrackingManager::Install(nullptr);
  RewardAdCloseHandler::Install(nullptr);
}

AnalyticsRuntime* AnalyticsRuntime::Current() { return current; }

void AnalyticsRuntime::StartHub() {
  current = this;
  // Installed before PrivateInit, so code that looks up the hub during its start already finds
  // this one.
  DataTrackingManager::Install(&hub_);
  PersistentObject("DataTrackingManager").AddComponent<DataTrackingManagerComponent>(hub_);
  hub_.PrivateInit();
}

void AnalyticsRuntime::StartTrackers() {
  PersistentObject("QuviDataTracker").AddComponent<QuviDataTrackerComponent>(batch_);
  batch_.DoSomething(&hub_);
  adjust_.DoSomething(&hub_);
  thinkingData_.DoSomething(&hub_);
  RewardAdCloseHandler::Install(&rewardHandler_);
  rewardHandler_.DoSomething();
  // If the handler did not initialise, it is not subscribed and configuration deliveries pass it
  // by.
  if (!rewardHandler_.isInit()) return;
  using framework::GameConfigHelper;
  using framework::IGameConfig;
  GameConfigHelper::SetonRemoteConfigLoadedEvent({this, &AnalyticsRuntime::OnRemoteConfigLoaded});
  GameConfigHelper::SetonConfigLoadedEvent({this, &AnalyticsRuntime::OnConfigLoaded});
}

void AnalyticsRuntime::OnConfigLoaded(const framework::IGameConfig& config) {
  // Keep runs first, on the same object that context_.remoteConfig points to, and the handler gets
  // its result.
  rewardHandler_.Init(remote_.Keep(config));
}

void AnalyticsRuntime::OnRemoteConfigLoaded(const framework::IGameConfig& config) {
  rewardHandler_.RemoteInit(remote_.Keep(config));
}

}  // namespace analytics
