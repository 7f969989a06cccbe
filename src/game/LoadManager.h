#pragma once
#include "framework/singleton/SingletonComponent.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace engine {
class Button;
class GameObject;
class Text;
}

namespace game {

enum class LoadingType { ConfigLoad = 0, NetworkLoad = 1 };

// The loading overlay: covers the game from the first frame with "资源准备中" until the
// first configuration arrives, then disappears, or stays as a WeChat login gate while
// the red-packet core requires a login.
class LoadManager : public framework::SingletonComponent<LoadManager> {
 public:
  void Awake() override;
  void Start() override;

  void ShowLoadType(LoadingType type);
  void HideLoadType(LoadingType type);
  void HideHandler();
  void clickWxLogin();
  void failRetry();
  void endWxLogin();

  bool shown() const;
  bool loginButtonShown() const;
  LoadingType curType = LoadingType::ConfigLoad;

  engine::GameObject* overlay = nullptr;
  engine::Button* wxLoginBtn = nullptr;
  engine::GameObject* gameStartLoad = nullptr;
  engine::Text* gameStartLoadText = nullptr;
  engine::GameObject* loadSlider = nullptr;

 private:
  engine::Routine HideAfter();
  engine::Coroutine hiding_;
  bool loginHooked_ = false;
};

}  // namespace game
