#pragma once
#include <functional>
#include <memory>

#include "framework/singleton/SingletonComponent.h"
#include "game/GamePanels.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace engine {
class GameObject;
class Text;
}

namespace game {

class BackgroundMusic;
struct GameConfig;
class LevelUpgradeWindow;
class LoseWindow;
class SettingWindow;

// Opens and closes the puzzle's panels (level-up, lose, settings, red envelope),
// built from their layouts under data/UI/ on canvases above the game screen, and
// attaches the ad moments: a native ad while the level-up or lose panel is open,
// an interstitial after every few level-ups and losses, the one-time rating prompt.
class UIManager : public framework::SingletonComponent<UIManager>, public GamePanels {
 public:
  UIManager();
  ~UIManager() override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void showUpgradePanel(int playerLevel) override;
  void hideUpgradePanel();
  void showLosePanel(int score, int bestScore) override;
  void hideLosePanel();
  void showSettingPanel() override;
  void hideSettingPanel();
  // The strategy-F red-envelope panel: shown by the red-packet hub once the player is
  // logged in (again on every later call while it is closed), closed by its buttons.
  void showRedEnvelope();
  void hideRedEnvelope();
  // Open, and not closing.
  bool redEnvelopeShown() const;

  engine::GameObject* levelPanel() const { return levelPanel_.get(); }
  engine::GameObject* losePanel() const { return losePanel_.get(); }
  engine::GameObject* settingPanel() const { return settingPanel_.get(); }
  engine::GameObject* redEnvelopePanel() const { return redEnvelopePanel_.get(); }
  LevelUpgradeWindow* levelWindow() const { return level_; }
  LoseWindow* loseWindow() const { return lose_; }
  SettingWindow* settingWindow() const { return setting_; }
  BackgroundMusic* music() const { return music_.get(); }

  // Level-ups and losses since the launch (not saved).
  int upgradeCount = 0;
  int loseCount = 0;
  // The rating prompt; tests replace it.
  std::function<void()> commentPrompt;

 private:
  engine::Ref<engine::GameObject> Load(const char* layout);
  engine::Routine OpenAtStart(std::string panel);
  void ShowNativeIn(engine::GameObject* panel, const char* position);
  void ScaleIn(engine::GameObject* panel);

  engine::Routine CloseRedEnvelope();

  engine::Ref<engine::GameObject> levelPanel_, losePanel_, settingPanel_, redEnvelopePanel_;
  engine::Coroutine redEnvelopeClosing_;
  LevelUpgradeWindow* level_ = nullptr;
  LoseWindow* lose_ = nullptr;
  SettingWindow* setting_ = nullptr;
  std::unique_ptr<BackgroundMusic> music_;
};

}  // namespace game
