/*
 * Holds the texts, the icon and the two sprite names of the bonus notice. The window picks
 * goldSprite for bonus type 1 and redSprite otherwise, also when it was opened without parameters.
 */
#pragma once
#include <string>

#include "framework/ui/UICtrlBase.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace quvi::cashRedPacket {

class Red2GetADRewardWindowCtrl : public framework::UICtrlBase {
 public:
  engine::Ref<engine::Text> desc;
  engine::Ref<engine::Text> tips;
  engine::Ref<engine::Image> rewardIcon;
  std::string redSprite = "packet";
  std::string goldSprite = "coin";

  static void DescribeFields(engine::FieldTable<Red2GetADRewardWindowCtrl>& f) {
    using C = Red2GetADRewardWindowCtrl;
    DescribeBaseFields(f);
    f.Field("desc", &C::desc).Field("tips", &C::tips).Field("rewardIcon", &C::rewardIcon)
        .Field("redSprite", &C::redSprite).Field("goldSprite", &C::goldSprite);
  }
};

}  // namespace quvi::cashRedPacket
