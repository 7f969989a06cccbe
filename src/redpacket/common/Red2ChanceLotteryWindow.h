#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/events/IRelease.h"
#include "framework/ui/WindowBase.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"
#include "platform/ui/Image.h"
#include "redpacket/core/CGCashDraw.h"
#include "redpacket/core/CGRed4TurnTable.h"

namespace quvi::cashRedPacket {

class CountData;
class GCNewLogin;
class Red2ChanceLotteryItem;
class Red2ChanceLotteryWindowCtrl;

// The cell wheel: a highlight runs three laps around a ring of cells plus the
// way to the server's cell in 5 s (smootherstep), then the result dialog tells
// the prize. Mode 1 is the cash draw of the withdrawal window, mode 2 strategy
// D's turntable of the ten-day sign-in.
class Red2ChanceLotteryWindow : public framework::WindowBase {
 public:
  static constexpr float maxRoateTime = 5.0f;
  static constexpr int kLaps = 3;
  static constexpr float kLampInterval = 0.75f;

  void OnLoadSuccess() override;
  void RefreshData() override;
  void OnCreate() override;
  void OnClose() override;

  void OnStart();
  void TryClose();
  void ReceiveCashDraw(const GCCashDraw& reply);
  void ReceiveTurnTable(const GCRed4TurnTable& reply);
  void RunStep(float dt);
  void OnCountTick(CountData* countData);

  // The cell the highlight stands on for a position; -1 without cells.
  static int CellAt(float position, int cells);
  // The result dialog's text and button of a reply (and, for mode 1, the
  // red packets still needed for the next withdrawal chance).
  struct Result {
    std::string text, button;
    bool tenSignCash = false;  // the button withdraws the ten-day sign-in tier
  };
  static Result CashDrawResult(const GCCashDraw& reply, int needPassForExchangeCash);
  static Result TurnTableResult(const GCRed4TurnTable& reply);
  static std::string CashLotteryTips(const std::string& remaining);

  int type = 0;
  bool isStart = false;
  bool isRequest = false;
  std::vector<Red2ChanceLotteryItem*> items;
  std::vector<engine::Ref<engine::Image>> lights;
  float rotateTimer = 0;
  int endId = 0, startId = 0, lastResult = 0;
  float currId = 0;
  std::optional<GCCashDraw> gcCashDraw;
  std::optional<GCRed4TurnTable> gcRed4TurnTable;
  bool lightState = false;
  Red2ChanceLotteryWindowCtrl* ctrl = nullptr;

 private:
  void ShowHighlight();
  void BeginRun(int areaId);
  void ResultStep();
  engine::Routine LampRoutine();
  // The account work and the dialog of a reply, with or without the window.
  static void Pay(const std::optional<GCCashDraw>& cash, const std::optional<GCRed4TurnTable>& turn);
  std::unique_ptr<framework::IRelease> countSub_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool paid_ = false;
};

}  // namespace quvi::cashRedPacket
