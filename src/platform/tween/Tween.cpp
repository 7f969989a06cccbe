/*
 * Keeps a tween's position, loops, delay and lifetime, and interpolates up to four floats in
 * Tweener. Advance uses up the delay, moves position_ and calls Render, which splits the position
 * into a loop and a local time and hands them to the virtual ApplyTime. Startup runs once, on the
 * first render, so start values are read then and not at creation. Callbacks may kill or release
 * the tween, so several methods hold a shared pointer to it and test killed_ again afterwards.
 * Tweens must therefore be owned by a shared_ptr, on which the chaining setters rely too.
 */
#include "platform/tween/Tween.h"

#include <cmath>
#include <limits>

#include "platform/tween/TweenManager.h"

namespace engine {
namespace {
constexpr double kEpsilon = 1e-6;
}

TweenPtr Tween::SetEase(Ease e) { ease_ = e; return shared_from_this(); }
TweenPtr Tween::SetLoops(int loops, LoopType type) {
  // Zero loops become one, and any negative count becomes -1, which FullDuration treats as
  // endless.
  loops_ = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
  loopType_ = type;
  return shared_from_this();
}
TweenPtr Tween::SetDelay(float s) {
  // delayLeft_ is what Advance counts down; delay_ keeps the full value for Restart and for
  // sequences.
  delay_ = delayLeft_ = s > 0 ? s : 0;
  return shared_from_this();
}
TweenPtr Tween::SetUpdate(bool ignore) { ignoreTimeScale_ = ignore; return shared_from_this(); }
TweenPtr Tween::SetTarget(TweenTarget t) { target_ = std::move(t); return shared_from_this(); }
TweenPtr Tween::SetAutoKill(bool a) { autoKill_ = a; return shared_from_this(); }
TweenPtr Tween::SetId(int id) { id_ = id; return shared_from_this(); }
TweenPtr Tween::OnStart(TweenCallback f) { onStart_ = std::move(f); return shared_from_this(); }
TweenPtr Tween::OnUpdate(TweenCallback f) { onUpdate_ = std::move(f); return shared_from_this(); }
TweenPtr Tween::OnStepComplete(TweenCallback f) { onStep_ = std::move(f); return shared_from_this(); }
TweenPtr Tween::OnComplete(TweenCallback f) { onComplete_ = std::move(f); return shared_from_this(); }
TweenPtr Tween::OnKill(TweenCallback f) { onKill_ = std::move(f); return shared_from_this(); }

double Tween::FullDuration() const {
  if (loops_ < 0) return std::numeric_limits<double>::infinity();
  return duration_ * loops_;
}

float Tween::Duration(bool includeLoops) const {
  return float(includeLoops ? FullDuration() : duration_);
}

int Tween::CompletedLoops() const {
  if (duration_ <= 0) return completed_ ? loops_ : 0;
  // A duration of 0.5 at position 1.2 gives 2. The margin counts a loop whose end was missed only
  // by rounding.
  int n = int(std::floor(position_ / duration_ + kEpsilon));
  return loops_ > 0 && n > loops_ ? loops_ : n;
}

// pos covers all loops: with a duration of 2 and 3 loops, 5 gives loop 2 at local 1. Position 6
// would give loop 3 at 0, so it is turned into loop 2 at local 2. When fire is false the value is
// applied without callbacks.
void Tween::Render(double pos, bool fire) {
  if (killed_) return;
  if (!started_) {
    started_ = true;
    Startup();
    if (fire && onStart_) {
      auto keep = shared_from_this();
      onStart_();
      if (killed_) return;
    }
  }
  double full = FullDuration();
  if (pos < 0) pos = 0;
  if (pos > full) pos = full;
  int loop = 0;
  double local = 0;
  if (duration_ <= 0) {
    // A tween without length goes straight to its last loop, and Tweener takes its progress as 1.
    loop = loops_ > 0 ? loops_ - 1 : 0;
    local = 0;
  } else {
    loop = int(std::floor(pos / duration_ + kEpsilon));
    local = pos - loop * duration_;
    if (local < kEpsilon && loop > 0 && pos >= full - kEpsilon) {
      // Exactly at the end: show the end of the last loop.
      --loop;
      local = duration_;
    } else if (local < 0) {
      // The margin can round up to a loop that has not quite begun, leaving a tiny negative time.
      local = 0;
    }
    // The margin is a share of the duration, so long loops can reach here: with 3 loops of 100,
    // position 299.99995 counts as loop 3 and is brought back to the end of loop 2.
    if (loops_ > 0 && loop >= loops_) {
      loop = loops_ - 1;
      local = duration_;
    }
  }
  if (loop != lastLoop_) {
    // lastLoop_ is -1 before the first render and after a restart, so neither of those counts as
    // finishing a loop.
    if (lastLoop_ >= 0 && loop > lastLoop_ && fire && onStep_) onStep_();
    if (lastLoop_ >= 0) ResetForLoop();
    lastLoop_ = loop;
  }
  ApplyTime(loop, local, fire);
  if (fire && onUpdate_ && !killed_) onUpdate_();
}

void Tween::Advance(double dt) {
  if (killed_ || !playing_ || completed_) return;
  if (delayLeft_ > 0) {
    delayLeft_ -= dt;
    if (delayLeft_ > kEpsilon) return;
    // The part of the step left over after the delay is played at once: 0.1 of delay and a step of
    // 0.25 move the tween by 0.15.
    dt = -delayLeft_;
    delayLeft_ = 0;
  }
  auto keep = shared_from_this();
  double full = FullDuration();
  position_ += backwards_ ? -dt : dt;
  // Snapping to the exact end lets the comparison below succeed despite rounding. An endless tween
  // has an infinite end and never gets there.
  if (!backwards_ && position_ >= full - kEpsilon) position_ = full;
  if (backwards_ && position_ <= kEpsilon) position_ = 0;
  Render(position_, true);
  if (killed_) return;
  if (!backwards_ && position_ >= full) {
    completed_ = true;
    // Render stays on the last loop at the end and sees no loop change, so the final step is
    // reported here. With 3 loops, frame by frame, two come from Render and one from here.
    if (onStep_ && duration_ > 0) onStep_();
    if (onComplete_) onComplete_();
    if (autoKill_ && !killed_) FinishKill(true);
  } else if (backwards_ && position_ <= 0) {
    // Reaching the start only pauses the tween, without completing or killing it, so it can be
    // played forward again.
    playing_ = false;
  }
}

void Tween::FinishKill(bool runCallbacks) {
  if (killed_) return;
  // Set before the callback, so a Kill called from onKill_ returns at once.
  killed_ = true;
  playing_ = false;
  if (runCallbacks && onKill_) {
    auto keep = shared_from_this();
    onKill_();
  }
}

void Tween::Kill(bool complete) {
  if (killed_) return;
  auto keep = shared_from_this();
  if (complete && !completed_) {
    if (loops_ > 0) {
      position_ = FullDuration();
      Render(position_, true);
    } else {
      Render(std::ceil(position_ / std::max(duration_, kEpsilon)) * duration_, true);
    }
    // Set before the callback, so a Complete or Kill called from it does not complete the tween
    // twice.
    completed_ = true;
    if (onComplete_ && !killed_) onComplete_();
  }
  FinishKill(true);
}

void Tween::Pause() { playing_ = false; }
void Tween::Play() {
  if (!killed_) playing_ = true;
}
void Tween::PlayForward() {
  backwards_ = false;
  Play();
}
void Tween::PlayBackwards() {
  backwards_ = true;
  // Advance skips completed tweens, so a finished one could not run back without this.
  completed_ = false;
  Play();
}

void Tween::Restart(bool includeDelay) {
  if (killed_) return;
  position_ = 0;
  completed_ = false;
  backwards_ = false;
  playing_ = true;
  delayLeft_ = includeDelay ? delay_ : 0;
  lastLoop_ = -1;
  // Called directly because Render skips the reset while lastLoop_ is -1.
  ResetForLoop();
  // Shows the first state at once, without callbacks. A tween that never started is left alone, so
  // its start value is still read at its first real render.
  if (started_) Render(0, false);
}

void Tween::Complete() {
  // An endless tween has no end to jump to, so the call does nothing.
  if (killed_ || completed_ || loops_ < 0) return;
  auto keep = shared_from_this();
  position_ = FullDuration();
  Render(position_, true);
  completed_ = true;
  if (onComplete_) onComplete_();
  if (autoKill_ && !killed_) FinishKill(true);
}

void Tween::Goto(float seconds, bool andPlay) {
  if (killed_) return;
  position_ = seconds < 0 ? 0 : seconds;
  if (position_ > FullDuration()) position_ = FullDuration();
  delayLeft_ = 0;
  completed_ = false;
  // Callbacks between the old and new position are not run. After a jump to the very end,
  // completed_ is still false, so the next Advance completes the tween if it is playing.
  Render(position_, false);
  playing_ = andPlay;
}

Tweener::Tweener(int n, Getter get, Setter set, const float* to, float duration)
    : n_(n < 0 ? 0 : (n > 4 ? 4 : n)), get_(std::move(get)), set_(std::move(set)) {
  duration_ = duration > 0 ? duration : 0;
  for (int i = 0; i < n_; ++i) to_[i] = to[i];
}

TweenPtr Tweener::SetRelative(bool r) {
  relative_ = r;
  return shared_from_this();
}

// Swaps the ends: a current value of 10 and a target of 3 run from 3 to 10, or from 13 to 10 when
// relative. SetRelative must come before this call, because a fixed start makes Startup ignore it.
TweenPtr Tweener::From() {
  from_mode_ = true;
  // Shows the start at once, as players expect of a "from" animation.
  if (get_ && set_ && target_.Alive()) {
    float cur[4];
    get_(cur);
    float start[4];
    for (int i = 0; i < n_; ++i) start[i] = relative_ ? cur[i] + to_[i] : to_[i];
    for (int i = 0; i < n_; ++i) {
      to_[i] = cur[i];
      from_[i] = start[i];
    }
    fixedStart_ = true;
    relative_ = false;
    set_(from_);
  }
  return shared_from_this();
}

TweenPtr Tweener::SetStart(const float* from) {
  for (int i = 0; i < n_; ++i) from_[i] = from[i];
  fixedStart_ = true;
  return shared_from_this();
}

void Tweener::Startup() {
  // A fixed start also leaves to_ as given; otherwise a relative 3 read at 10 becomes an absolute
  // 13.
  if (fixedStart_ || !get_ || !target_.Alive()) return;
  get_(from_);
  if (relative_)
    for (int i = 0; i < n_; ++i) to_[i] += from_[i];
}

void Tweener::ApplyTime(int loop, double local, bool) {
  if (!set_ || n_ == 0 || !target_.Alive()) return;
  double t = duration_ > 0 ? local / duration_ : 1;
  // Progress is flipped before easing, so the way back retraces the same curve in reverse.
  if (loopType_ == LoopType::Yoyo && (loop % 2) == 1) t = 1 - t;
  float e = EaseValue(ease_, float(t));
  float v[4];
  for (int i = 0; i < n_; ++i) {
    float a = from_[i], b = to_[i];
    if (loopType_ == LoopType::Incremental) {
      // Each loop begins where the last one ended: from 0 to 10, loop 2 runs from 20 to 30, and
      // half eased progress gives 25.
      float step = (b - a) * float(loop);
      a += step;
      b += step;
    }
    v[i] = a + (b - a) * e;
  }
  set_(v);
}

}  // namespace engine
