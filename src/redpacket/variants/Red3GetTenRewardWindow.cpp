/*
 * Shows the prizes of a draw reply tile by tile and passes its props to the game listener.
 * OnLoadSuccess copies the reply and collects the hidden tiles; OnCreate needs both, as it starts
 * the Reveal coroutine and hands over the props. The props do not wait for the reveal, so an early
 * confirm loses none. OnClose stops the coroutine before it calls closeAction.
 */
#include "redpacket/variants/Red3GetTenRewardWindow.h"

#include <algorithm>

#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowRegistry.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "redpacket/common/RedPacketWindowParam.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/RedPacketRedMoveManager.h"
#include "redpacket/core/Reward3Get100RewardItem.h"
#include "redpacket/variants/Red3GetTenRewardWindowCtrl.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(Red3GetTenRewardWindow);

namespace {
// Bonus types above this base are props: 103 gives prop 3, while 100 itself is not a prop.
constexpr int kPropBonusBase = 100;
constexpr int kRedPacketBonus = 1;

template <class Row>
void AddProps(const std::optional<std::vector<Row>>& rows, std::vector<std::pair<int, int>>& props) {
  // An absent list adds nothing, so callers can pass both lists unchecked.
  if (!rows) return;
  for (const Row& row : *rows)
    if (row.bonusType > kPropBonusBase) props.emplace_back(row.bonusType - kPropBonusBase, int(row.bonusNum));
}

template <class Row>
bool HasRedPacket(const std::optional<std::vector<Row>>& rows) {
  return rows && std::any_of(rows->begin(), rows->end(), [](const Row& r) { return r.bonusType == kRedPacketBonus; });
}
}  // namespace

std::vector<std::pair<int, int>> Red3GetTenRewardWindow::Props(const GCRed3Lottery& reply) {
  std::vector<std::pair<int, int>> props;
  AddProps(reply.ResultAList(), props);
  AddProps(reply.ResultBList(), props);
  return props;
}

// The cut keeps Reveal's index inside the tiles and each present list: 10 tiles with an A list of
// 1 give 1 step, and an empty list gives 0.
int Red3GetTenRewardWindow::StepCount(const GCRed3Lottery& reply, int tiles) {
  int steps = tiles;
  if (auto a = reply.ResultAList()) steps = std::min(steps, int(a->size()));
  if (auto b = reply.ResultBList()) steps = std::min(steps, int(b->size()));
  return std::max(steps, 0);
}

void Red3GetTenRewardWindow::OnLoadSuccess() {
  WindowBase::OnLoadSuccess();
  if (auto* p = WindowParamAs<Red3GetTenRewardParams>(*this))
    params = *p;
  else
    engine::Debug::LogWarning("[RedPacket] draw results opened without a reply; showing none");
  ctrl = Ctrl<Red3GetTenRewardWindowCtrl>();
  if (!ctrl) return;
  if (ctrl->confirmBtn) ctrl->confirmBtn->onClick.AddListener([this] { OnConfirm(); });
  // The argument true includes inactive children, so tiles already switched off in the layout are
  // found too.
  if (ctrl->rewardList) _rewardItems = ctrl->rewardList->GetComponentsInChildren<Reward3Get100RewardItem>(true);
  for (Reward3Get100RewardItem* item : _rewardItems) item->gameObject()->SetActive(false);
}

void Red3GetTenRewardWindow::OnCreate() {
  if (ctrl) ctrl->StartCoroutine(Reveal());
  RedPacketListener* listener = RedPacketGlobalConfig::GetRedPacketListener();
  // Without a listener the props are logged and not kept for later.
  for (const auto& [prop, count] : Props(params.gcRed3Lottery)) {
    if (listener)
      listener->AddProps(prop, count);
    else
      engine::Debug::LogWarning("[RedPacket] no game listener for the prop " + std::to_string(prop));
  }
}

engine::Routine Red3GetTenRewardWindow::Reveal() {
  isHaveRedPacket = false;
  // Both lists are held in the coroutine's own locals, so they last across the waits.
  const auto a = params.gcRed3Lottery.ResultAList();
  const auto b = params.gcRed3Lottery.ResultBList();
  const int steps = StepCount(params.gcRed3Lottery, int(_rewardItems.size()));
  for (int i = 0; i < steps; ++i) {
    // The wait comes before each tile, the first included: ten tiles take about 1.5 s in all.
    co_await engine::WaitForSeconds(showRewardInterval);
    Reward3Get100RewardItem* item = _rewardItems[size_t(i)];
    item->gameObject()->SetActive(true);
    if (a) {
      item->Init((*a)[size_t(i)]);
      if ((*a)[size_t(i)].bonusType == kRedPacketBonus) isHaveRedPacket = true;
    }
    // With both lists present the same tile is set up twice, and the B row has the last word.
    if (b) {
      item->Init((*b)[size_t(i)]);
      if ((*b)[size_t(i)].bonusType == kRedPacketBonus) isHaveRedPacket = true;
    }
    startNum = i + 1;
  }
  // Applied after the loop, so a single prize first appears at normal size and then doubles.
  if (ctrl && ctrl->rewardList) ctrl->rewardList->transform()->SetLocalScale(steps == 1 ? 2.0f : 1.0f);
  revealed = true;
}

void Red3GetTenRewardWindow::OnConfirm() {
  // A confirm before every tile showed still lands the coins of a cash prize.
  const bool cash = isHaveRedPacket || HasRedPacket(params.gcRed3Lottery.ResultAList()) ||
                    HasRedPacket(params.gcRed3Lottery.ResultBList());
  // The cash check above is made before this call, while the reply is sure to be there.
  framework::GameUIManager::GetInstance()->CloseUI(className());
  if (cash) RedPacketRedMoveManager::Instance()->AddMoney(nullptr, false);
}

void Red3GetTenRewardWindow::OnClose() {
  // Otherwise Reveal could go on switching tiles on after the close.
  if (ctrl) ctrl->StopAllCoroutines();
  if (params.closeAction) params.closeAction();
  WindowBase::OnClose();
}

}  // namespace quvi::cashRedPacket
