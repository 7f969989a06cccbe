/*
 * Plays a list of sprites on the Image of the same object. DoAnim or DoAnimReverse sets direction,
 * cycle count and time, then Update gathers frame time and calls Step whenever one picture's share
 * has passed. Step moves the index, counts finished cycles and ends in OnAnimComplete once the
 * requested number is reached. Awake has to run first, because Show draws nothing while the image
 * reference is empty.
 */
#include "redpacket/core/Red2ImageFrameAnim.h"

#include <algorithm>
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red2ImageFrameAnim);

void Red2ImageFrameAnim::DescribeFields(engine::FieldTable<Red2ImageFrameAnim>& f) {
  f.Field("sprites", &Red2ImageFrameAnim::sprites)
      .Field("isAutoPlay", &Red2ImageFrameAnim::isAutoPlay)
      .Field("isLoop", &Red2ImageFrameAnim::isLoop)
      .Field("speed", &Red2ImageFrameAnim::speed);
}

void Red2ImageFrameAnim::Awake() { image = engine::Ref<engine::Image>(GetComponent<engine::Image>()); }

void Red2ImageFrameAnim::OnEnable() {
  // Enabling the object again does not restart auto-play.
  if (started_) return;
  started_ = true;
  if (isAutoPlay && !sprites.empty()) DoAnim(isLoop ? -1 : 1, 1);
}

void Red2ImageFrameAnim::DoAnim(int loops, float cycleSeconds) {
  if (sprites.empty()) return;
  frame = static_cast<int>(sprites.size());
  count = 0;
  isReverse = false;
  loopTime = loops;
  speed = cycleSeconds;
  loopCount = 0;
  countTimer = 0;
  isPlay = true;
  Show(count);
}

void Red2ImageFrameAnim::DoAnimReverse(int loops, float cycleSeconds) {
  if (sprites.empty()) return;
  // An earlier positive frame is kept, so a run can start below the end of the list: with frame 3
  // and five sprites it starts at index 2.
  if (frame <= 0) frame = static_cast<int>(sprites.size());
  count = std::min(frame, static_cast<int>(sprites.size())) - 1;
  isReverse = true;
  loopTime = loops;
  speed = cycleSeconds;
  loopCount = 0;
  countTimer = 0;
  isPlay = true;
  Show(count);
}

void Red2ImageFrameAnim::Show(int index) {
  if (sprites.empty()) return;
  index = std::clamp(index, 0, static_cast<int>(sprites.size()) - 1);
  if (auto* img = image.get()) img->SetSprite(sprites[static_cast<size_t>(index)]);
}

void Red2ImageFrameAnim::SetFrame(int n) {
  if (sprites.empty()) return;
  count = std::clamp(n, 0, static_cast<int>(sprites.size()) - 1);
  Show(count);
}

void Red2ImageFrameAnim::Update() {
  if (!isPlay || frame == 0) return;
  countTimer += engine::Time::deltaTime();
  Show(count);
  // A non-positive cycle length steps once a frame rather than dividing by zero.
  float perFrame = speed > 0 ? speed / static_cast<float>(frame) : 0;
  // With speed 1 and four sprites a picture lasts 0.25 seconds. The timer restarts at zero, so a
  // long frame still moves just one picture.
  if (countTimer > perFrame) {
    countTimer = 0;
    Step();
  }
}

// A cycle ends on the step after its final picture. Forward with three sprites and two loops, the
// index runs 0, 1, 2, 0, 1, 2, and the sixth step completes with picture 2 still on screen.
void Red2ImageFrameAnim::Step() {
  int last = std::min(frame, static_cast<int>(sprites.size())) - 1;
  if (!isReverse) {
    if (count < last) {
      ++count;
    } else {
      ++loopCount;
      if (CyclesRemain()) count = 0;
    }
  } else {
    if (count > 0) {
      --count;
    } else {
      ++loopCount;
      if (CyclesRemain()) count = last;
    }
  }
  Show(count);
  if (loopTime != -1 && loopCount >= loopTime) OnAnimComplete();
}

void Red2ImageFrameAnim::OnAnimComplete() {
  isPlay = false;
  // Moved out and cleared before the call, so the action runs once and may itself start a new run
  // or register another action.
  std::function<void()> action = std::move(completeAction);
  completeAction = nullptr;
  if (action) action();
}

}  // namespace quvi::cashRedPacket
