// Wires the red-packet hub into the app: the game reports its level passes
// through the hub's bridge, and the hub lives on "GameManagers" from the
// start. Red packets stay off (the game plays on its own) unless the setting
// "redpacket.serverUrl" names a server, which starts the core with the
// desktop listener.
#include <memory>

#include "app/DesktopRedPacketListener.h"
#include "game/GameServices.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Settings.h"
#include "redpacket/core/GameUIManagerWindows.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketEnvironment.h"
#include "redpacket/core/RedPacketGameBridge.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/RedPacketHubHooks.h"

namespace {

namespace rp = quvi::cashRedPacket;

const bool kDeclared = engine::Settings::Declare(
    "redpacket.serverUrl", "", "red-packet server addresses, comma-separated (desktop start of red packets)");

const int kHook = engine::FrameHooks::AddStartup(
    [] {
      static rp::RedPacketGameBridge bridge;
      game::GameServices& services = game::GameServices::Current();
      services.redPacket = &bridge;
      static rp::GameUIManagerWindows windows;
      rp::RedPacketWindows::Install(&windows);
      if (!rp::GlobalRedPacketManager::Instance()) rp::GlobalRedPacketManager::Init();
      std::vector<std::string> urls =
          DesktopRedPacketListener::ParseUrls(engine::Settings::Get("redpacket.serverUrl"));
      if (urls.empty()) return;
      if (!rp::RedPacketEnvironment::LoadKeys(engine::Paths::DataDir()))
        engine::Debug::LogError("[RedPacket] keys missing; red-packet requests will be refused");
      rp::RedPacketGlobalConfig::InitConfig(std::make_shared<DesktopRedPacketListener>(std::move(urls)));
      if (rp::GlobalRedPacketManager* hub = rp::GlobalRedPacketManager::Instance()) hub->Show();
    },
    engine::FrameHooks::kSceneLoadedOrder - 1);

}  // namespace
