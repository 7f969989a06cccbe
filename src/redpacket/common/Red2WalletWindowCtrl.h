/*
 * Holds references to the wallet window's texts, buttons, images and rects, and lists them by name
 * in DescribeFields, without further behaviour of its own.
 */
#pragma once
#include "framework/ui/UICtrlBase.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace quvi::cashRedPacket {

class Red2WalletWindowCtrl : public framework::UICtrlBase {
 public:
  engine::Ref<engine::Text> balanceText;
  engine::Ref<engine::Button> cashBtn;
  engine::Ref<engine::Text> clockTips;
  engine::Ref<engine::Text> clockProgressTips;
  engine::Ref<engine::RectTransform> goalList;
  engine::Ref<engine::Button> backBtn;
  engine::Ref<engine::Image> clockTipsProgressValue;
  engine::Ref<engine::ScrollRect> listScrollRect;
  engine::Ref<engine::RectTransform> adRect;

  static void DescribeFields(engine::FieldTable<Red2WalletWindowCtrl>& f) {
    // The base class's fields go into the table ahead of this class's own.
    DescribeBaseFields(f);
    // The strings repeat the member names, so renaming or adding a member means editing this chain
    // too; a member left out is not described to the table.
    f.Field("balanceText", &Red2WalletWindowCtrl::balanceText)
        .Field("cashBtn", &Red2WalletWindowCtrl::cashBtn)
        .Field("clockTips", &Red2WalletWindowCtrl::clockTips)
        .Field("clockProgressTips", &Red2WalletWindowCtrl::clockProgressTips)
        .Field("goalList", &Red2WalletWindowCtrl::goalList)
        .Field("backBtn", &Red2WalletWindowCtrl::backBtn)
        .Field("clockTipsProgressValue", &Red2WalletWindowCtrl::clockTipsProgressValue)
        .Field("listScrollRect", &Red2WalletWindowCtrl::listScrollRect)
        .Field("adRect", &Red2WalletWindowCtrl::adRect);
  }
};

}  // namespace quvi::cashRedPacket
