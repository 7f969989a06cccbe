/*
 * Builds four panels once in Awake, keeps them inactive, and switches them on and off as the game
 * asks. Opening activates a panel, places a native ad in the level-up and lose panels, and scales
 * AnimRoot up from zero; closing deactivates the panel, and for level-up and lose also counts
 * towards the next interstitial. A panel that failed to build stays null, and the show and hide
 * methods test for that. The manager owns the background music, starts it after building the
 * panels and suspends it when destroyed.
 */
#include "game/UIManager.h"

#include "framework/android/GamePlugin.h"
#include "game/CanvasLivesFix.h"
#include "game/GameConfig.h"
#include "game/GameServices.h"
#include "game/GridController.h"
#include "game/LevelUpgradeWindow.h"
#include "game/LoseWindow.h"
#include "game/Motion.h"
#include "game/PanelNodes.h"
#include "game/SettingWindow.h"
#include "game/SoundManager.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

// Declared at namespace scope so that it is registered before main reads the options and prints
// the settings list.
const bool kOpenPanelSetting = engine::Settings::Declare(
    "game.openPanel", "", "open a panel a second after start: levelup, lose, settings or redenvelope (looks, screenshots)");

}  // namespace

UIManager::UIManager() = default;
UIManager::~UIManager() = default;

engine::Ref<engine::GameObject> UIManager::Load(const char* layout) {
  std::string error;
  engine::Ref<engine::GameObject> panel = engine::Instantiate(std::string("UI/") + layout, transform(), &error);
  if (!panel) {
    engine::Debug::LogError(std::string("panel ") + layout + " not built: " + error);
    return nullptr;
  }
  panel->AddComponent<CanvasLivesFix>();
  return panel;
}

void UIManager::Awake() {
  SingletonComponent<UIManager>::Awake();
  // The base class can leave this component not alive; nothing is built then, and music_ stays
  // null, which OnDestroy allows for.
  if (!alive()) return;
  music_ = std::make_unique<BackgroundMusic>(*GameServices::Current().store);
  levelPanel_ = Load("LevelUpgradeWindow");
  losePanel_ = Load("LoseWindow");
  settingPanel_ = Load("SettingWindow");
  if (levelPanel_) level_ = levelPanel_->AddComponent<LevelUpgradeWindow>();
  if (losePanel_) lose_ = losePanel_->AddComponent<LoseWindow>();
  if (settingPanel_) {
    setting_ = settingPanel_->AddComponent<SettingWindow>();
    setting_->music = music_.get();
  }
  redEnvelopePanel_ = Load("RedEnvelopePanel");
  if (redEnvelopePanel_) {
    for (const char* path : {"AnimRoot/Panel/CloseBtn", "AnimRoot/Panel/Content/OkBtn"})
      if (engine::Button* b = PanelPart<engine::Button>(redEnvelopePanel_.get(), path))
        b->onClick.AddListener([this] {
          GameServices::Current().sounds->PlaySound("button");
          hideRedEnvelope();
        });
  }
  for (engine::GameObject* p : {levelPanel_.get(), losePanel_.get(), settingPanel_.get(), redEnvelopePanel_.get()})
    if (p) p->SetActive(false);
  music_->Start();
}

void UIManager::Start() {
  const std::string panel = engine::Settings::Get("game.openPanel");
  if (!panel.empty()) StartCoroutine(OpenAtStart(panel));
}

// The name is taken by value so that the routine holds its own copy across the wait.
engine::Routine UIManager::OpenAtStart(std::string panel) {
  co_await engine::WaitForSeconds(1.0);
  GridController* grid = GridController::Instance();
  if (panel == "levelup") {
    showUpgradePanel(grid ? grid->playerLevel() : 0);
  } else if (panel == "lose") {
    showLosePanel(grid ? grid->model().currScore() : 0, grid ? grid->model().maxScore() : 0);
  } else if (panel == "settings") {
    showSettingPanel();
  } else if (panel == "redenvelope") {
    showRedEnvelope();
  } else {
    engine::Debug::LogWarning("game.openPanel: no panel " + panel);
  }
}

void UIManager::OnDestroy() {
  if (music_) music_->Suspend();
}

void UIManager::ScaleIn(engine::GameObject* panel) {
  // The screen may have changed shape since the panel was built.
  if (CanvasLivesFix* fit = panel ? panel->GetComponent<CanvasLivesFix>() : nullptr) fit->Apply();
  engine::GameObject* root = PanelNode(panel, "AnimRoot");
  if (!root) return;
  root->transform()->SetLocalScale(0.f);
  StartCoroutine(Motion::ScaleTo(engine::Ref<engine::GameObject>(root), 1.f, 0.25f, engine::Ease::OutBack));
}

// Must run before ScaleIn: that sets AnimRoot, a parent of the slot, to scale 0, and the slot's
// centre could then no longer be measured. If a native ad is already showing, it is left as it is.
void UIManager::ShowNativeIn(engine::GameObject* panel, const char* position) {
  AdsBridge& ads = *GameServices::Current().ads;
  if (ads.isShowingNative()) return;
  if (CanvasLivesFix* fit = panel ? panel->GetComponent<CanvasLivesFix>() : nullptr) fit->Apply();
  engine::GameObject* slot = PanelNode(panel, "AnimRoot/Panel/Content/NativeSlot");
  engine::Canvas* canvas = panel ? panel->GetComponent<engine::Canvas>() : nullptr;
  if (!slot || !canvas) return;
  // The slot's place once the panel has scaled in.
  const engine::Rect r = slot->transform()->rect();
  const engine::Affine2D m = canvas->worldToScreen() * slot->transform()->localToWorldMatrix();
  const engine::Vector2 c = m.Apply(r.center());
  // The vertical position is flipped: on a screen 1920 high, a centre at 500 is passed as 1420.
  // The height stays in the slot's own units, with the canvas scale factor beside it.
  ads.showNative(position, c.x, float(engine::Screen::height()) - c.y, r.height, canvas->scaleFactor());
}

void UIManager::showUpgradePanel(int playerLevel) {
  GameServices::Current().sounds->PlaySound("level_up");
  // Without the panel the base class handles the call; the sound has been requested either way.
  if (!levelPanel_) return GamePanels::showUpgradePanel(playerLevel);
  levelPanel_->SetActive(true);
  ShowNativeIn(levelPanel_.get(), "level_native");
  ScaleIn(levelPanel_.get());
  if (level_) StartCoroutine(level_->updateText(playerLevel));
}

void UIManager::hideUpgradePanel() {
  if (levelPanel_) levelPanel_->SetActive(false);
  ++upgradeCount;
  const GameConfig& c = GameServices::Current().liveConfig();
  GameServices& s = GameServices::Current();
  // One count serves both triggers, and the ad resets it first. With 3 for the ad and 2 for the
  // prompt, the second close prompts and the third shows the ad.
  if (upgradeCount >= c.triggerInvByUpgrade) {
    s.ads->ShowInterstitialVideo("upgradeInv");
    upgradeCount = 0;
  }
  if (!s.store->HasKey("showComment") && upgradeCount >= c.triggerComment) {
    if (commentPrompt) commentPrompt();
    else framework::GamePlugin::showCommentPrompt();
    // The stored key keeps the prompt from coming a second time.
    s.store->SetInt("showComment", 1);
  }
}

void UIManager::showLosePanel(int score, int bestScore) {
  if (!losePanel_) return GamePanels::showLosePanel(score, bestScore);
  losePanel_->SetActive(true);
  ShowNativeIn(losePanel_.get(), "lose_native");
  ScaleIn(losePanel_.get());
  if (lose_ && lose_->maxScoreText) lose_->maxScoreText->SetText(std::to_string(bestScore));
  if (lose_ && lose_->scoreText) lose_->scoreText->SetText(std::to_string(score));
}

void UIManager::hideLosePanel() {
  if (losePanel_) losePanel_->SetActive(false);
  ++loseCount;
  const GameConfig& c = GameServices::Current().liveConfig();
  // With a trigger of 3, the third close shows the ad and counting starts again from 0.
  if (loseCount >= c.triggerInvByLose) {
    GameServices::Current().ads->ShowInterstitialVideo("loseInv");
    loseCount = 0;
  }
}

void UIManager::showSettingPanel() {
  if (!settingPanel_) return GamePanels::showSettingPanel();
  settingPanel_->SetActive(true);
  if (setting_) setting_->Refresh();
  ScaleIn(settingPanel_.get());
}

void UIManager::hideSettingPanel() {
  if (settingPanel_) settingPanel_->SetActive(false);
}

void UIManager::showRedEnvelope() {
  if (!redEnvelopePanel_) {
    engine::Debug::LogWarning("red-envelope panel: no layout; not shown");
    return;
  }
  if (redEnvelopeShown()) return;
  // Reopening during the closing animation stops that routine; its last steps would otherwise hide
  // the panel again.
  if (redEnvelopeClosing_) StopCoroutine(redEnvelopeClosing_);
  redEnvelopeClosing_ = {};
  redEnvelopePanel_->SetActive(true);
  ScaleIn(redEnvelopePanel_.get());
}

bool UIManager::redEnvelopeShown() const {
  return redEnvelopePanel_ && redEnvelopePanel_->activeSelf() && !redEnvelopeClosing_;
}

void UIManager::hideRedEnvelope() {
  if (!redEnvelopeShown()) return;
  const engine::Coroutine closing = StartCoroutine(CloseRedEnvelope());
  // The routine may already be over, as when there is no AnimRoot to animate; the handle is stored
  // only while the panel is still active, so no stale one is kept.
  if (redEnvelopePanel_->activeSelf()) redEnvelopeClosing_ = closing;
}

engine::Routine UIManager::CloseRedEnvelope() {
  engine::Ref<engine::GameObject> panel = redEnvelopePanel_;
  if (engine::GameObject* root = PanelNode(panel.get(), "AnimRoot"))
    co_await Motion::ScaleTo(engine::Ref<engine::GameObject>(root), 0.f, 0.25f, engine::Ease::InBack);
  if (panel) panel->SetActive(false);
  // Cleared at the very end, so a second hide during the animation finds redEnvelopeShown() false
  // and starts nothing.
  redEnvelopeClosing_ = {};
}

}  // namespace game
