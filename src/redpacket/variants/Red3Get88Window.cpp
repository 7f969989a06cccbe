/*
 * Supplies the 88 wheel's own data and texts to the shared Red3DrawWheel flow through its
 * overrides. Draw counts and the money won are read afresh from the current GCNewLogin on each
 * call, and the prize rows come from the init tables. With no account logged in, the counts and
 * the money read as 0. OnLoadSuccess must find the controls before the refresh methods can show
 * anything, as these do nothing without ctrl.
 */
#include "redpacket/variants/Red3Get88Window.h"

#include "framework/ui/WindowRegistry.h"
#include "redpacket/core/GCInitModel.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/RedPacketUtils.h"
#include "redpacket/variants/Red388IconPlane.h"
#include "redpacket/variants/Red3Get88WindowCtrl.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(Red3Get88Window);

namespace {
const engine::Color kCountColour{0, 127.0f / 255, 151.0f / 255, 1};
const engine::Color kGrey{0.6f, 0.6f, 0.6f, 1};
}  // namespace

std::string Red3Get88Window::GoalText(double money) {
  return "累计现金：" + RedPacketUtils::GetMoneySHow(money) + "元/88元";
}

void Red3Get88Window::OnLoadSuccess() {
  // The base class loads first; a missing control component then ends the setup before a listener
  // is added.
  Red3DrawWheel::OnLoadSuccess();
  ctrl = Ctrl<Red3Get88WindowCtrl>();
  if (!ctrl) return;
  if (ctrl->cashBtn) ctrl->cashBtn->onClick.AddListener([this] { OnCashBtn(); });
  if (ctrl->goGetCountBtn) ctrl->goGetCountBtn->onClick.AddListener([this] { OnGoGetCount(); });
}

// The hub keeps ownership of the count data; callers get a plain pointer, null while there is no
// hub.
CountData* Red3Get88Window::HubCount() const {
  GlobalRedPacketManager* hub = GlobalRedPacketManager::Instance();
  return hub ? hub->red388CountData.get() : nullptr;
}

bool Red3Get88Window::IsUseOver() const { return Red388IconPlane::isUseOver(); }

int Red3Get88Window::SurplusCount() const {
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  return account ? account->singleASurplusCount : 0;
}

int Red3Get88Window::TotalUseCount() const {
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  return account ? account->totalUseSingleACount : 0;
}

// The pointers refer to rows inside the init table, so they hold only while that table stays
// unchanged. No table gives an empty list.
std::vector<const SingleDraw88Template*> Red3Get88Window::Rows() const {
  std::vector<const SingleDraw88Template*> rows;
  const auto& table = GCInitModel::gcInitModel().singleADraw;
  if (table)
    for (const auto& row : *table) rows.push_back(&row);
  return rows;
}

void Red3Get88Window::RefreshGoal() {
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  if (ctrl && ctrl->balanceText) ctrl->balanceText->SetText(GoalText(account ? account->singleACurrentMoney : 0));
}

void Red3Get88Window::OnCashBtn() {
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  // At 88 yuan or more the button has nothing further to do.
  if (!account || account->singleACurrentMoney < kGoal) RedPacketGlobalConfig::ShowTips("累计88元现金可直接提现至微信");
}

// A tap during a request or a running draw is dropped before the tracking and the guide event, so
// neither goes out for a wheel that stays open.
void Red3Get88Window::OnGoGetCount() {
  if (isRequest || isStart) return;
  if (auto* hub = GlobalRedPacketManager::Instance()) hub->DataTracking("Red3Get88GoGetCountBtnClick");
  GlobalRedPacketManager::guideEvent().BroadCastEvent(GuideType::Red3CountDown);
  TryClose();
}

// Works in layers: default colours first, then the first-draw or ten-draw texts, then the used-up
// look on top.
void Red3Get88Window::RefreshRemainCount() {
  if (!ctrl) return;
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  const int surplus = account ? account->singleASurplusCount : 0;
  auto colour = [](const engine::Ref<engine::Text>& text, const engine::Color& c) {
    if (text) text->SetColor(c);
  };
  // Colours are put back on each refresh, since an earlier used-up state may have left the texts
  // white and the button grey.
  colour(ctrl->lotteryCountTipsText, kCountColour);
  colour(ctrl->lotteryCountText, kCountColour);
  engine::Image* startImage = ctrl->startBtn ? ctrl->startBtn->gameObject()->GetComponent<engine::Image>() : nullptr;
  if (startImage) startImage->SetColor(engine::Color::White());
  auto hand = [this](bool on) {
    if (ctrl->red3GuideHand) ctrl->red3GuideHand->SetActive(on);
  };
  auto setText = [](const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
  };
  // An account that has never drawn is offered one draw as 1/1 whatever its surplus; the early
  // return also skips the used-up check.
  if (TotalUseCount() == 0) {
    setText(ctrl->lotteryCountTipsText, "立即抽奖");
    setText(ctrl->lotteryCountText, "抽奖次数：1/1");
    hand(true);
    return;
  }
  setText(ctrl->lotteryCountTipsText, "十连抽");
  setText(ctrl->lotteryCountText, "抽奖次数：" + std::to_string(surplus) + "/10");
  // The hand needs a full ten: a surplus of 9 shows 9/10 without it, 10 shows 10/10 with it.
  hand(surplus > 9);
  // Comes last because it overrides the count text, the colours and a hand that a surplus of 10
  // has just switched on.
  if (IsUseOver()) {
    const GCInitModel& tables = GCInitModel::gcInitModel();
    const int max = tables.constants ? tables.constants->maxSingle88DrawCount : 0;
    setText(ctrl->lotteryCountText, "每日最高抽奖" + std::to_string(max) + "次");
    if (startImage) startImage->SetColor(kGrey);
    hand(false);
    colour(ctrl->lotteryCountTipsText, engine::Color::White());
    colour(ctrl->lotteryCountText, engine::Color::White());
  }
}

}  // namespace quvi::cashRedPacket
