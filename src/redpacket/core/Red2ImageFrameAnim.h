/*
 * Keeps the playback state of a sprite animation in public members: the two start methods reset
 * it, and Update reads it while a run is on.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Image;
template <class T>
class FieldTable;
}

namespace quvi::cashRedPacket {

// A frame-by-frame picture animation on an image: `speed` seconds a cycle,
// forward or backward, a number of cycles or endless.
class Red2ImageFrameAnim : public engine::Component {
 public:
  std::vector<std::string> sprites;
  int frame = 0;
  bool isAutoPlay = false;
  bool isLoop = false;
  engine::Ref<engine::Image> image;
  std::function<void()> completeAction;
  bool isPlay = false;
  // Cycles to play; -1 repeats until stopped.
  int loopTime = 1;
  float speed = 1;
  bool isReverse = false;
  int count = 0;
  float countTimer = 0;
  // Cycles finished in the current run; it goes up after the final picture has had its time.
  int loopCount = 0;

  void DoAnim(int loops, float cycleSeconds);
  void DoAnimReverse(int loops, float cycleSeconds);
  void SetFrame(int n);
  // Stopping neither runs nor clears completeAction, so an action left here runs at the end of a
  // later run.
  void StopAnim() { isPlay = false; }
  void KillAnim() { isPlay = false; }
  // There is one slot: a second call replaces the action set before.
  void AddCompleteAction(std::function<void()> action) { completeAction = std::move(action); }
  void OnAnimComplete();

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  static void DescribeFields(engine::FieldTable<Red2ImageFrameAnim>& f);

 private:
  void Show(int index);
  void Step();
  bool CyclesRemain() const { return loopTime == -1 || loopCount < loopTime; }
  bool started_ = false;
};

}  // namespace quvi::cashRedPacket
