#pragma once
#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace quvi::cashRedPacket {

class GCNewLogin;

// One day cell of the wallet's clock-in goal list.
class Red2WalletGoalItem : public engine::Component {
 public:
  engine::Ref<engine::Text> dayText;
  engine::Ref<engine::GameObject> redPoint;
  engine::Ref<engine::GameObject> haveFinishImg;
  engine::Ref<engine::GameObject> noFinishImg;
  engine::Ref<engine::Text> desc;
  engine::Ref<engine::Image> progressValue;
  int listData = 0;  // the row index
  bool isInPool = false;

  // What the cell of row `index` shows for an account.
  struct State {
    bool arrived = false;   // today's cell or an earlier one
    bool finished = false;  // clocked in on that day
    bool showProgress = false;
    float progress = 0;
    std::string dayText;
    bool dayTextRed = false;
    std::string desc;
  };
  static State Compute(int index, bool hadClock, int cumulateClock, int todayClockCount, int perClockNeedPass);

  // Shows row `index` for the account.
  void BlindUI(int index, const GCNewLogin& account);
  void Apply(const State& state);

  static void DescribeFields(engine::FieldTable<Red2WalletGoalItem>& f) {
    f.Field("dayText", &Red2WalletGoalItem::dayText)
        .Field("redPoint", &Red2WalletGoalItem::redPoint)
        .Field("haveFinishImg", &Red2WalletGoalItem::haveFinishImg)
        .Field("noFinishImg", &Red2WalletGoalItem::noFinishImg)
        .Field("desc", &Red2WalletGoalItem::desc)
        .Field("progressValue", &Red2WalletGoalItem::progressValue);
  }
};

}  // namespace quvi::cashRedPacket
