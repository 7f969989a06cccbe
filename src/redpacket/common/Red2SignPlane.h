#pragma once
#include "framework/events/UIFEventAutoRelease.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace quvi::cashRedPacket {

enum class GuideType;

// The head-up entry of the seven-day sign-in, with a pointing hand until
// today is signed.
class Red2SignPlane : public framework::UIFEventAutoRelease {
 public:
  engine::Ref<engine::Button> mainBtn;
  engine::Ref<engine::GameObject> allParent;
  engine::Ref<engine::GameObject> guideHand;

  // The entry shows while sign-in is switched on, an account exists with at
  // least one red packet, and the seven days are not all signed.
  static bool ShouldShow();

  void Awake() override;
  void CheckShowState();
  void RefreshGuideHand();

  static void DescribeFields(engine::FieldTable<Red2SignPlane>& f) {
    f.Field("mainBtn", &Red2SignPlane::mainBtn)
        .Field("allParent", &Red2SignPlane::allParent)
        .Field("guideHand", &Red2SignPlane::guideHand);
  }

 private:
  void OnGuide(const GuideType& type);
};

}  // namespace quvi::cashRedPacket
