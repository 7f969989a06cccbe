/*
 * Holds the references that Red2SignWindow reads and writes, with no behaviour of its own.
 * DescribeFields lists each one under its member name.
 */
#pragma once
#include "framework/ui/UICtrlBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace quvi::cashRedPacket {

// Controls of the seven-day sign-in window.
class Red2SignWindowCtrl : public framework::UICtrlBase {
 public:
  // Red2SignListItem children found here become the day cells, starting at day 1.
  engine::Ref<engine::RectTransform> signListParent;
  // Hidden on load, shown by a sign reply and hidden again by signSuccessCloseBtn.
  engine::Ref<engine::GameObject> signSuccessPlane;
  engine::Ref<engine::Button> signSuccessCloseBtn;
  engine::Ref<engine::Button> backBtn;
  // Hidden once the reward has been doubled.
  engine::Ref<engine::Button> doubleSignBtn;
  engine::Ref<engine::Text> signProgressTips;
  engine::Ref<engine::Text> signSuccessTips;
  // Red2SignTipItem children found here become the tip cells.
  engine::Ref<engine::RectTransform> signTipListParent;
  engine::Ref<engine::Text> signSevenTips;
  engine::Ref<engine::Text> signRewardText;
  // Swings between its own scale and 1.2 for as long as the tween runs.
  engine::Ref<engine::RectTransform> multiBg;
  // Passed to Red2NativeAdSlot as the place for the ad.
  engine::Ref<engine::RectTransform> adRect;

  static void DescribeFields(engine::FieldTable<Red2SignWindowCtrl>& f) {
    using C = Red2SignWindowCtrl;
    DescribeBaseFields(f);
    f.Field("signListParent", &C::signListParent)
        .Field("signSuccessPlane", &C::signSuccessPlane)
        .Field("signSuccessCloseBtn", &C::signSuccessCloseBtn)
        .Field("backBtn", &C::backBtn)
        .Field("doubleSignBtn", &C::doubleSignBtn)
        .Field("signProgressTips", &C::signProgressTips)
        .Field("signSuccessTips", &C::signSuccessTips)
        .Field("signTipListParent", &C::signTipListParent)
        .Field("signSevenTips", &C::signSevenTips)
        .Field("signRewardText", &C::signRewardText)
        .Field("multiBg", &C::multiBg)
        .Field("adRect", &C::adRect);
  }
};

}  // namespace quvi::cashRedPacket
