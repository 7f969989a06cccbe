#include "redpacket/core/RedPacketGameBridge.h"

#include "game/GameConfig.h"
#include "game/GameServices.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketEnvironment.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/TableRedpacketListener.h"

namespace quvi::cashRedPacket {

RedPacketGameBridge::RedPacketGameBridge(std::function<int()> triggerRedNeedCount)
    : triggerRedNeedCount_(std::move(triggerRedNeedCount)) {}

RedPacketGameBridge::~RedPacketGameBridge() {
  for (auto& handle : loginHandlers_)
    if (handle) handle->Release();
}

bool RedPacketGameBridge::isOpenRedEnvelope() const {
  GlobalRedPacketManager* hub = GlobalRedPacketManager::Instance();
  return hub && hub->isInit && RedPacketGlobalConfig::isOpenSDK();
}

int RedPacketGameBridge::triggerRedNeedCount() const {
  return triggerRedNeedCount_ ? triggerRedNeedCount_() : game::GameServices::Current().liveConfig().triggerRedNeedCount;
}

void RedPacketGameBridge::SendGamePass(int count, int playerLevel) {
  if (GlobalRedPacketManager* hub = GlobalRedPacketManager::Instance()) hub->SendGamePass(count, playerLevel, nullptr);
}

void RedPacketGameBridge::CreateHub() {
  if (!GlobalRedPacketManager::Instance()) GlobalRedPacketManager::Init();
}

bool RedPacketGameBridge::StartCore(const game::GameConfig&) {
  if (listener_ || RedPacketGlobalConfig::isInit()) return listener_ != nullptr;
  // The listener reads the live configuration, which is the one just delivered; an
  // object the record cannot be read from leaves red packets off for now.
  auto listener = std::make_shared<TableRedpacketListener>();
  if (!listener->GetRedPacketConfig().isOpenRedEnvelope) return false;
  if (!RedPacketEnvironment::LoadKeys(engine::Paths::DataDir()))
    engine::Debug::LogError("[RedPacket] keys missing; red-packet requests will be refused");
  listener_ = std::move(listener);
  RedPacketGlobalConfig::InitConfig(listener_);
  CreateHub();
  GlobalRedPacketManager::Instance()->Show();
  return true;
}

bool RedPacketGameBridge::NeedWeChatLogin() const {
  GlobalRedPacketManager* hub = GlobalRedPacketManager::Instance();
  // A hub that was never started has no listener and needs no login.
  return hub && hub->redPacketListener && hub->NeedWeChatLogin();
}

bool RedPacketGameBridge::ForceWeChatLogin(std::function<void()> onFail) {
  GlobalRedPacketManager* hub = GlobalRedPacketManager::Instance();
  if (!hub || !hub->redPacketListener) return false;
  return hub->ForceWeChatLogin(std::move(onFail));
}

void RedPacketGameBridge::OnLoginData(std::function<void()> handler) {
  if (!handler) return;
  loginHandlers_.push_back(GlobalRedPacketManager::LoginDataEvent().Subscribe(std::move(handler)));
}

}  // namespace quvi::cashRedPacket
