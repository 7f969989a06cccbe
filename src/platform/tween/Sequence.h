#pragma once
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace engine {

class Sequence;
using SequencePtr = std::shared_ptr<Sequence>;

// Tweens and callbacks on one timeline. A tween added here is driven by the
// sequence only (its own delay counts as part of its span).
class Sequence : public Tween {
 public:
  // Made through DOTween::Sequence().
  Sequence() { ease_ = Ease::Linear; }

  SequencePtr Append(TweenPtr t);
  // Starts with the tween appended or inserted last.
  SequencePtr Join(TweenPtr t);
  SequencePtr Insert(float at, TweenPtr t);
  SequencePtr AppendInterval(float seconds);
  SequencePtr PrependInterval(float seconds);
  SequencePtr AppendCallback(TweenCallback fn);
  SequencePtr InsertCallback(float at, TweenCallback fn);

 protected:
  void ApplyTime(int loop, double local, bool fire) override;
  void ResetForLoop() override;

 private:
  struct Item {
    double start = 0;
    TweenPtr tween;
    TweenCallback callback;
  };
  SequencePtr Self() { return std::static_pointer_cast<Sequence>(shared_from_this()); }
  void Add(double at, TweenPtr t);
  std::vector<Item> items_;
  double lastStart_ = 0;
  double lastLocal_ = -1;
};

}  // namespace engine
