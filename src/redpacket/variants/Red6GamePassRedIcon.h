#pragma once
#include <memory>

#include "framework/events/IRelease.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/tween/Tween.h"
#include "redpacket/core/RedPacketModel.h"

namespace engine {
template <class T>
class FieldTable;
}

namespace quvi::cashRedPacket {

// The kept level packet: visible only while the player holds a refused level
// packet. It flies in from the middle of the screen when a level gate is
// refused; a tap reopens the gate as a kept level packet.
class Red6GamePassRedIcon : public RedPacketModel {
 public:
  static constexpr float kFlySeconds = 0.5f;

  engine::Ref<engine::GameObject> bgObj;
  engine::Vector2 startPos;
  engine::TweenPtr mainAnim;

  bool isOpen() const override { return true; }
  void RefreshMainBtnState() override;
  void MainBtnClickAction() override;
  void OnCreatedAction() override;
  void DestroyAction() override;

  void OnStateChange(bool show);
  static void DescribeFields(engine::FieldTable<Red6GamePassRedIcon>& f);

 private:
  void Hide();
  bool hasStartPos_ = false;
  engine::Vector2 restAnchored_;
  std::unique_ptr<framework::IRelease> subscription_;
};

}  // namespace quvi::cashRedPacket
