/*
 * Carries the red-packet window calls over to the framework's window manager, with the tips dialog
 * handled apart from it. Each call fetches the manager anew and copes with there being none. Class
 * names are checked against the registry before opening, and parameters pass through ToParameter.
 * Open actions are owned here and reach the manager only as weak forwarders, so adding and
 * removing must build equal listeners from the same stored pointer.
 */
#include "redpacket/core/GameUIManagerWindows.h"

#include "framework/ui/AutoOpenWindow.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowRegistry.h"
#include "platform/core/Log.h"
#include "redpacket/core/Red2TipsWindow.h"

namespace quvi::cashRedPacket {
namespace {

constexpr const char* kTipsDialog = "Red2TipsWindow";

framework::GameUIManager* Manager() { return framework::GameUIManager::GetInstance(); }

// Hands an opened window's class name to a red-packet open action. One named
// type, so the handler that removes it equals the one that was added.
struct ForwardOpen {
  // Weak, so a listener still held by the manager cannot keep a removed action alive; it finds
  // nothing to lock and does nothing.
  std::weak_ptr<RedPacketWindows::OpenAction> action;
  void operator()(framework::WindowBase* const& window) const {
    if (auto act = action.lock(); act && window) (*act)(window->className());
  }
};

}  // namespace

std::shared_ptr<framework::UIOpenWindowParameterBase> GameUIManagerWindows::ToParameter(const std::any& parameter) {
  if (!parameter.has_value()) return nullptr;
  // The pointer form of any_cast returns null on a type mismatch instead of throwing, so any other
  // record falls through to the wrapper.
  if (auto* own = std::any_cast<std::shared_ptr<framework::UIOpenWindowParameterBase>>(&parameter)) return *own;
  return std::make_shared<AnyWindowParameter>(parameter);
}

bool GameUIManagerWindows::Open(const std::string& windowClass, const std::any& parameter) {
  // The tips dialog is a layout of its own, not a window of the manager.
  if (windowClass == kTipsDialog) return Red2TipsWindow::OpenFromRecord(parameter);
  // Windows of later strategies are built by later work: a plain log line,
  // not an error report.
  if (!framework::WindowRegistry::Find(windowClass)) {
    engine::Debug::Log("[RedPacket] window class " + windowClass + " is not built yet; skipped");
    return false;
  }
  framework::GameUIManager* manager = Manager();
  // Success means that the manager exists and handed back a window; either one missing gives
  // false.
  return manager && manager->OpenUI(windowClass, ToParameter(parameter)) != nullptr;
}

void GameUIManagerWindows::Close(const std::string& windowClass) {
  if (windowClass == kTipsDialog) {
    if (Red2TipsWindow* dialog = Red2TipsWindow::Current()) dialog->Close();
    return;
  }
  if (framework::GameUIManager* manager = Manager())
    if (manager->GetUI(windowClass)) manager->CloseUI(windowClass);
}

bool GameUIManagerWindows::IsOpen(const std::string& windowClass) const {
  if (windowClass == kTipsDialog) return Red2TipsWindow::IsOpen();
  framework::GameUIManager* manager = Manager();
  return manager && manager->GetUI(windowClass) != nullptr;
}

void GameUIManagerWindows::RefreshAllData() {
  if (framework::GameUIManager* manager = Manager()) manager->RefreshAllData();
}

void GameUIManagerWindows::OpenQueue(std::vector<Entry> entries) {
  framework::GameUIManager* manager = Manager();
  if (!manager) return;
  std::vector<std::shared_ptr<framework::AutoOpenWindow>> queue;
  for (const Entry& entry : entries) {
    if (!framework::WindowRegistry::Find(entry.first)) {
      engine::Debug::Log("[RedPacket] window class " + entry.first + " is not built yet; skipped");
      // An unregistered class drops only its own entry; the rest of the queue keeps its order.
      continue;
    }
    auto window = std::make_shared<framework::AutoOpenWindow>();
    window->Add(entry.first, ToParameter(entry.second));
    queue.push_back(window);
  }
  if (!queue.empty()) manager->AddAutoOpenWindow(queue, true);
}

int GameUIManagerWindows::AddOpenAction(OpenAction action) {
  framework::GameUIManager* manager = Manager();
  auto shared = std::make_shared<OpenAction>(std::move(action));
  // Ids start at 1, which lets callers use 0 for "no action registered", as the hub does with
  // openActionId_.
  const int id = nextId_++;
  // This entry holds the lasting strong reference. Without it the action would die at the end of
  // the call and the forwarder would never fire.
  actions_.push_back({id, shared});
  if (manager)
    manager->AddOpenAction(framework::GameUIManager::WindowListener(shared.get(), ForwardOpen{shared}));
  return id;
}

void GameUIManagerWindows::RemoveOpenAction(int id) {
  for (auto it = actions_.begin(); it != actions_.end(); ++it) {
    if (it->id != id) continue;
    if (framework::GameUIManager* manager = Manager()) {
      // The listener is rebuilt from the stored pointer, the same address used when adding; a copy
      // of the action would not match. This must come before the erase, which releases that
      // pointer.
      manager->RemoveOpenAction(framework::GameUIManager::WindowListener(it->action.get(), ForwardOpen{it->action}));
    }
    actions_.erase(it);
    // Ids are unique, and the erase has ended the validity of the iterator, so the walk stops
    // here.
    return;
  }
}

}  // namespace quvi::cashRedPacket
