/*
 * Collects tips per kind and broadcasts them once nothing covers the head-up window. ShowTips and
 * the window manager's close action both lead to CheckCloseWindowCheck, which either leaves the
 * table waiting or empties it whole.
 */
#include "redpacket/variants/Red3ImageTipManager.h"

#include <string>

#include "framework/ui/GameUIManager.h"
#include "platform/core/Log.h"
#include "redpacket/core/CGBase.h"
#include "redpacket/core/RedPacketWidgetEnv.h"

namespace quvi::cashRedPacket {

Red3ImageTipManager& Red3ImageTipManager::Instance() {
  static Red3ImageTipManager manager;
  return manager;
}

Red3ImageTipManager::Red3ImageTipManager() { RegisterCloseAction(); }

void Red3ImageTipManager::RegisterCloseAction() {
  // The window manager may be made again (a new scene, a test); adding the
  // same handler twice keeps one copy.
  if (auto* windows = framework::GameUIManager::GetInstance())
    windows->AddCloseAction(framework::GameUIManager::Listener(this, &Red3ImageTipManager::CheckCloseWindowCheck));
}

// Picks the window by strategy letter; the empty result makes the check return early.
const char* Red3ImageTipManager::HeadUpWindow() {
  const std::string letter = CGBase::UserStrategy();
  if (letter == "C") return "Red3AutoWindow";
  if (letter == "B") return "Red2AutoWindow";
  if (letter == "D") return "Red4AutoWindow";
  return "";
}

void Red3ImageTipManager::ShowTips(Red3ImageTipType kind) {
  RegisterCloseAction();
  // A new kind starts at 0, so two tips of one kind wait as a count of 2 and go out as one event.
  ++imageTipsDic[kind];
  CheckCloseWindowCheck();
}

void Red3ImageTipManager::CheckCloseWindowCheck() {
  const std::string window = HeadUpWindow();
  if (window.empty() || imageTipsDic.empty()) return;
  // -1: the head-up window is not open; above 0: something covers it.
  if (RedPacketWidgetEnv::Instance().layerAboveCount(window) != 0) return;
  engine::Debug::Log("Red3ImageTipManager ExecuteDic" + std::to_string(imageTipsDic.size()));
  std::map<Red3ImageTipType, int> pending;
  // Emptied before the broadcast, so a subscriber that calls ShowTips adds to a fresh table and
  // does not disturb this loop.
  pending.swap(imageTipsDic);
  for (const auto& [kind, count] : pending) Red3ImageTipsFEvent.BroadCastEvent(kind, count);
}

void Red3ImageTipManager::ResetForTests() { Instance().imageTipsDic.clear(); }

}  // namespace quvi::cashRedPacket
