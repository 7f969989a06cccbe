#pragma once
#include <string>

#include "framework/ui/UICtrlBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace quvi::cashRedPacket {

// Controls of the cell wheel: the ring of cells, the lamps and their
// sprites, the start and back buttons and the countdown tips.
class Red2ChanceLotteryWindowCtrl : public framework::UICtrlBase {
 public:
  engine::Ref<engine::Button> backBtn;
  engine::Ref<engine::Button> startBtn;
  engine::Ref<engine::Text> tipsText;
  std::string haveLight;
  std::string noLight;
  engine::Ref<engine::GameObject> lightList;
  engine::Ref<engine::GameObject> lotteryList;

  static void DescribeFields(engine::FieldTable<Red2ChanceLotteryWindowCtrl>& f) {
    DescribeBaseFields(f);
    f.Field("backBtn", &Red2ChanceLotteryWindowCtrl::backBtn)
        .Field("startBtn", &Red2ChanceLotteryWindowCtrl::startBtn)
        .Field("tipsText", &Red2ChanceLotteryWindowCtrl::tipsText)
        .Field("haveLight", &Red2ChanceLotteryWindowCtrl::haveLight)
        .Field("noLight", &Red2ChanceLotteryWindowCtrl::noLight)
        .Field("lightList", &Red2ChanceLotteryWindowCtrl::lightList)
        .Field("lotteryList", &Red2ChanceLotteryWindowCtrl::lotteryList);
  }
};

}  // namespace quvi::cashRedPacket
