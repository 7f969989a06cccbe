/*
 * Decides whether an entry icon shows, and wires its button. The decision runs once at creation
 * and again at each login-data event, starting from scratch each time. It waits for hub, login and
 * tables, then applies the forced-close list, the money limit and isOpen in that order.
 */
#include "redpacket/core/RedPacketModel.h"

#include <algorithm>
#include <cmath>
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "redpacket/core/CGBase.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/RedPacketWidgetEnv.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(RedPacketModel);

void RedPacketModel::DescribeFields(engine::FieldTable<RedPacketModel>& f) {
  f.Field("mainBtn", &RedPacketModel::mainBtn);
}

void RedPacketModel::OnCreatedAction() {
  if (mainBtn) mainBtn->gameObject()->SetActive(false);
  RefreshOpenState();
  RedPacketWidgetEnv::Instance().loginDataEvent().AddEventHandler({this, &RedPacketModel::RefreshOpenState});
}

void RedPacketModel::DestroyAction() {
  // Must name the same object and method as the handler added in OnCreatedAction, or the event
  // would keep calling a destroyed icon.
  RedPacketWidgetEnv::Instance().loginDataEvent().RemoveEventHandler({this, &RedPacketModel::RefreshOpenState});
}

void RedPacketModel::RefreshOpenState() {
  // Cleared before each decision, since this method runs repeatedly and a second listener would
  // make one click count twice.
  if (mainBtn) mainBtn->onClick.RemoveAllListeners();
  const RedPacketWidgetEnv& env = RedPacketWidgetEnv::Instance();
  // Too early to decide: the icon is neither opened nor closed, and a later event tries again.
  if (!env.hubExists() || !env.isLoginSuccess() || !env.tablesArrived()) return;
  if (!IsForceClose()) {
    if (isCloseByPlayerMoney() && CheckCloseByPlayerMoney()) return;
    if (isOpen()) {
      isLoginSuccess = true;
      // An icon closed by an earlier decision comes back.
      if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
      if (mainBtn) mainBtn->onClick.AddListener([self = engine::Ref<RedPacketModel>(this)] {
        if (auto* s = self.get()) s->MainBtnClickAction();
      });
      RefreshMainBtnState();
      return;
    }
  }
  CloseModel();
}

void RedPacketModel::RefreshMainBtnState() {
  if (isLoginSuccess && mainBtn) mainBtn->gameObject()->SetActive(true);
}

void RedPacketModel::MainBtnClickAction() {
  RedPacketWidgetEnv::Instance().trackEvent(FullClassName() + "MainBtnClick");
}

void RedPacketModel::CloseModel() { gameObject()->SetActive(false); }

bool RedPacketModel::IsForceClose() const {
  // Without a login reply each icon counts as force-closed.
  if (!GCNewLogin::Current()) return true;
  std::vector<std::string> closed = RedPacketWidgetEnv::Instance().forceCloseModel();
  return std::find(closed.begin(), closed.end(), gameObject()->name()) != closed.end();
}

bool RedPacketModel::CheckCloseByPlayerMoney() {
  // In whole fen, so a total of 2.60 meets a limit of 2.6.
  auto fen = [](double yuan) { return std::llround(yuan * 100.0); };
  // Reaching the limit exactly already closes the icon: 260 fen against 260.
  if (fen(CGBase::GetPlayerTotalMoney()) >= fen(RedPacketWidgetEnv::Instance().taskOpenCashLimit())) {
    CloseModel();
    return true;
  }
  return false;
}

std::string RedPacketModel::FullClassName() const {
  std::string name = typeName();
  // Each pass replaces one "::" with ".", so the loop ends when none is left.
  for (size_t at; (at = name.find("::")) != std::string::npos;) name.replace(at, 2, ".");
  return name;
}

}  // namespace quvi::cashRedPacket
