#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/events/FEventHandler.h"
#include "framework/singleton/TypeName.h"
#include "framework/singleton/UISingleton.h"
#include "framework/ui/UIOpenWindowParameterBase.h"
#include "framework/ui/WindowBase.h"
#include "platform/core/Ref.h"

namespace engine {
class Camera;
}

namespace framework {

class AutoOpenWindow;

// The window manager: at most one open window per class, stacked by layer and
// then by a rising open counter; open and close listeners (newest first); the
// auto-open queue, whose next entry opens whenever a window closes through
// CloseUI. Main thread only.
class GameUIManager : public UISingleton<GameUIManager> {
 public:
  using WindowListener = FEventHandler<WindowBase*>;
  using Listener = FEventHandler<>;

  // Opens the window of class T, or returns the open one (re-enabling its
  // canvas). Null, with an error line naming the asset, when its layout is
  // missing or broken.
  template <class T>
  T* OpenUI(std::shared_ptr<UIOpenWindowParameterBase> param = nullptr) {
    return static_cast<T*>(Open(ShortTypeName<T>(), [] { return std::make_shared<T>(); }, std::move(param)));
  }
  // By registered class name; an unknown name is logged and nothing opens.
  WindowBase* OpenUI(const std::string& className, std::shared_ptr<UIOpenWindowParameterBase> param = nullptr);

  template <class T>
  bool CloseUI() {
    return CloseUI(ShortTypeName<T>());
  }
  bool CloseUI(const std::string& className);

  template <class T>
  T* GetUI() const {
    return dynamic_cast<T*>(GetUI(ShortTypeName<T>()));
  }
  WindowBase* GetUI(const std::string& className) const;

  // How many other open windows draw on a higher layer than T's.
  template <class T>
  int GetLayerThanTNum() const {
    return GetLayerThanTNum(ShortTypeName<T>());
  }
  int GetLayerThanTNum(const std::string& className) const;

  // Listeners run most recently added first; adding one already present or
  // removing an absent one does nothing.
  void AddOpenAction(WindowListener listener);
  void RemoveOpenAction(const WindowListener& listener);
  void AddCloseAction(WindowListener listener);
  void RemoveCloseAction(const WindowListener& listener);
  void AddCloseAction(Listener listener);
  void RemoveCloseAction(const Listener& listener);

  // Appends the entries not queued yet; with isAutoExecute runs the head at once.
  void AddAutoOpenWindow(const std::vector<std::shared_ptr<AutoOpenWindow>>& windows, bool isAutoExecute);
  // Takes the head entry off the queue, then runs it.
  void ExecuteAutoOpenWindow();
  size_t AutoOpenCount() const { return autoWindowDic.size(); }

  void RefreshAllData();
  // OnClose of every open window; no queue, no close listeners.
  void CloseAllUI();

  engine::Camera* UiCamera() const;
  void SetUICamera(engine::Camera* camera);
  engine::GameObject* GetUIRootObject() const { return gameObject(); }
  engine::GameObject* uiRoot() const { return uiRoot_.get(); }
  engine::GameObject* poolRoot() const { return poolRoot_.get(); }
  int openCounter() const { return mUIOpenOrder; }
  void Reset() {}

  // Internal steps of opening and closing.
  void AddUI(WindowBase* window);
  void RemoveUI(WindowBase* window);

  void Init() override;
  void OnDestroy() override;

 private:
  WindowBase* Open(const std::string& className, const std::function<std::shared_ptr<WindowBase>()>& make,
                   std::shared_ptr<UIOpenWindowParameterBase> param);

  std::map<std::string, std::shared_ptr<WindowBase>> mTypeScreens;
  // Closed windows stay alive until the end of the frame, so a window may
  // close itself from its own button handler.
  std::vector<std::shared_ptr<WindowBase>> closed_;
  engine::Ref<engine::GameObject> uiRoot_;
  engine::Ref<engine::GameObject> poolRoot_;
  engine::Ref<engine::Camera> uiCamera_;
  int mUIOpenOrder = 0;
  std::vector<WindowListener> openActions;
  std::vector<WindowListener> closeActionList;
  std::vector<Listener> closeActions;
  std::vector<std::shared_ptr<AutoOpenWindow>> autoWindowDic;
  int endOfFrameHook_ = 0;
};

}  // namespace framework
