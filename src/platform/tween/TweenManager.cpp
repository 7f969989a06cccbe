/*
 * Holds shared pointers to the registered tweens and advances the live ones from Update. A tween
 * added while Update runs waits in added_ and joins active_ at the end, so additions do not resize
 * the list being walked. Killed tweens and those taken over by a sequence are skipped by flag and
 * swept out after the loop, which is why the loops and queries test killed_ and inSequence_.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

namespace engine {

TweenManager& TweenManager::Get() {
  static TweenManager instance;
  return instance;
}

void TweenManager::Add(const TweenPtr& t) {
  if (!t || t->registered_) return;
  t->registered_ = true;
  if (active_.capacity() < 256) active_.reserve(256);
  (updating_ ? added_ : active_).push_back(t);
}

void TweenManager::Update(float dt, float unscaledDt) {
  updating_ = true;
  // Index loop: tweens started by callbacks wait in added_ until the next frame.
  for (size_t i = 0; i < active_.size(); ++i) {
    Tween* t = active_[i].get();
    if (t->killed_ || t->inSequence_) continue;
    if (!t->target_.Alive()) {
      t->FinishKill(false);
      continue;
    }
    t->Advance(t->ignoreTimeScale_ ? unscaledDt : dt);
  }
  updating_ = false;
  active_.erase(std::remove_if(active_.begin(), active_.end(),
                               [](const TweenPtr& t) {
                                 if (t->killed_ || t->inSequence_) {
                                   // A tween that a sequence took over stays marked as registered,
                                   // so Add keeps ignoring it; a killed one loses the mark.
                                   t->registered_ = t->inSequence_ && !t->killed_;
                                   return true;
                                 }
                                 return false;
                               }),
                active_.end());
  if (!added_.empty()) {
    for (auto& t : added_) active_.push_back(std::move(t));
    added_.clear();
  }
}

int TweenManager::Kill(const void* id, bool complete) {
  if (!id) return 0;
  int n = 0;
  for (size_t i = 0; i < active_.size(); ++i) {
    // Holds its own pointer because a callback run by Kill may add tweens and reallocate the
    // vector.
    TweenPtr t = active_[i];
    if (!t->killed_ && !t->inSequence_ && t->target_.id == id) {
      t->Kill(complete);
      ++n;
    }
  }
  for (size_t i = 0; i < added_.size(); ++i) {
    TweenPtr t = added_[i];
    if (!t->killed_ && !t->inSequence_ && t->target_.id == id) {
      t->Kill(complete);
      ++n;
    }
  }
  return n;
}

void TweenManager::KillAll(bool complete) {
  // Kill can run callbacks that add tweens, so the loop walks a copy.
  std::vector<TweenPtr> all = active_;
  all.insert(all.end(), added_.begin(), added_.end());
  for (auto& t : all)
    if (!t->inSequence_) t->Kill(complete);
  active_.clear();
  added_.clear();
}

int TweenManager::ActiveCount() const {
  int n = 0;
  for (auto& t : active_) n += !t->killed_ && !t->inSequence_;
  for (auto& t : added_) n += !t->killed_ && !t->inSequence_;
  return n;
}

bool TweenManager::IsTweening(const void* id) const {
  for (auto& t : active_)
    if (!t->killed_ && !t->inSequence_ && t->target_.id == id) return true;
  for (auto& t : added_)
    if (!t->killed_ && !t->inSequence_ && t->target_.id == id) return true;
  return false;
}

}  // namespace engine
