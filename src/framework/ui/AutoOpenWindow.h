#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/ui/UIOpenWindowParameterBase.h"

namespace framework {

// One entry of the auto-open queue: the window to open and the parameters it
// opens with (replaceable until it runs; the value at that time is used).
class AutoOpenWindow : public std::enable_shared_from_this<AutoOpenWindow> {
 public:
  std::shared_ptr<UIOpenWindowParameterBase> UiOpenWindowParameterBase;
  std::function<void()> openAcion;

  template <class T>
  void Add(std::shared_ptr<UIOpenWindowParameterBase> param = nullptr);
  // By registered class name, for windows a lower layer does not know.
  void Add(const std::string& windowClass, std::shared_ptr<UIOpenWindowParameterBase> param = nullptr);
  void OpenWindow() {
    if (openAcion) openAcion();
  }
};

}  // namespace framework

#include "framework/ui/GameUIManager.h"

namespace framework {

template <class T>
void AutoOpenWindow::Add(std::shared_ptr<UIOpenWindowParameterBase> param) {
  UiOpenWindowParameterBase = std::move(param);
  openAcion = [this] { GameUIManager::GetInstance()->OpenUI<T>(UiOpenWindowParameterBase); };
}

}  // namespace framework
