#include "redpacket/variants/Red6HubWiring.h"

#include <any>
#include <functional>

#include "platform/core/FrameHooks.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketWindows.h"
#include "redpacket/variants/Red6AutoWindow.h"
#include "redpacket/variants/Red6BubblePlane.h"

namespace quvi::cashRedPacket {

namespace {

// After the app's own start-up wiring, which sets the red-envelope panel hook.
[[maybe_unused]] const int kHook =
    engine::FrameHooks::AddStartup([] { Red6HubWiring::Install(); }, engine::FrameHooks::kSceneLoadedOrder + 1);

}  // namespace

void Red6HubWiring::Install() {
  GlobalRedPacketManager::LaterParts& later = GlobalRedPacketManager::laterParts();
  std::function<void()> panel = later.showRedEnvelopePanel;
  later.showRedEnvelopePanel = [panel] {
    if (panel) panel();
    RedPacketWindows::Current().Open(Red6AutoWindow::kClass, std::any());
  };
  later.addRed6Bubble = [] {
    if (Red6BubblePlane* plane = Red6BubblePlane::instance.get()) plane->AddBubble();
  };
}

}  // namespace quvi::cashRedPacket
