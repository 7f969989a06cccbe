/*
 * Opens, tracks and closes windows, holding the open ones in mTypeScreens under their class names.
 * Open builds a window through StartLoad, which calls back into AddUI, and only then registers it,
 * sets its order and tells the open listeners. CloseUI runs OnClose, which calls back into
 * RemoveUI, then starts the next auto-open entry and tells the close listeners. Callbacks may
 * open, close or subscribe again, so the loops that run them walk copies.
 */
#include "framework/ui/GameUIManager.h"

#include <algorithm>

#include "framework/ui/AutoOpenWindow.h"
#include "framework/ui/UICtrlBase.h"
#include "framework/ui/WindowRegistry.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/Log.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace framework {

namespace {

template <class L>
void AddUnique(std::vector<L>& list, L listener) {
  if (!listener) return;
  for (const L& existing : list)
    if (existing == listener) return;
  list.push_back(std::move(listener));
}

template <class L>
void RemoveEqual(std::vector<L>& list, const L& listener) {
  std::erase_if(list, [&](const L& existing) { return existing == listener; });
}

// "ShopWindow(Clone)" has 17 characters and the suffix 7, so the cut is at 10 and "ShopWindow"
// stays. The size test comes first because the unsigned subtraction would wrap for a shorter name.
void StripClone(engine::GameObject* object) {
  std::string name = object->name();
  const std::string clone = "(Clone)";
  if (name.size() >= clone.size() && name.compare(name.size() - clone.size(), clone.size(), clone) == 0) {
    name.erase(name.size() - clone.size());
    object->SetName(name);
  }
}

}  // namespace

void GameUIManager::Init() {
  std::string error;
  uiRoot_ = engine::Instantiate("UIRoot", transform(), &error);
  if (uiRoot_)
    StripClone(uiRoot_.get());
  else
    engine::Debug::LogError("GameUIManager: cannot build \"UIRoot\": " + error);
  poolRoot_ = engine::GameObject::Create("UIPoolRoot", gameObject());
  poolRoot_->AddComponent<engine::Canvas>()->SetEnabled(false);
  // The hook captures this, so OnDestroy has to remove it before the manager goes.
  endOfFrameHook_ = engine::FrameHooks::Add(engine::FramePhase::EndOfFrame, [this] { closed_.clear(); });
}

void GameUIManager::OnDestroy() {
  engine::FrameHooks::Remove(endOfFrameHook_);
  UISingleton<GameUIManager>::OnDestroy();
}

// A camera given to SetUICamera wins over the one on the UIRoot canvas; null when neither is
// there.
engine::Camera* GameUIManager::UiCamera() const {
  if (uiCamera_) return uiCamera_.get();
  if (uiRoot_)
    if (auto* canvas = uiRoot_->GetComponent<engine::Canvas>()) return canvas->worldCamera.get();
  return nullptr;
}

void GameUIManager::SetUICamera(engine::Camera* camera) { uiCamera_ = camera; }

WindowBase* GameUIManager::OpenUI(const std::string& className, std::shared_ptr<UIOpenWindowParameterBase> param) {
  const WindowRegistry::Factory* factory = WindowRegistry::Find(className);
  if (!factory) {
    engine::Debug::LogError("GameUIManager: no window class named \"" + className + "\" is registered; not opened");
    return nullptr;
  }
  return Open(className, *factory, std::move(param));
}

WindowBase* GameUIManager::Open(const std::string& className, const std::function<std::shared_ptr<WindowBase>()>& make,
                                std::shared_ptr<UIOpenWindowParameterBase> param) {
  // Counted even when the window is already open or fails to load, so orders can skip numbers:
  // from 4, reopening a window makes it 5 and the next new window gets 6.
  ++mUIOpenOrder;
  auto it = mTypeScreens.find(className);
  if (it != mTypeScreens.end()) {
    // The open window keeps its sorting order and its parameters; param is not passed on.
    WindowBase* open = it->second.get();
    if (UICtrlBase* ctrl = open->CtrlBase())
      if (engine::Canvas* canvas = ctrl->ctrlCanvas.get(); canvas && !canvas->enabled()) canvas->SetEnabled(true);
    return open;
  }
  std::shared_ptr<WindowBase> window = make();
  // Set before StartLoad, which falls back on it for the layout name; RemoveUI later finds the
  // window by it.
  window->className_ = className;
  if (!window->StartLoad(window->LayoutName(), std::move(param))) return nullptr;
  // Runs before registration, so GetUI does not find this window from inside its own OnCreate.
  window->OnCreate();
  mTypeScreens[className] = window;
  window->SetOpenOrder(mUIOpenOrder);
  // A copy, so a listener may add or remove listeners without upsetting the loop.
  std::vector<WindowListener> listeners = openActions;
  for (auto l = listeners.rbegin(); l != listeners.rend(); ++l) (*l)(window.get());
  return window.get();
}

bool GameUIManager::CloseUI(const std::string& className) {
  if (className == "WindowBase") return false;
  auto it = mTypeScreens.find(className);
  if (it == mTypeScreens.end()) return false;
  // OnClose erases the map entry through RemoveUI, which leaves the iterator invalid; this
  // reference keeps the window usable for the listeners below.
  std::shared_ptr<WindowBase> window = it->second;
  window->OnClose();
  // The next queued window opens before the close listeners run, so they may already find it open.
  ExecuteAutoOpenWindow();
  std::vector<Listener> plain = closeActions;
  for (auto l = plain.rbegin(); l != plain.rend(); ++l) (*l)();
  std::vector<WindowListener> withWindow = closeActionList;
  for (auto l = withWindow.rbegin(); l != withWindow.rend(); ++l) (*l)(window.get());
  return true;
}

WindowBase* GameUIManager::GetUI(const std::string& className) const {
  auto it = mTypeScreens.find(className);
  return it == mTypeScreens.end() ? nullptr : it->second.get();
}

// With windows on layers 15, 20 and 40, the one on 15 gets 2 and the one on 40 gets 0. An equal
// layer does not count, and a class that is not open also gives 0.
int GameUIManager::GetLayerThanTNum(const std::string& className) const {
  auto self = mTypeScreens.find(className);
  if (self == mTypeScreens.end()) return 0;
  int count = 0;
  for (const auto& [name, window] : mTypeScreens)
    if (name != className && window->sortingLayer() > self->second->sortingLayer()) ++count;
  return count;
}

void GameUIManager::AddOpenAction(WindowListener listener) { AddUnique(openActions, std::move(listener)); }
void GameUIManager::RemoveOpenAction(const WindowListener& listener) { RemoveEqual(openActions, listener); }
void GameUIManager::AddCloseAction(WindowListener listener) { AddUnique(closeActionList, std::move(listener)); }
void GameUIManager::RemoveCloseAction(const WindowListener& listener) { RemoveEqual(closeActionList, listener); }
void GameUIManager::AddCloseAction(Listener listener) { AddUnique(closeActions, std::move(listener)); }
void GameUIManager::RemoveCloseAction(const Listener& listener) { RemoveEqual(closeActions, listener); }

void GameUIManager::AddAutoOpenWindow(const std::vector<std::shared_ptr<AutoOpenWindow>>& windows, bool isAutoExecute) {
  for (const auto& entry : windows)
    if (entry && std::find(autoWindowDic.begin(), autoWindowDic.end(), entry) == autoWindowDic.end())
      autoWindowDic.push_back(entry);
  // The head may be an entry queued earlier rather than one of these.
  if (isAutoExecute) ExecuteAutoOpenWindow();
}

void GameUIManager::ExecuteAutoOpenWindow() {
  if (autoWindowDic.empty()) return;
  // Off the queue first: an entry whose window closes another while opening
  // must neither run twice nor take the next entry with it.
  std::shared_ptr<AutoOpenWindow> head = autoWindowDic.front();
  autoWindowDic.erase(autoWindowDic.begin());
  // openAcion holds a raw pointer to its entry, so the local head must keep the entry alive until
  // the call returns.
  if (head->openAcion) head->openAcion();
}

void GameUIManager::RefreshAllData() {
  std::vector<std::shared_ptr<WindowBase>> open;
  for (const auto& [name, window] : mTypeScreens) open.push_back(window);
  // A refresh may close or replace a window further on; comparing pointers skips one that is no
  // longer the open window of its class.
  for (const auto& window : open)
    if (GetUI(window->className()) == window.get()) window->RefreshData();
}

void GameUIManager::CloseAllUI() {
  std::vector<std::string> names;
  for (const auto& [name, window] : mTypeScreens) names.push_back(name);
  for (const std::string& name : names) {
    if (name == "WindowBase") continue;
    // Looked up again because closing one window may have closed this one too. A window opened
    // meanwhile under a name not in the list stays open.
    auto it = mTypeScreens.find(name);
    if (it == mTypeScreens.end()) continue;
    std::shared_ptr<WindowBase> window = it->second;
    window->OnClose();
  }
}

void GameUIManager::AddUI(WindowBase* window) {
  engine::GameObject* root = window->panelRoot();
  if (!root) return;
  root->transform()->SetParent(transform());
  root->transform()->SetAnchoredPosition(engine::Vector2(0, 0));
  root->transform()->SetLocalScale(1.f);
  root->transform()->SetLocalRotation(0.f);
  StripClone(root);
}

void GameUIManager::RemoveUI(WindowBase* window) {
  auto it = mTypeScreens.find(window->className());
  // The pointer test keeps a different window registered under the same class name from being
  // dropped.
  if (it != mTypeScreens.end() && it->second.get() == window) {
    // Parked before the erase, which could otherwise free the window while its own OnClose is
    // still running and Dispose is yet to come.
    closed_.push_back(it->second);
    mTypeScreens.erase(it);
  }
  window->Dispose();
}

}  // namespace framework

namespace framework {

// The lambda reads the parameters when it runs, not now. It captures a raw this because a
// shared_ptr to the entry inside its own member would be a cycle and never be freed.
void AutoOpenWindow::Add(const std::string& windowClass, std::shared_ptr<UIOpenWindowParameterBase> param) {
  UiOpenWindowParameterBase = std::move(param);
  openAcion = [this, windowClass] { GameUIManager::GetInstance()->OpenUI(windowClass, UiOpenWindowParameterBase); };
}

}  // namespace framework
