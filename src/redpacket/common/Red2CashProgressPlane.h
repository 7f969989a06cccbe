#pragma once
#include "framework/events/UIFEventAutoRelease.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace quvi::cashRedPacket {

// The head-up plane that tells how many red packets are still needed for the
// next withdrawal chance and opens the rules of the cash draw. Shown, once
// the hub has logged in, exactly for strategy B.
class Red2CashProgressPlane : public framework::UIFEventAutoRelease {
 public:
  engine::Ref<engine::Button> getCashBtn;
  engine::Ref<engine::Text> cashProgressDesc;
  engine::Ref<engine::RectTransform> cashProgressValue;
  engine::Ref<engine::RectTransform> progressBg;
  engine::Ref<engine::Text> tips;
  engine::Ref<engine::Button> lotteryExplainBtn;
  float progressBgWidth = 0;
  float progressBgHeight = 0;

  void Awake() override;
  void OnEnable() override;

  // Shows or hides the plane by the strategy once the hub is logged in.
  void CheckOpenState();
  // The bar's filled share for an account: (per chance − still needed) / per chance.
  static float Fraction(int needPassForExchangeCash, int exchangeTimeCashPassNum);

  static void DescribeFields(engine::FieldTable<Red2CashProgressPlane>& f) {
    f.Field("getCashBtn", &Red2CashProgressPlane::getCashBtn)
        .Field("cashProgressDesc", &Red2CashProgressPlane::cashProgressDesc)
        .Field("cashProgressValue", &Red2CashProgressPlane::cashProgressValue)
        .Field("progressBg", &Red2CashProgressPlane::progressBg)
        .Field("tips", &Red2CashProgressPlane::tips)
        .Field("lotteryExplainBtn", &Red2CashProgressPlane::lotteryExplainBtn);
  }

 private:
  void Refresh();
};

}  // namespace quvi::cashRedPacket
