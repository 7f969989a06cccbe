/*
 * Places tweens and callbacks on a shared timeline and drives them from the sequence's own
 * position. The building methods give each item a start time and stretch duration_ to cover it.
 * The base class's Render turns the position into a loop and a local time, and ApplyTime passes
 * that to each child's Render. lastLocal_ remembers the previous local time, which is how a
 * crossed callback is told from one already passed.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>

namespace engine {

void Sequence::Add(double at, TweenPtr t) {
  if (!t || t.get() == this) return;
  t->inSequence_ = true;
  t->playing_ = true;
  Item it;
  it.start = at;
  it.tween = t;
  items_.push_back(std::move(it));
  // Append A (1 s) starts at 0, Join B (2 s) also starts at 0 and makes the duration 2, so a
  // further Append starts at 2.
  lastStart_ = at;
  double end = at + t->delay_ + t->FullDuration();
  duration_ = std::max(duration_, end);
}

SequencePtr Sequence::Append(TweenPtr t) {
  Add(duration_, std::move(t));
  return Self();
}

SequencePtr Sequence::Join(TweenPtr t) {
  Add(lastStart_, std::move(t));
  return Self();
}

SequencePtr Sequence::Insert(float at, TweenPtr t) {
  Add(at < 0 ? 0 : at, std::move(t));
  return Self();
}

SequencePtr Sequence::AppendInterval(float s) {
  // lastStart_ stays put, so a Join after an interval still lines up with the last tween, not with
  // the gap.
  if (s > 0) duration_ += s;
  return Self();
}

SequencePtr Sequence::PrependInterval(float s) {
  if (s <= 0) return Self();
  for (Item& i : items_) i.start += s;
  lastStart_ += s;
  duration_ += s;
  return Self();
}

SequencePtr Sequence::AppendCallback(TweenCallback fn) {
  Item it;
  it.start = duration_;
  it.callback = std::move(fn);
  items_.push_back(std::move(it));
  return Self();
}

SequencePtr Sequence::InsertCallback(float at, TweenCallback fn) {
  Item it;
  it.start = at < 0 ? 0 : at;
  it.callback = std::move(fn);
  items_.push_back(std::move(it));
  duration_ = std::max(duration_, it.start);
  return Self();
}

void Sequence::ResetForLoop() {
  // -1 lies before every start, so a callback at 0 counts as crossed again. The children's
  // started_ is left set, so they keep the start values they already read.
  lastLocal_ = -1;
  for (Item& i : items_)
    if (i.tween) {
      i.tween->completed_ = false;
      i.tween->lastLoop_ = -1;
    }
}

void Sequence::ApplyTime(int loop, double local, bool fire) {
  if (loopType_ == LoopType::Yoyo && (loop % 2) == 1) local = duration_ - local;
  auto keep = shared_from_this();
  for (size_t n = 0; n < items_.size(); ++n) {
    Item& i = items_[n];
    if (killed_) return;
    if (i.callback) {
      // With a start of 0.5, going from 0.4 to 0.6 crosses it, and the next step from 0.6 does
      // not.
      bool crossed = local >= i.start && (lastLocal_ < i.start || (lastLocal_ < 0 && i.start == 0));
      if (crossed && fire) {
        TweenCallback cb = i.callback;  // the callback may append to this sequence
        cb();
      }
      continue;
    }
    Tween& t = *i.tween;
    if (t.killed_) continue;
    double childLocal = local - i.start - t.delay_;
    // A child whose turn has not come is left alone, so its start value is read only when it
    // begins. One already started is held at its beginning instead.
    if (childLocal < 0 && !t.started_) continue;
    double full = t.FullDuration();
    if (childLocal < 0) childLocal = 0;
    // A large step can jump past a whole child; clamping still renders its end state and lets it
    // complete.
    if (childLocal > full) childLocal = full;
    if (!t.target_.Alive()) {
      t.FinishKill(false);
      continue;
    }
    t.position_ = childLocal;
    t.Render(childLocal, fire);
    if (!t.completed_ && childLocal >= full && local > lastLocal_) {
      t.completed_ = true;
      if (fire && t.onComplete_) t.onComplete_();
    }
  }
  // Updated even when fire is false, so callbacks skipped by a Goto do not run on the next forward
  // step.
  lastLocal_ = local;
}

}  // namespace engine
