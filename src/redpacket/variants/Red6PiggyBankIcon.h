#pragma once
#include <memory>
#include <vector>

#include "framework/events/IRelease.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Text.h"
#include "redpacket/core/RedPacketModel.h"

namespace engine {
template <class T>
class FieldTable;
}

namespace quvi::cashRedPacket {

// The piggy-bank entry: shakes every few seconds and then shows the saved
// extra tickets in a tip for a while. Enabled icons are where the piggy-bank
// coin flight lands (the last one enabled).
class Red6PiggyBankIcon : public RedPacketModel {
 public:
  static constexpr float animEuler = 20;
  static constexpr float animTime = 0.25f;
  // Shake (7 steps), then the tip shows for twice as long.
  static constexpr float kShakeSeconds = animTime * 7;
  static constexpr float kTipsSeconds = animTime * 7 * 2;

  Red6PiggyBankIcon() { wantsUpdate_ = true; }

  static std::vector<engine::Ref<Red6PiggyBankIcon>>& InstanceList();

  engine::Ref<engine::GameObject> tipsObj;
  engine::Ref<engine::Text> tipsText;
  engine::SequencePtr showAnim;

  bool isOpen() const override;
  void RefreshMainBtnState() override;
  void MainBtnClickAction() override;
  void OnCreatedAction() override;
  void DestroyAction() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Starts the shake cycle again from its first step.
  void StartCycle();
  bool cycleRunning() const { return cycling_; }
  static void DescribeFields(engine::FieldTable<Red6PiggyBankIcon>& f);

 private:
  void PlayShake();
  void RefreshTipsText();
  std::unique_ptr<framework::IRelease> subscription_;
  bool cycling_ = false;
  float cycleTime_ = 0;
};

}  // namespace quvi::cashRedPacket
