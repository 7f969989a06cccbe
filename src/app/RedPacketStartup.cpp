// Wires the red-packet core into the app: the game reaches the hub through its bridge
// (the start-up chain creates the hub and starts the core when the configuration
// switches red packets on), and red-packet windows open through the window manager.
#include "game/GameServices.h"
#include "game/UIManager.h"
#include "platform/core/FrameHooks.h"
#include "redpacket/core/GameUIManagerWindows.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketGameBridge.h"
#include "redpacket/core/RedPacketWindows.h"

namespace {

namespace rp = quvi::cashRedPacket;

const int kHook = engine::FrameHooks::AddStartup(
    [] {
      static rp::RedPacketGameBridge bridge;
      game::GameServices::Current().redPacket = &bridge;
      static rp::GameUIManagerWindows windows;
      rp::RedPacketWindows::Install(&windows);
      // Strategy F's main-screen entry is the game's red-envelope panel.
      rp::GlobalRedPacketManager::laterParts().showRedEnvelopePanel = [] {
        if (game::UIManager* ui = game::UIManager::Instance()) ui->showRedEnvelope();
      };
    },
    engine::FrameHooks::kSceneLoadedOrder - 1);

}  // namespace
