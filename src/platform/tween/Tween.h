#pragma once
#include <functional>
#include <memory>

#include "platform/tween/Ease.h"

namespace engine {

class Tween;
using TweenPtr = std::shared_ptr<Tween>;
using TweenCallback = std::function<void()>;

enum class LoopType { Restart, Yoyo, Incremental };

// What a tween animates: `id` is matched by DOKill, `alive` turns false once
// the target is destroyed (the tween is then killed without its callbacks).
struct TweenTarget {
  const void* id = nullptr;
  std::function<bool()> alive;
  bool Alive() const { return !alive || alive(); }
};

// A timed animation driven by the tween manager. Created through DOTween or
// the DO* helpers; setters return the tween so calls chain:
//   DOScale(rt, 1, 0.25f)->SetEase(Ease::OutBack)->OnComplete([] { ... });
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;

  TweenPtr SetEase(Ease ease);
  // loops: -1 forever.
  TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
  TweenPtr SetDelay(float seconds);
  TweenPtr SetUpdate(bool ignoreTimeScale);
  TweenPtr SetTarget(TweenTarget target);
  TweenPtr SetAutoKill(bool autoKill);
  TweenPtr SetId(int id);

  TweenPtr OnStart(TweenCallback fn);
  TweenPtr OnUpdate(TweenCallback fn);
  TweenPtr OnStepComplete(TweenCallback fn);
  TweenPtr OnComplete(TweenCallback fn);
  TweenPtr OnKill(TweenCallback fn);

  // Stops the tween; with `complete` it first jumps to the end and runs OnComplete.
  void Kill(bool complete = false);
  void Pause();
  void Play();
  void PlayForward();
  void PlayBackwards();
  // Back to the start (delay included) and playing.
  void Restart(bool includeDelay = true);
  // Jumps to the end and completes (no-op for infinite loops).
  void Complete();
  void Goto(float seconds, bool andPlay = false);

  bool IsActive() const { return !killed_; }
  bool IsPlaying() const { return playing_ && !killed_ && !completed_; }
  bool IsComplete() const { return completed_; }
  bool IsBackwards() const { return backwards_; }
  bool ignoreTimeScale() const { return ignoreTimeScale_; }
  // One loop, or all loops (infinite for endless loops).
  float Duration(bool includeLoops = true) const;
  float Elapsed() const { return float(position_); }
  int CompletedLoops() const;
  const TweenTarget& target() const { return target_; }
  int id() const { return id_; }

 protected:
  Tween() = default;
  // Called once when the tween first renders (start values are read here).
  virtual void Startup() {}
  // Shows the state at `local` seconds into loop `loop`.
  virtual void ApplyTime(int loop, double local, bool fire) = 0;
  virtual void ResetForLoop() {}

  double duration_ = 0;
  Ease ease_ = Ease::OutQuad;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  TweenTarget target_;

 private:
  friend class TweenManager;
  friend class Sequence;
  double FullDuration() const;
  // Shows the tween at `pos` seconds after its delay.
  void Render(double pos, bool fire);
  // Advances a top-level tween by dt seconds.
  void Advance(double dt);
  void FinishKill(bool runCallbacks);

  double delay_ = 0, delayLeft_ = 0;
  double position_ = 0;
  int lastLoop_ = -1;
  bool started_ = false, playing_ = true, completed_ = false, killed_ = false;
  bool backwards_ = false, autoKill_ = true, ignoreTimeScale_ = false;
  bool inSequence_ = false, registered_ = false;
  int id_ = 0;
  TweenCallback onStart_, onUpdate_, onStep_, onComplete_, onKill_;
};

// A tween of 0 to 4 float components through a getter and a setter.
class Tweener : public Tween {
 public:
  using Getter = std::function<void(float* out)>;
  using Setter = std::function<void(const float* values)>;

  Tweener(int components, Getter get, Setter set, const float* to, float duration);
  // The end value is relative to the start value.
  TweenPtr SetRelative(bool relative = true);
  // Runs from `to` back to the current value.
  TweenPtr From();
  // Starts from given values instead of reading them at start.
  TweenPtr SetStart(const float* from);

 protected:
  void Startup() override;
  void ApplyTime(int loop, double local, bool fire) override;

 private:
  int n_;
  Getter get_;
  Setter set_;
  float from_[4] = {0, 0, 0, 0}, to_[4] = {0, 0, 0, 0};
  bool relative_ = false, from_mode_ = false, fixedStart_ = false;
};

}  // namespace engine
