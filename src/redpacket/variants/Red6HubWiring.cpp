/*
 * Hooks this variant into the red-packet hub by replacing its callbacks at start-up. Three of the
 * four new callbacks wrap the one they replace, so Install has to run after the app has set its
 * own; addRed6Bubble is simply set.
 */
#include "redpacket/variants/Red6HubWiring.h"

#include <any>
#include <functional>

#include "platform/core/FrameHooks.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketFEvent.h"
#include "redpacket/core/RedPacketHubHooks.h"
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
  // Copied by value before it is overwritten, so the app's panel still runs, and runs first. A
  // second Install without a reset would wrap this wrapper and open the window twice.
  std::function<void()> panel = later.showRedEnvelopePanel;
  later.showRedEnvelopePanel = [panel] {
    if (panel) panel();
    RedPacketWindows::Current().Open(Red6AutoWindow::kClass, std::any());
  };
  later.addRed6Bubble = [] {
    // The plane is looked up on each call, so with no plane present the call does nothing.
    if (Red6BubblePlane* plane = Red6BubblePlane::instance.get()) plane->AddBubble();
  };
  // The core raises the strategy-F events by name; they reach the static events here.
  RedPacketHubHooks& hooks = RedPacketHubHooks::Instance();
  std::function<void(const std::string&)> raise = hooks.raiseEvent;
  hooks.raiseEvent = [raise](const std::string& event) {
    // The earlier handler gets the event only when Raise returns false.
    if (!RedPacketFEvent::Raise(event) && raise) raise(event);
  };
  std::function<void(const std::string&, const std::any&)> raiseWith = hooks.raiseEventWith;
  hooks.raiseEventWith = [raiseWith](const std::string& event, const std::any& argument) {
    if (event == "GamePassRedPacketLongStateChange") {
      // The pointer form of any_cast gives null for another type instead of throwing. Such an
      // event is dropped, since the return below keeps this name from the earlier handler either
      // way.
      if (const bool* show = std::any_cast<bool>(&argument))
        RedPacketFEvent::GamePassRedPacketLongStateChange().BroadCastEvent(*show);
      return;
    }
    if (raiseWith) raiseWith(event, argument);
  };
}

}  // namespace quvi::cashRedPacket
