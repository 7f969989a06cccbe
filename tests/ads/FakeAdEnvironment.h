/*
 * Replaces the services that ad code reaches through AdEnvironment with plain members a test sets
 * before a call and reads after it. Once installed, it answers reads from maps and fields, appends
 * tracked events to vectors, and holds main-thread work in a queue until Drain runs it. Time moves
 * only when a test changes nowMillis. The mutex covers the queue alone, so other threads may post
 * work but the remaining members belong to the test's thread.
 */
#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ads/AdEnvironment.h"

namespace ads::test {

// A recorded analytics event.
struct Event {
  std::string name;
  std::optional<EventParams> params;
  std::optional<EventParams> adInfo;
};

// Environment for ad tests: in-memory preferences, recorded events, settings
// by key, a seeded random draw, a hand-set clock and a hand-drained queue.
class FakeAdEnvironment : public AdEnvironment {
 public:
  // The count check comes first because operator[] on a missing key would insert 0 and hide the
  // caller's default.
  int GetInt(const std::string& key, int d) override { return ints.count(key) ? ints[key] : d; }
  void SetInt(const std::string& key, int v) override { ints[key] = v; }
  std::string GetString(const std::string& key, const std::string& d) override {
    return strings.count(key) ? strings[key] : d;
  }
  void SetString(const std::string& key, const std::string& v) override { strings[key] = v; }
  void TrackEvent(const std::string& name, const EventParams* params, const EventParams* adInfo) override {
    // Copies what the pointers refer to, so the record stays readable after the caller's objects
    // are gone. A null pointer becomes nullopt, which differs from an empty set of parameters.
    events.push_back({name, params ? std::optional<EventParams>(*params) : std::nullopt,
                      adInfo ? std::optional<EventParams>(*adInfo) : std::nullopt});
    // Runs after the event is stored, so the hook already finds it in events.
    if (onEvent) onEvent(name);
  }
  void TrackBatchEvent(const std::string& name) override { batchEvents.push_back(name); }
  void RewardVideoClosed(const AdInfo* info) override {
    ruleHandlerCalls.push_back(info ? std::optional<AdInfo>(*info) : std::nullopt);
    if (onRuleHandler) onRuleHandler(info);
  }
  AdConstant::AdLoadType AdLoadType() override { return loadType; }
  bool IsPercentADChose() override { return percentChose; }
  std::optional<AdConfig> LocalAdConfig() override { return localAdConfig; }
  // Draws r from 0 to sum - 1 and returns the first index whose running total exceeds it. With
  // weights {1, 3}, r = 0 picks index 0 and r = 1 to 3 picks index 1. A zero weight is not picked,
  // and an empty or all-zero list gives -1.
  int WeightRandom(const std::vector<int>& weights) override {
    int sum = 0;
    for (int w : weights) sum += w;
    int r = sum > 0 ? std::uniform_int_distribution<int>(0, sum - 1)(rng) : 0;
    int total = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
      total += weights[i];
      if (total > r) return int(i);
    }
    return -1;
  }
  int64_t NowMillis() override { return nowMillis; }
  std::string Setting(const std::string& key) override { return settings.count(key) ? settings[key] : ""; }
  int ScreenWidth() override { return screenWidth; }
  int ScreenHeight() override { return screenHeight; }
  void PostToMainThread(std::function<void()> action) override {
    std::lock_guard<std::mutex> lock(queueMutex);
    queue.push_back(std::move(action));
  }

  // Runs what was queued for the main thread; returns how many actions ran.
  size_t Drain() {
    // The queue is swapped out under the lock and run without it, so an action may post again
    // without deadlock. What it posts waits for the next Drain and is not in this count.
    std::deque<std::function<void()>> batch;
    {
      std::lock_guard<std::mutex> lock(queueMutex);
      batch.swap(queue);
    }
    for (auto& a : batch) a();
    return batch.size();
  }
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const auto& e : events) names.push_back(e.name);
    return names;
  }
  int Count(const std::string& name) const {
    int n = 0;
    for (const auto& e : events) n += e.name == name;
    return n;
  }

  std::map<std::string, int> ints;
  std::map<std::string, std::string> strings;
  std::vector<Event> events;
  std::vector<std::string> batchEvents;
  std::vector<std::optional<AdInfo>> ruleHandlerCalls;
  std::function<void(const AdInfo*)> onRuleHandler;
  std::function<void(const std::string&)> onEvent;
  AdConstant::AdLoadType loadType = AdConstant::AdLoadType::NONE;
  bool percentChose = false;
  std::optional<AdConfig> localAdConfig;
  // The fixed seed makes each new environment repeat the same sequence of draws.
  std::mt19937 rng{12345};
  int64_t nowMillis = 1'700'000'000'000;
  std::map<std::string, std::string> settings;
  int screenWidth = 1080;
  int screenHeight = 1920;
  std::mutex queueMutex;
  std::deque<std::function<void()>> queue;
};

}  // namespace ads::test
