/*
 * Holds the one process-wide environment through which the ad code reaches storage, analytics,
 * settings, clock and randomness. Until Install supplies another, the slot contains an in-memory
 * fallback that logs events and answers with neutral defaults. Current, Shared and Install take
 * the same mutex, which covers access to the slot but not the later use of the environment.
 */
#include "ads/AdEnvironment.h"

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <random>

#include "platform/core/Log.h"
#include "platform/core/MainThreadQueue.h"

namespace ads {

namespace {

// Used until the app installs its environment: values live for the run only.
class FallbackEnvironment : public AdEnvironment {
 public:
  int GetInt(const std::string& key, int defaultValue) override {
    auto it = ints_.find(key);
    return it == ints_.end() ? defaultValue : it->second;
  }
  void SetInt(const std::string& key, int value) override { ints_[key] = value; }
  std::string GetString(const std::string& key, const std::string& defaultValue) override {
    auto it = strings_.find(key);
    return it == strings_.end() ? defaultValue : it->second;
  }
  void SetString(const std::string& key, const std::string& value) override { strings_[key] = value; }
  void TrackEvent(const std::string& name, const EventParams*, const EventParams*) override { engine::Debug::Log("ad event " + name); }
  void TrackBatchEvent(const std::string& name) override { engine::Debug::Log("ad batch event " + name); }
  void RewardVideoClosed(const AdInfo*) override {}
  // Together with IsPercentADChose returning false, this makes AdConstant::ChooseFactory pick the
  // composite strategy.
  AdConstant::AdLoadType AdLoadType() override { return AdConstant::AdLoadType::NONE; }
  bool IsPercentADChose() override { return false; }
  std::optional<AdConfig> LocalAdConfig() override { return std::nullopt; }
  // Draws r below the sum and returns the first index whose running total exceeds it. For weights
  // 2, 0, 3 the sum is 5: r of 0 or 1 gives index 0, r of 2 to 4 gives index 2, and the zero
  // weight is never drawn. An empty or all-zero list never exceeds r = 0 and gives -1.
  int WeightRandom(const std::vector<int>& weights) override {
    int sum = 0;
    for (int w : weights) sum += w;
    int r = sum > 0 ? std::uniform_int_distribution<int>(0, sum - 1)(rng_) : 0;
    int total = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
      total += weights[i];
      if (total > r) return int(i);
    }
    return -1;
  }
  int64_t NowMillis() override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  }
  std::string Setting(const std::string&) override { return ""; }
  int ScreenWidth() override { return 540; }
  int ScreenHeight() override { return 960; }
  void PostToMainThread(std::function<void()> action) override { engine::MainThreadQueue::Post(std::move(action)); }

 private:
  std::map<std::string, int> ints_;
  std::map<std::string, std::string> strings_;
  std::mt19937 rng_{std::random_device{}()};
};

std::mutex& EnvMutex() {
  static std::mutex m;
  return m;
}

// Access it only with EnvMutex held; the fallback is built on first use.
std::shared_ptr<AdEnvironment>& Slot() {
  static std::shared_ptr<AdEnvironment> env = std::make_shared<FallbackEnvironment>();
  return env;
}

}  // namespace

// The reference does not keep the environment alive: a later Install may destroy the object,
// whereas the pointer from Shared holds on to it.
AdEnvironment& AdEnvironment::Current() {
  std::lock_guard<std::mutex> lock(EnvMutex());
  return *Slot();
}

std::shared_ptr<AdEnvironment> AdEnvironment::Shared() {
  std::lock_guard<std::mutex> lock(EnvMutex());
  return Slot();
}

void AdEnvironment::Install(std::shared_ptr<AdEnvironment> env) {
  std::lock_guard<std::mutex> lock(EnvMutex());
  // Null puts back a new, empty fallback, so the slot is never null.
  Slot() = env ? std::move(env) : std::make_shared<FallbackEnvironment>();
}

}  // namespace ads
