#pragma once
#include <string>
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Button;
template <class T>
class FieldTable;
}

namespace quvi::cashRedPacket {

// Base of the main-screen entry icons: hidden until the player is logged in
// and the server tables have arrived, then open or closed by the icon's own
// condition, the configuration's forced-close list and the money limit. Every
// login-data event decides again.
class RedPacketModel : public engine::Component {
 public:
  RedPacketModel() { wantsUpdate_ = false; }

  engine::Ref<engine::Button> mainBtn;
  bool isLoginSuccess = false;

  virtual bool isCloseByPlayerMoney() const { return false; }
  virtual bool isOpen() const { return false; }
  virtual void RefreshOpenState();
  virtual void RefreshMainBtnState();
  virtual void MainBtnClickAction();
  virtual void CloseModel();
  virtual void OnCreatedAction();
  virtual void DestroyAction();

  bool IsForceClose() const;
  // Closes the icon when the player's total money has reached the limit.
  bool CheckCloseByPlayerMoney();
  // "quvi.cashRedPacket.Red6WheelIcon" for that class.
  std::string FullClassName() const;

  void Awake() override { OnCreatedAction(); }
  void OnDestroy() override { DestroyAction(); }
  static void DescribeFields(engine::FieldTable<RedPacketModel>& f);
};

}  // namespace quvi::cashRedPacket
