#pragma once
#include <string>

#include "framework/ui/GameUIManager.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"
#include "redpacket/core/RedPacketModel.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace quvi::cashRedPacket {

class CountData;

// Strategy D's entry of the 100 draw: locked until enough packets are won
// (with the lock tip), then opening the draw window while the draw's time
// lasts. The first time it is seen unlocked after being seen locked, the next
// window close over the head-up window plays an unlock animation.
class Red4100Model : public RedPacketModel {
 public:
  std::string UnLockSprite = "icon_disc";
  std::string lockSprite = "icon_disc";
  engine::Ref<engine::Text> lockTips;
  engine::Ref<engine::GameObject> unlockMaskObj;
  engine::Ref<engine::Image> unlockIcon;
  engine::SequencePtr unlockAnim;
  // -1 at creation, 0 seen locked, 1 unlocked after being seen locked, 2 animation started.
  int unlockAnimState = -1;
  bool isAddCloseAction = false;

  static std::string LockText();

  bool isCloseByPlayerMoney() const override { return true; }
  bool isOpen() const override;
  void RefreshMainBtnState() override;
  void MainBtnClickAction() override;
  void OnCreatedAction() override;
  void DestroyAction() override;

  // The window-close listener: plays the unlock animation once when due.
  void UnlockStep(framework::WindowBase* const& closed);

  static void DescribeFields(engine::FieldTable<Red4100Model>& f);

 private:
  void OnCount(CountData* const& data);
  void RemoveCloseListener();
  framework::GameUIManager::WindowListener closeListener_;
};

}  // namespace quvi::cashRedPacket
