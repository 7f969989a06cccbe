/*
 * Draws a prize from the server and plays it as a highlight running around the cells. OnStart
 * sends the request for the current mode; the matching Receive method stores the reply and calls
 * BeginRun, which sets the start and end positions. The controller's update then drives RunStep
 * until the time is up, and ResultStep pays and closes. Pay is static and works from the replies
 * alone, so a prize is also booked when the window closes during the request. isRequest covers the
 * wait for the server, isStart the run, and paid_ keeps a run from paying twice.
 */
#include "redpacket/common/Red2ChanceLotteryWindow.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "redpacket/common/Red2ChanceLotteryItem.h"
#include "redpacket/common/Red2ChanceLotteryParams.h"
#include "redpacket/common/Red2ChanceLotteryWindowCtrl.h"
#include "redpacket/common/Red2LotteryPlane.h"
#include "redpacket/common/Red2LotteryWindow.h"
#include "redpacket/common/Red2OtherRewardWindowParameterBase.h"
#include "redpacket/common/Red2TextFormat.h"
#include "redpacket/common/RedPacketWindowParam.h"
#include "redpacket/core/CGWechatCash.h"
#include "redpacket/core/CountData.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/RedPacketWindows.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(Red2ChanceLotteryWindow);

namespace {
constexpr int kTimeoutMs = 5000;

void Track(const std::string& name) {
  if (auto* hub = GlobalRedPacketManager::Instance()) hub->DataTracking(name);
}

std::string General(double value) {
  // Shortest form that reads back as the same number ("5", "0.5", "1.25").
  char text[64];
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    if (std::strtod(text, nullptr) == value) break;
  }
  return text;
}

// Gives the window to a reply callback, or null once it is closed or destroyed. hold belongs to
// the caller and keeps the window in existence while the returned pointer is used, even if
// handling the reply closes it.
Red2ChanceLotteryWindow* Live(const std::weak_ptr<bool>& alive, const std::weak_ptr<framework::WindowBase>& self,
                              std::shared_ptr<framework::WindowBase>& hold) {
  auto flag = alive.lock();
  hold = self.lock();
  return flag && *flag && hold ? static_cast<Red2ChanceLotteryWindow*>(hold.get()) : nullptr;
}
}  // namespace

int Red2ChanceLotteryWindow::CellAt(float position, int cells) {
  if (cells <= 0) return -1;
  const int whole = static_cast<int>(std::floor(position));
  // The remainder of a negative number is negative or zero in C++, hence the added cells and the
  // second remainder. With 8 cells, position 26.4 gives 26 % 8 = 2, and -0.5 gives floor -1, then
  // 7.
  return ((whole % cells) + cells) % cells;
}

std::string Red2ChanceLotteryWindow::CashLotteryTips(const std::string& remaining) {
  return "每次提现机会，均可随机抽取一次提现金额本次提现机会即将失效，剩余 " + remaining;
}

Red2ChanceLotteryWindow::Result Red2ChanceLotteryWindow::CashDrawResult(const GCCashDraw& reply,
                                                                        int needPassForExchangeCash) {
  // The closing tag is joined to the tip before Fill runs, while the opening tag stays outside;
  // the number of red packets still needed is the only argument.
  const std::string second = "\n<color=#A3590B>" +
                             Red2TextFormat::Fill(RedPacketGlobalConfig::CashChanceTips + "</color>",
                                                  {std::to_string(needPassForExchangeCash)});
  Result r;
  if (reply.bonusType == 1) {
    r.text = "<size=60><b>获得现金奖励" + Red2TextFormat::Money2(reply.bonusNum) + "元</b></size>" + second;
    r.button = RedPacketGlobalConfig::GetCashLotteryRewardBtnTips;
  } else {
    // A reply without chance data is shown as an amount of 0.
    const double count = reply.cashChanceData ? reply.cashChanceData->count : 0;
    r.text = "<size=60><b>获得" + Red2TextFormat::Money2(count) + "元的提现机会!</b></size>" + second;
    r.button = "去提现";
  }
  return r;
}

Red2ChanceLotteryWindow::Result Red2ChanceLotteryWindow::TurnTableResult(const GCRed4TurnTable& reply) {
  Result r;
  r.button = "确认";
  if (reply.bonusType == 1) {
    r.text = "<size=60><b>获得现金奖励" + Red2TextFormat::Money2(reply.bonusNum) + "元</b></size>";
    return r;
  }
  // The amount comes from the ten-day sign-in tier in the tables, not from the reply; without such
  // a tier the text shows 0.
  const NewCash1Template* tier = GCInitModel::gcInitModel().GetDTenSignCashTemplate();
  r.text = "<size=60><b>获得" + General(tier ? tier->cashAmount : 0) + "元的现金奖励!</b></size>";
  // Tells Pay to give the dialog's button the withdrawal request.
  r.tenSignCash = true;
  return r;
}

void Red2ChanceLotteryWindow::OnLoadSuccess() {
  WindowBase::OnLoadSuccess();
  ctrl = Ctrl<Red2ChanceLotteryWindowCtrl>();
  if (!ctrl) return;
  if (ctrl->backBtn) ctrl->backBtn->onClick.AddListener([this] { TryClose(); });
  if (ctrl->startBtn) ctrl->startBtn->onClick.AddListener([this] { OnStart(); });
  // The order of this vector matters: a cell's index selects its table row and is also what the
  // server's area number refers to.
  if (ctrl->lotteryList) items = ctrl->lotteryList->GetComponentsInChildren<Red2ChanceLotteryItem>(true);
  if (ctrl->lightList)
    for (engine::RectTransform* child : ctrl->lightList->transform()->children())
      if (auto* image = child->gameObject()->GetComponent<engine::Image>()) lights.emplace_back(image);
  ctrl->StartCoroutine(LampRoutine());
  // The controller holds the window only weakly, so its update action does not keep the window in
  // existence. RunStep returns at once when no run is active.
  std::weak_ptr<WindowBase> self = weak_from_this();
  ctrl->AddUpdateAction([self] {
    if (auto window = self.lock())
      static_cast<Red2ChanceLotteryWindow*>(window.get())->RunStep(engine::Time::deltaTime());
  });
}

// The loop works on local copies of the controller and the lamps, so it does not read the window's
// members between waits.
engine::Routine Red2ChanceLotteryWindow::LampRoutine() {
  // Runs on the controller, so it ends with the layout.
  Red2ChanceLotteryWindowCtrl* c = ctrl;
  std::vector<engine::Ref<engine::Image>> lamps = lights;
  bool state = false;
  while (true) {
    state = !state;
    Red2SetLamps(lamps, state, c->haveLight, c->noLight);
    co_await engine::WaitForSeconds(kLampInterval);
  }
}

void Red2ChanceLotteryWindow::RefreshData() { ShowHighlight(); }

void Red2ChanceLotteryWindow::OnCreate() {
  const auto* params = WindowParamAs<Red2ChanceLotteryParams>(*this);
  // Without parameters the type stays 0, which is neither mode: no cell is bound and OnStart
  // refuses to send.
  type = params ? params->type : 0;
  if (!params) engine::Debug::LogWarning("[RedPacket] cell wheel opened without its mode; cells left as laid out");
  engine::GameObject* tipsArea = ctrl && ctrl->tipsText ? ctrl->tipsText->gameObject()->parent() : nullptr;
  if (type == Red2ChanceLotteryParams::kCashDraw) {
    countSub_ = GlobalRedPacketManager::countEvent().Subscribe([this](CountData* c) { OnCountTick(c); });
    if (tipsArea) tipsArea->SetActive(true);
    GlobalRedPacketManager* hub = GlobalRedPacketManager::Instance();
    // Shows the remaining time the hub already has, so the text need not wait for the next tick.
    if (hub && hub->cashLotteryData) OnCountTick(hub->cashLotteryData.get());
  } else if (type == Red2ChanceLotteryParams::kTurnTable) {
    if (tipsArea) tipsArea->SetActive(false);
  }
  if (type == Red2ChanceLotteryParams::kCashDraw || type == Red2ChanceLotteryParams::kTurnTable)
    for (size_t i = 0; i < items.size(); ++i) items[i]->Init(int(i), type);
}

void Red2ChanceLotteryWindow::OnCountTick(CountData* countData) {
  // The count event is shared by several countdowns; just the cash lottery one belongs in this
  // text.
  if (!countData || countData->countType != CountType::CashLottery) return;
  if (ctrl && ctrl->tipsText) ctrl->tipsText->SetText(CashLotteryTips(countData->countStr));
}

void Red2ChanceLotteryWindow::ShowHighlight() {
  const int on = CellAt(currId, int(items.size()));
  for (size_t i = 0; i < items.size(); ++i) items[i]->SetIsChose(int(i) == on);
}

void Red2ChanceLotteryWindow::TryClose() {
  // Only a run blocks closing. During a request the window may close, and the reply callback then
  // pays without it.
  if (isStart) return;
  framework::GameUIManager::GetInstance()->CloseUI<Red2ChanceLotteryWindow>();
}

void Red2ChanceLotteryWindow::OnStart() {
  if (isRequest || isStart) return;
  if (type != Red2ChanceLotteryParams::kCashDraw && type != Red2ChanceLotteryParams::kTurnTable) return;
  Track("ChanceLotteryPlayBtnClick");
  // Set before sending, so a second click cannot start another draw. The reply or the error action
  // clears it, and after a successful reply isStart takes over the blocking.
  isRequest = true;
  std::weak_ptr<bool> alive = alive_;
  std::weak_ptr<WindowBase> self = weak_from_this();
  auto cleared = [alive, self] {
    std::shared_ptr<WindowBase> hold;
    if (auto* w = Live(alive, self, hold)) w->isRequest = false;  // a failure leaves the start button usable
  };
  if (type == Red2ChanceLotteryParams::kCashDraw) {
    auto request = std::make_shared<CGCashDraw>();
    request->OnReply<GCCashDraw>([alive, self](GCCashDraw& reply) {
      std::shared_ptr<WindowBase> hold;
      // The window may be gone by now. If so, only a successful reply is paid, directly and
      // without a run.
      if (auto* w = Live(alive, self, hold))
        w->ReceiveCashDraw(reply);
      else if (reply.result)
        Pay(reply, std::nullopt);  // closed while the draw was on its way: still paid and told
    });
    request->AddErrorAction(cleared);
    request->SendMessage(kTimeoutMs);
  } else {
    auto request = std::make_shared<CGRed4TurnTable>();
    request->OnReply<GCRed4TurnTable>([alive, self](GCRed4TurnTable& reply) {
      std::shared_ptr<WindowBase> hold;
      if (auto* w = Live(alive, self, hold))
        w->ReceiveTurnTable(reply);
      else if (reply.result)
        Pay(std::nullopt, reply);
    });
    request->AddErrorAction(cleared);
    request->SendMessage(kTimeoutMs);
  }
}

void Red2ChanceLotteryWindow::BeginRun(int areaId) {
  const int cells = int(items.size());
  // The highlight starts where the last run ended, or on cell 0 the first time.
  startId = lastResult;
  lastResult = areaId;
  if (cells > 0 && (areaId < 0 || areaId >= cells)) {
    engine::Debug::LogWarning("[RedPacket] cell wheel area " + std::to_string(areaId) + " outside its " +
                              std::to_string(cells) + " cells; kept inside");
    // Wraps the number into the ring, so area 9 of 8 cells becomes cell 1.
    lastResult = CellAt(float(areaId), cells);
  }
  // Whole laps do not change the cell the run ends on. With 8 cells, going from cell 5 to area 2
  // gives endId 2 + 24 = 26; the highlight travels 21 cells and stops on 26 % 8 = 2.
  endId = lastResult + kLaps * cells;
  rotateTimer = 0;
  paid_ = false;
  isStart = true;
  // RunStep finishes only when the timer is above the limit, so the extra second makes this one
  // call enough.
  if (cells == 0) RunStep(maxRoateTime + 1);  // nothing to run around: the result at once
}

void Red2ChanceLotteryWindow::ReceiveCashDraw(const GCCashDraw& reply) {
  gcCashDraw = reply;
  // Cleared before the result is checked, so a refused draw leaves the start button usable.
  isRequest = false;
  if (!reply.result) return;
  // The count is updated before the event below goes out, so listeners find the new value. The
  // money waits for Pay, so the balance does not give the prize away during the run.
  if (auto account = GCNewLogin::Current()) account->totalCashDrawCount = reply.totalCashDrawCount;
  BeginRun(reply.areaId);
  GlobalRedPacketManager::GamePassCountChangeEvent().BroadCastEvent();
}

void Red2ChanceLotteryWindow::ReceiveTurnTable(const GCRed4TurnTable& reply) {
  gcRed4TurnTable = reply;
  isRequest = false;
  if (!reply.result) return;
  if (auto account = GCNewLogin::Current()) account->canUseTenSignTurntable = reply.canUseTenSignTurntable;
  // An open sign-in window is refreshed after the turntable flag has changed, so it can show the
  // new state.
  if (RedPacketWindows::Current().IsOpen("Red4SignWindow")) RedPacketWindows::Current().RefreshAllData();
  BeginRun(reply.areaID);
}

void Red2ChanceLotteryWindow::RunStep(float dt) {
  if (!isStart) return;
  rotateTimer += dt;
  if (rotateTimer > maxRoateTime) {
    rotateTimer = maxRoateTime;
    // Must be false before ResultStep closes the window, otherwise OnClose would take the run for
    // an interrupted one.
    isStart = false;
    // Ends exactly on the target cell, however far the last frame overshot the 5 s.
    currId = float(endId);
    ShowHighlight();
    ResultStep();
    return;
  }
  const float t = rotateTimer / maxRoateTime;
  // Halfway, at 2.5 s, the smootherstep curve gives 0.5: a run from 5 to 26 stands at 15.5, which
  // is cell 7 of 8.
  currId = float(startId) + float(endId - startId) * Red2LotteryWindow::Smootherstep(t);
  ShowHighlight();
}

void Red2ChanceLotteryWindow::ResultStep() {
  if (paid_) return;
  paid_ = true;
  if (type == Red2ChanceLotteryParams::kCashDraw)
    Pay(gcCashDraw, std::nullopt);
  else
    Pay(std::nullopt, gcRed4TurnTable);
  framework::GameUIManager::GetInstance()->CloseUI<Red2ChanceLotteryWindow>();
}

// Books the one reply it is given and opens the result dialog. Without an account the dialog still
// opens, but no balance or chance is changed; with neither reply nothing happens.
void Red2ChanceLotteryWindow::Pay(const std::optional<GCCashDraw>& cash, const std::optional<GCRed4TurnTable>& turn) {
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  GlobalRedPacketManager* hub = GlobalRedPacketManager::Instance();
  Result result;
  if (cash) {
    // The text is made before the account is changed, so it uses the needed count as it stood when
    // the prize was paid.
    result = CashDrawResult(*cash, account ? account->needPassForExchangeCash : 0);
    if (account) {
      if (cash->bonusType == 1) {
        account->SetCurrentMoney(cash->currentMoney, true);
      } else {
        // Each of these account values is stored before the hub is asked to set up its matching
        // data.
        account->cashChanceData = cash->cashChanceData;
        if (hub) hub->InitCashChanceData();
      }
      account->surplusCashDrawTime = cash->surplusCashDrawTime;
      if (hub) hub->InitCashLotteryData();
    }
  } else if (turn) {
    result = TurnTableResult(*turn);
    if (account) account->SetCurrentMoney(turn->currentMoney, true);
  } else {
    return;
  }
  std::function<void()> action;
  // Captures nothing, so the button still works after the wheel window is gone. For other prizes
  // the action stays empty.
  if (result.tenSignCash) action = [] { CGWechatCash::SendGetDTenSignCash(); };
  RedPacketWindows::Current().Open("Red2OtherRewardWindow",
                                   Red2OtherRewardWindowParameterBase(result.text, result.button, action));
}

void Red2ChanceLotteryWindow::OnClose() {
  *alive_ = false;
  Track("ChanceLotteryClose");
  if (countSub_) countSub_->Release();
  countSub_.reset();
  // Closed from outside in the middle of a run: the prize is told now.
  if (isStart) {
    // Both flags are set before paying, so this prize cannot be paid a second time. The stored
    // reply is present here, since a run begins only after a reply was kept.
    isStart = false;
    if (!paid_) {
      paid_ = true;
      if (type == Red2ChanceLotteryParams::kCashDraw)
        Pay(gcCashDraw, std::nullopt);
      else
        Pay(std::nullopt, gcRed4TurnTable);
    }
  }
  WindowBase::OnClose();
}

}  // namespace quvi::cashRedPacket
