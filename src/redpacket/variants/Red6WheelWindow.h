#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "redpacket/variants/Red6WindowBase.h"

namespace engine {
class Image;
}

namespace quvi::cashRedPacket {

class GCRed6RequestRed;
class Red6WheelItem;
class Red6WheelWindowCtrl;

// The ticket wheel: a rewarded video per spin, the server picks the reward
// level and the wheel stops on a cell of that level after 5 s of easing,
// then closes and shows the result (whose close opens a new wheel). A reply
// that comes after the wheel has closed is still paid and shown.
class Red6WheelWindow : public Red6WindowBase {
 public:
  static constexpr float maxRoateTime = 5.0f;
  static constexpr float kLightSeconds = 0.75f;
  static constexpr std::array<int, 8> levelSave = {1, 2, 3, 2, 2, 1, 3, 2};

  void OnLoadSuccess() override;
  void OnClose() override;
  bool isShowBanner() const override { return true; }

  void Spin();
  void OnReply(GCRed6RequestRed& reply);
  // One frame of the spin and the lamps.
  void Step(float deltaTime);
  // Closes at once and shows the stored reply (kept; nothing calls it).
  void GetReward();
  // The cell a reply's level stops on: one of that level's cells, or cell 0.
  static int PickCell(int rewardLevel);
  // Eased position between two cell counts at a share of the spin time.
  static float EasedPosition(int startId, int endId, float u);
  // Uniform integer in [min, max]; tests pin it.
  static std::function<int(int min, int max)>& RandomInt();

  bool isStart = false;
  bool isRequest = false;
  float rotateTimer = 0;
  int startId = 0;
  int endId = 0;
  int lastResult = 0;
  float currId = 0;
  std::shared_ptr<GCRed6RequestRed> gcBase;
  bool lightState = false;
  std::vector<engine::Ref<engine::Image>> lightEffect;
  std::vector<engine::Ref<Red6WheelItem>> red6WheelItems;
  Red6WheelWindowCtrl* ctrl = nullptr;

 private:
  void RefreshRemain();
  void FlipLights();
  void Highlight(int cell);
  float lightTimer_ = 0;
};

}  // namespace quvi::cashRedPacket
