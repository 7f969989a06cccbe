/*
 * Opens, closes and queries windows by class name, handing the work to the framework's
 * GameUIManager except for the tips dialog, which Red2TipsWindow runs itself. Open and OpenQueue
 * look the class up in the WindowRegistry, set the extra layout path and wrap the caller's
 * parameter before the framework sees it. Open listeners are kept under integer ids, so that a
 * caller can remove one without holding the listener object.
 */
#include "redpacket/common/RedPacketWindowManager.h"

#include <memory>

#include "framework/ui/AutoOpenWindow.h"
#include "framework/ui/ResourcesMgr.h"
#include "framework/ui/WindowRegistry.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/Log.h"
#include "redpacket/core/Red2TipsWindow.h"
#include "redpacket/common/RedPacketWindowParam.h"
#include "redpacket/core/RedPacketGlobalConfig.h"

namespace quvi::cashRedPacket {
namespace {

// Open, Close and IsOpen compare with this name first, before they turn to the framework.
constexpr const char* kTipsDialog = "Red2TipsWindow";

// An empty std::any becomes a null parameter, not a RedPacketWindowParam around nothing.
std::shared_ptr<framework::UIOpenWindowParameterBase> Wrap(const std::any& parameter) {
  if (!parameter.has_value()) return nullptr;
  return std::make_shared<RedPacketWindowParam>(parameter);
}

// The red-packet layouts are found under "UI/" from the start of the run,
// whichever window access the app installs.
[[maybe_unused]] const int kLayoutPathHook = engine::FrameHooks::AddStartup(
    [] { framework::ResourcesMgr::GetInstance()->SetLoadExtraPath(RedPacketGlobalConfig::UI_PATH); },
    engine::FrameHooks::kSceneLoadedOrder - 2);

}  // namespace

// Constructed on the first call, so it is ready even for a caller that runs during static
// initialisation.
RedPacketWindowManager& RedPacketWindowManager::Instance() {
  static RedPacketWindowManager manager;
  return manager;
}

bool RedPacketWindowManager::IsBuilt(const std::string& windowClass) {
  return framework::WindowRegistry::Find(windowClass) != nullptr;
}

bool RedPacketWindowManager::Open(const std::string& windowClass, const std::any& parameter) {
  // The tips dialog is a layout of its own, not a window of the manager.
  if (windowClass == kTipsDialog) return Red2TipsWindow::OpenFromRecord(parameter);
  if (!IsBuilt(windowClass)) {
    engine::Debug::Log("[RedPacket] window class " + windowClass + " is not built yet; skipped");
    return false;
  }
  // The red-packet layouts live under "UI/"; adding the prefix again is harmless.
  framework::ResourcesMgr::GetInstance()->SetLoadExtraPath(RedPacketGlobalConfig::UI_PATH);
  // The result is true only if the framework returned a window; a class that passed the registry
  // check can still give false here.
  return framework::GameUIManager::GetInstance()->OpenUI(windowClass, Wrap(parameter)) != nullptr;
}

void RedPacketWindowManager::Close(const std::string& windowClass) {
  if (windowClass == kTipsDialog) {
    // Current() is null when no dialog is up, and closing then does nothing.
    if (Red2TipsWindow* dialog = Red2TipsWindow::Current()) dialog->Close();
    return;
  }
  framework::GameUIManager::GetInstance()->CloseUI(windowClass);
}

bool RedPacketWindowManager::IsOpen(const std::string& windowClass) const {
  if (windowClass == kTipsDialog) return Red2TipsWindow::IsOpen();
  return framework::GameUIManager::GetInstance()->GetUI(windowClass) != nullptr;
}

void RedPacketWindowManager::RefreshAllData() { framework::GameUIManager::GetInstance()->RefreshAllData(); }

// Builds one AutoOpenWindow per registered class, in the order given. An unregistered class is
// logged and dropped without holding up the rest: of three entries with the middle one
// unregistered, the first and third are queued.
void RedPacketWindowManager::OpenQueue(std::vector<Entry> entries) {
  std::vector<std::shared_ptr<framework::AutoOpenWindow>> queue;
  for (const Entry& entry : entries) {
    if (!IsBuilt(entry.first)) {
      engine::Debug::Log("[RedPacket] window class " + entry.first + " is not built yet; left out of the queue");
      continue;
    }
    framework::ResourcesMgr::GetInstance()->SetLoadExtraPath(RedPacketGlobalConfig::UI_PATH);
    auto window = std::make_shared<framework::AutoOpenWindow>();
    window->Add(entry.first, Wrap(entry.second));
    queue.push_back(std::move(window));
  }
  if (!queue.empty()) framework::GameUIManager::GetInstance()->AddAutoOpenWindow(queue, true);
}

// Ids count up from 1 and are not handed out again after a removal, so adding the same action
// twice gives two ids that are removed separately.
int RedPacketWindowManager::AddOpenAction(OpenAction action) {
  const int id = nextId_++;
  // A bare callable is a handler of its own, removed only by an equal copy.
  framework::GameUIManager::WindowListener listener([action = std::move(action)](framework::WindowBase* w) {
    if (w && action) action(w->className());
  });
  // This stored copy is what RemoveOpenAction passes back to the framework; a listener built anew
  // from the same action would not compare equal.
  listeners_[id] = listener;
  framework::GameUIManager::GetInstance()->AddOpenAction(listener);
  return id;
}

// An unknown or already removed id is ignored. The framework call comes before the erase because
// it reads the listener through the iterator, which the erase invalidates.
void RedPacketWindowManager::RemoveOpenAction(int id) {
  auto it = listeners_.find(id);
  if (it == listeners_.end()) return;
  framework::GameUIManager::GetInstance()->RemoveOpenAction(it->second);
  listeners_.erase(it);
}

}  // namespace quvi::cashRedPacket
