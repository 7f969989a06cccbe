/*
 * Holds the controls and sprite names of the reward popup and lists them by name in a field table.
 * One layout serves three looks: a single reward, cash with welfare points, and the level-passed
 * picture. The window switches between them by showing and hiding these objects.
 */
#pragma once
#include <string>

#include "framework/ui/UICtrlBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace quvi::cashRedPacket {

class Red2GetCashRewardWindowCtrl : public framework::UICtrlBase {
 public:
  engine::Ref<engine::Text> getRewardTipsText;
  // Closes GamePass rewards; the other types use imageCloseBtn. Both are hidden until the
  // countdown ends.
  engine::Ref<engine::Button> textCloseBtn;
  engine::Ref<engine::Button> adRewardBtn;
  engine::Ref<engine::RectTransform> adRect;
  // Pulses in size while the popup is open, and is hidden in pass mode.
  engine::Ref<engine::RectTransform> multiBg;
  engine::Ref<engine::Button> imageCloseBtn;
  engine::Ref<engine::Text> imageCloseCount;
  // Used for every bonus type other than 1, which takes goldIcon.
  std::string redPacketIcon = "packet";
  std::string goldIcon = "coin";
  engine::Ref<engine::GameObject> oneRewardObj;
  engine::Ref<engine::Text> rewardNum;
  engine::Ref<engine::Image> rewardIcon;
  engine::Ref<engine::GameObject> passGameImg;
  engine::Ref<engine::Text> adBtnText;
  // Shown instead of oneRewardObj when the reward has welfare points; the two are not shown
  // together.
  engine::Ref<engine::GameObject> twoRewardListObj;
  engine::Ref<engine::GameObject> redRewardObj;
  engine::Ref<engine::Text> redRewardNum;
  engine::Ref<engine::GameObject> fuLiRewardObj;
  engine::Ref<engine::Text> fuLiRewardNum;
  engine::Ref<engine::GameObject> guideHand;

  static void DescribeFields(engine::FieldTable<Red2GetCashRewardWindowCtrl>& f) {
    using C = Red2GetCashRewardWindowCtrl;
    DescribeBaseFields(f);
    f.Field("getRewardTipsText", &C::getRewardTipsText)
        .Field("textCloseBtn", &C::textCloseBtn)
        .Field("adRewardBtn", &C::adRewardBtn)
        .Field("adRect", &C::adRect)
        .Field("multiBg", &C::multiBg)
        .Field("imageCloseBtn", &C::imageCloseBtn)
        .Field("imageCloseCount", &C::imageCloseCount)
        .Field("redPacketIcon", &C::redPacketIcon)
        .Field("goldIcon", &C::goldIcon)
        .Field("oneRewardObj", &C::oneRewardObj)
        .Field("rewardNum", &C::rewardNum)
        .Field("rewardIcon", &C::rewardIcon)
        .Field("passGameImg", &C::passGameImg)
        .Field("adBtnText", &C::adBtnText)
        .Field("twoRewardListObj", &C::twoRewardListObj)
        .Field("redRewardObj", &C::redRewardObj)
        .Field("redRewardNum", &C::redRewardNum)
        .Field("fuLiRewardObj", &C::fuLiRewardObj)
        .Field("fuLiRewardNum", &C::fuLiRewardNum)
        .Field("guideHand", &C::guideHand);
  }
};

}  // namespace quvi::cashRedPacket
