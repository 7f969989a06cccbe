#pragma once
#include <vector>

#include "platform/tween/Tween.h"

namespace engine {

// Runs every live tween once per frame (the tween phase of the frame loop).
class TweenManager {
 public:
  static TweenManager& Get();

  void Add(const TweenPtr& t);
  // dt is scaled game time, unscaledDt real time (for tweens that ignore the time scale).
  void Update(float dt, float unscaledDt);
  // Kills every tween with this target id; returns how many.
  int Kill(const void* targetId, bool complete = false);
  void KillAll(bool complete = false);
  // Live top-level tweens (sequence children not counted).
  int ActiveCount() const;
  bool IsTweening(const void* targetId) const;

 private:
  std::vector<TweenPtr> active_;
  std::vector<TweenPtr> added_;
  bool updating_ = false;
};

}  // namespace engine
