#pragma once
#include <memory>
#include <string>

#include "framework/events/UIFEventAutoRelease.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "redpacket/core/CountData.h"

namespace engine {
template <class T>
class FieldTable;
}

namespace quvi::cashRedPacket {

// What the two wheel icons of the strategy-C head-up window share: hidden
// while their wheel is closed or its activity time is over, a lock picture
// and text below the unlock level, and a one-time unlock animation on the
// first window close after the wheel unlocks while the icon was seen locked.
class Red3WheelIconPlane : public framework::UIFEventAutoRelease {
 public:
  engine::Ref<engine::Button> mainBtn;
  std::string UnLockSprite;  // the picture while locked
  std::string lockSprite;    // the picture when open
  engine::Ref<engine::Text> lockTips;
  engine::Ref<engine::GameObject> unlockMaskObj;
  engine::Ref<engine::Image> unlockIcon;

  // -1 at creation; 0 locked was seen; 1 unlock animation due; 2 played.
  int unlockAnimState = -1;
  bool isAddCloseAction = false;
  engine::SequencePtr unlockAnim;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void InitMainBtn();
  void RefreshTime(CountData* countData);
  void OnClick();
  // Runs on every window close; plays only when due and the head-up window is on top.
  void ShowUnlockAnim();

  // The wheel's own rules.
  virtual bool WheelIsOpen() const = 0;
  virtual bool WheelIsLock() const = 0;
  virtual bool WheelTimeIsOver() const = 0;
  virtual std::string LockText() const = 0;
  virtual CountType OwnCount() const = 0;
  virtual const char* ClickEvent() const = 0;
  virtual const char* WindowClass() const = 0;
  // Run when the unlock shake ends, before the icon flies in.
  virtual void OnUnlockShakeEnd() {}

  template <class T>
  static void DescribeIconFields(engine::FieldTable<T>& f) {
    using B = Red3WheelIconPlane;
    f.Field("mainBtn", static_cast<engine::Ref<engine::Button> T::*>(&B::mainBtn))
        .Field("UnLockSprite", static_cast<std::string T::*>(&B::UnLockSprite))
        .Field("lockSprite", static_cast<std::string T::*>(&B::lockSprite))
        .Field("lockTips", static_cast<engine::Ref<engine::Text> T::*>(&B::lockTips))
        .Field("unlockMaskObj", static_cast<engine::Ref<engine::GameObject> T::*>(&B::unlockMaskObj))
        .Field("unlockIcon", static_cast<engine::Ref<engine::Image> T::*>(&B::unlockIcon));
  }

 protected:
  void AddCloseAction();
  void RemoveCloseAction();
  void FlyIn();
};

// Replaces "{0}" with the value.
std::string Red3FormatText(std::string text, const std::string& value);

}  // namespace quvi::cashRedPacket
