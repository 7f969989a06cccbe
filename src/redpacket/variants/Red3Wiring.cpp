/*
 * Plugs this strategy's functions into the core's hook points, so that the core can call them.
 * Install runs from a start-up step that is registered during static initialisation.
 */
#include "redpacket/variants/Red3Wiring.h"

#include "platform/core/FrameHooks.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketHubHooks.h"
#include "redpacket/variants/Red388IconPlane.h"
#include "redpacket/variants/Red3ImageTipManager.h"

namespace quvi::cashRedPacket {

namespace {
// Before the start-up chain creates the hub, which keeps the hooks it finds.
[[maybe_unused]] const int kStartup =
    engine::FrameHooks::AddStartup([] { Red3Wiring::Install(); }, engine::FrameHooks::kSceneLoadedOrder - 2);
}  // namespace

void Red3Wiring::Install() {
  GlobalRedPacketManager::LaterParts& later = GlobalRedPacketManager::laterParts();
  later.red388IsOpen = [] { return Red388IconPlane::isOpen(); };
  later.red388IsLock = [] { return Red388IconPlane::isLock(); };
  RedPacketHubHooks& hooks = RedPacketHubHooks::Instance();
  auto previous = hooks.run;
  // Only the one action is taken here; any other goes to the hook that was set before, if there
  // was one. A second Install wraps the first hook, and the tip still shows once, since the outer
  // hook does not pass that action on.
  hooks.run = [previous](const std::string& action, const std::any& argument) {
    if (action == "ImageTipGet100Chance")
      Red3ImageTipManager::Instance().ShowTips(Red3ImageTipType::Get100Chance);
    else if (previous)
      previous(action, argument);
  };
}

}  // namespace quvi::cashRedPacket
