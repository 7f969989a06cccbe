/*
 * Runs the settings panel: it looks up the controls by path, wires their clicks and shows the
 * music and sound switches. The stored "bgm_state" and "sound_state" values are the only record of
 * the switches. Each toggle writes the store first and then redraws both rows from it, so the
 * display follows what was saved.
 */
#include "game/SettingWindow.h"

#include "game/GameServices.h"
#include "game/GridController.h"
#include "game/PanelNodes.h"
#include "game/SoundManager.h"
#include "game/UIManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

void SettingWindow::Awake() {
  engine::GameObject* root = gameObject();
  mAnimRoot = PanelNode(root, "AnimRoot");
  const std::string content = "AnimRoot/Panel/Content/";
  bgmBtn = PanelPart<engine::Button>(root, content + "BgmRow/BgmBtn");
  soundBtn = PanelPart<engine::Button>(root, content + "SoundRow/SoundBtn");
  bgmText = PanelPart<engine::Text>(root, content + "BgmRow/BgmText");
  soundText = PanelPart<engine::Text>(root, content + "SoundRow/SoundText");
  bgmImg = PanelPart<engine::Image>(root, content + "BgmRow/BgmBtn");
  soundImg = PanelPart<engine::Image>(root, content + "SoundRow/SoundBtn");
  bgmKnob = PanelPart<engine::RectTransform>(root, content + "BgmRow/BgmBtn/Knob");
  soundKnob = PanelPart<engine::RectTransform>(root, content + "SoundRow/SoundBtn/Knob");
  resetBtn = PanelPart<engine::Button>(root, content + "ResetBtn");
  closeBtn = PanelPart<engine::Button>(root, "AnimRoot/Panel/CloseBtn");
  // The listeners hold a plain pointer to this window, so it must outlive any click they can
  // receive.
  if (bgmBtn) bgmBtn->onClick.AddListener([this] { ToggleMusic(); });
  if (soundBtn) soundBtn->onClick.AddListener([this] { ToggleSound(); });
  if (resetBtn)
    resetBtn->onClick.AddListener([] {
      GameServices::Current().sounds->PlaySound("button");
      // The panel closes even when no grid exists to reset.
      if (GridController* grid = GridController::Instance()) grid->resetGame();
      UIManager::Instance()->hideSettingPanel();
    });
  if (closeBtn)
    closeBtn->onClick.AddListener([] {
      GameServices::Current().sounds->PlaySound("button");
      UIManager::Instance()->hideSettingPanel();
    });
  Refresh();
}

void SettingWindow::Refresh() {
  ProgressStore& store = *GameServices::Current().store;
  // A missing key counts as on and any stored value other than 1 as off, which keeps the index
  // into the sprite and knob tables at 0 or 1.
  const int bgm = store.GetInt("bgm_state", 1) == 1 ? 1 : 0;
  const int sound = store.GetInt("sound_state", 1) == 1 ? 1 : 0;
  if (bgmText) bgmText->SetText(bgm ? ktext : gtext);
  if (soundText) soundText->SetText(sound ? ktext : gtext);
  if (bgmImg) bgmImg->SetSprite(kSwitchSprites[bgm]);
  if (soundImg) soundImg->SetSprite(kSwitchSprites[sound]);
  if (bgmKnob) bgmKnob->SetAnchoredPosition({kKnobX[bgm], 0});
  if (soundKnob) soundKnob->SetAnchoredPosition({kKnobX[sound], 0});
}

void SettingWindow::ToggleMusic() {
  GameServices& s = GameServices::Current();
  s.sounds->PlaySound("button");
  if (s.store->GetInt("bgm_state", 1) == 1) {
    s.store->SetInt("bgm_state", 0);
    // The choice is stored even when no music object is set.
    if (music) music->Suspend();
  } else {
    s.store->SetInt("bgm_state", 1);
    if (music) music->Continue();
  }
  Refresh();
}

void SettingWindow::ToggleSound() {
  GameServices& s = GameServices::Current();
  // The click is requested while the old state is still stored, both when switching off and when
  // switching on.
  s.sounds->PlaySound("button");
  // With no stored value the default 1 applies, so the first toggle writes 0 and the next writes
  // 1.
  s.store->SetInt("sound_state", s.store->GetInt("sound_state", 1) == 1 ? 0 : 1);
  Refresh();
}

}  // namespace game
