#pragma once
#include <vector>

#include "framework/events/UIFEventAutoRelease.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace engine {
template <class T>
class FieldTable;
}

namespace quvi::cashRedPacket {

// Strategy B's lottery entry on the head-up window: a button ringed by lamps
// that blink in turn; it opens the lottery wheel.
class Red2LotteryPlane : public framework::UIFEventAutoRelease {
 public:
  static constexpr float kLampInterval = 0.75f;

  engine::Ref<engine::Button> mainBtn;
  engine::Ref<engine::GameObject> allParent;
  engine::Ref<engine::GameObject> lightList;
  std::string haveLight;
  std::string noLight;

  std::vector<engine::Ref<engine::Image>> lights;
  bool lightState = false;

  void Awake() override;
  void OnEnable() override;

  // Shown while the lottery is switched on, the account has a level pass and
  // the stored total is below the money limit.
  static bool ShouldShow();
  void CheckShowState();
  // One flip of the lamps: even lamps lit, then odd ones.
  void FlipLights();

  static void DescribeFields(engine::FieldTable<Red2LotteryPlane>& f);

 private:
  engine::Routine LampRoutine();
};

// Lamps of a ring: lamp i is lit when (state and i even) or (not state and i odd).
void Red2SetLamps(std::vector<engine::Ref<engine::Image>>& lamps, bool state, const std::string& on,
                  const std::string& off);

}  // namespace quvi::cashRedPacket
