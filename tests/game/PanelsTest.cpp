#include <gtest/gtest.h>

#include "game/GameConfig.h"
#include "game/GameServices.h"
#include "game/LevelUpgradeWindow.h"
#include "game/LoseWindow.h"
#include "game/SettingWindow.h"
#include "game/SoundManager.h"
#include "game/UIManager.h"
#include "platform/EngineFixture.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Paths.h"
#include "platform/core/Screen.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

class PanelAds : public AdsBridge {
 public:
  bool ShowInterstitialVideo(std::string_view position) override {
    calls.emplace_back(position);
    return true;
  }
  bool isShowingNative() const override { return showingNative; }
  void showNative(std::string_view position, float x, float y, float h, float scale) override {
    calls.emplace_back(position);
    slotX = x;
    slotY = y;
    slotHeight = h;
  }
  void hideNative() override { calls.emplace_back("hideNative"); }
  std::vector<std::string> calls;
  bool showingNative = false;
  float slotX = 0, slotY = 0, slotHeight = 0;
};

// The level-up, lose and settings panels built from their layouts, with their ad moments.
class PanelsTest : public EngineFixture {
 protected:
  PanelsTest() {
    engine::Screen::SetSize(540, 960);
    engine::Paths::SetDataDir(TEST_DATA_DIR);
    GameServices& s = GameServices::Current();
    saved_ = s;
    s.store = &store_;
    s.ads = &ads_;
    s.sounds = &sounds_;
    s.gameConfig = [this]() -> const GameConfig& { return config_; };
    // The layouts' sprites, as the engine loads them at start.
    if (!engine::SpriteAtlas::Get().Has("white"))
      engine::SpriteAtlas::Get().Load(engine::Paths::Join(TEST_DATA_DIR, "Sprites"), 1.f);
    UIManager::ResetInstanceForTests();
    ui_ = UIManager::Instance();
    ui_->commentPrompt = [this] { ++prompts_; };
  }
  ~PanelsTest() override {
    UIManager::ResetInstanceForTests();
    GameServices::Current() = saved_;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::FrameLoop::Step();
  }
  int Count(const std::string& call) const { return int(std::count(ads_.calls.begin(), ads_.calls.end(), call)); }

  MemoryProgressStore store_;
  PanelAds ads_;
  SoundManager sounds_{store_};
  GameConfig config_;
  int prompts_ = 0;
  GameServices saved_;
  UIManager* ui_ = nullptr;
};

TEST_F(PanelsTest, LayoutsAreBuiltHidden) {
  ASSERT_NE(ui_->levelPanel(), nullptr);
  ASSERT_NE(ui_->losePanel(), nullptr);
  ASSERT_NE(ui_->settingPanel(), nullptr);
  EXPECT_FALSE(ui_->levelPanel()->activeSelf());
  EXPECT_FALSE(ui_->losePanel()->activeSelf());
  EXPECT_FALSE(ui_->settingPanel()->activeSelf());
  EXPECT_NE(ui_->levelWindow()->nextBtn, nullptr);
  EXPECT_NE(ui_->loseWindow()->continueBtn, nullptr);
  EXPECT_NE(ui_->settingWindow()->closeBtn, nullptr);
  // First launch: both switches on.
  EXPECT_EQ(store_.GetInt("bgm_state", -1), 1);
  EXPECT_EQ(store_.GetInt("sound_state", -1), 1);
}

// With the defaults the rating prompt follows the first level-up, once per install, and
// the interstitial every third.
TEST_F(PanelsTest, LevelUpNativeInterstitialAndRatingPrompt) {
  ui_->showUpgradePanel(4);
  EXPECT_TRUE(ui_->levelPanel()->activeSelf());
  EXPECT_EQ(Count("level_native"), 1);
  EXPECT_GT(ads_.slotHeight, 0.f);
  // The slot's centre, y counted up from the bottom: the level-up slot sits below the
  // middle of the screen.
  EXPECT_NEAR(ads_.slotX, 270.f, 1.f);
  EXPECT_GT(ads_.slotY, 0.f);
  EXPECT_LT(ads_.slotY, 480.f);
  EXPECT_EQ(sounds_.played().back(), "level_up");
  Frames(120);
  EXPECT_EQ(ui_->levelWindow()->levelText->text(), "5");
  ui_->levelWindow()->nextBtn->Press();
  EXPECT_FALSE(ui_->levelPanel()->activeSelf());
  EXPECT_EQ(Count("hideNative"), 1);
  EXPECT_EQ(prompts_, 1);
  EXPECT_TRUE(store_.HasKey("showComment"));
  for (int i = 0; i < 5; ++i) {
    ads_.showingNative = true;  // another native ad on screen: none requested, the panel opens
    ui_->showUpgradePanel(5 + i);
    EXPECT_TRUE(ui_->levelPanel()->activeSelf());
    ui_->hideUpgradePanel();
  }
  EXPECT_EQ(Count("level_native"), 1);
  EXPECT_EQ(Count("upgradeInv"), 2);
  EXPECT_EQ(prompts_, 1);
}

TEST_F(PanelsTest, ThirdLoseCloseRequestsTheInterstitialAndRestartsTheCount) {
  for (int i = 0; i < 3; ++i) {
    ui_->showLosePanel(120, 300);
    ui_->hideLosePanel();
  }
  EXPECT_EQ(Count("lose_native"), 3);
  EXPECT_EQ(Count("loseInv"), 1);
  EXPECT_EQ(ui_->loseCount, 0);
  ui_->showLosePanel(50, 300);
  EXPECT_EQ(ui_->loseWindow()->scoreText->text(), "50");
  EXPECT_EQ(ui_->loseWindow()->maxScoreText->text(), "300");
}

TEST_F(PanelsTest, SwitchesStoreTheirStateAndSilenceTheSounds) {
  ui_->showSettingPanel();
  SettingWindow* w = ui_->settingWindow();
  EXPECT_EQ(w->soundText->text(), "开");
  // The knob sits at the right end of a switch that is on, the left of one that is off.
  ASSERT_NE(w->soundKnob, nullptr);
  ASSERT_NE(w->bgmKnob, nullptr);
  const float on = w->soundKnob->anchoredPosition().x;
  w->soundBtn->Press();
  EXPECT_EQ(store_.GetInt("sound_state", -1), 0);
  EXPECT_EQ(w->soundText->text(), "关");
  EXPECT_LT(w->soundKnob->anchoredPosition().x, on);
  EXPECT_EQ(w->bgmKnob->anchoredPosition().x, on);
  const size_t played = sounds_.played().size();
  sounds_.PlaySound("button");
  sounds_.playCombineSound(2);
  EXPECT_EQ(sounds_.played().size(), played) << "sound off plays nothing";
  EXPECT_TRUE(ui_->music()->playing()) << "music is unaffected";

  w->bgmBtn->Press();
  EXPECT_EQ(store_.GetInt("bgm_state", -1), 0);
  EXPECT_FALSE(ui_->music()->playing());
  BackgroundMusic next(store_);
  next.Start();
  EXPECT_FALSE(next.playing()) << "music off stays off at the next launch";
  w->closeBtn->Press();
  EXPECT_FALSE(ui_->settingPanel()->activeSelf());
}

// The hub may ask for the red-envelope panel more than once: it opens once, closes with
// its buttons (scaling away first) and opens again on a later call, also mid-close.
TEST_F(PanelsTest, RedEnvelopePanelOpensOnceAndClosesWithItsButtons) {
  engine::GameObject* panel = ui_->redEnvelopePanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->activeSelf());
  engine::RectTransform* root = panel->transform()->Find("AnimRoot");
  ASSERT_NE(root, nullptr);
  ui_->showRedEnvelope();
  Frames(30);
  EXPECT_TRUE(ui_->redEnvelopeShown());
  EXPECT_FLOAT_EQ(root->localScale().x, 1.f);
  ui_->showRedEnvelope();  // already open: no second scale-in
  EXPECT_FLOAT_EQ(root->localScale().x, 1.f);

  auto* ok = panel->transform()->Find("AnimRoot/Panel/Content/OkBtn")->gameObject()->GetComponent<engine::Button>();
  auto* close = panel->transform()->Find("AnimRoot/Panel/CloseBtn")->gameObject()->GetComponent<engine::Button>();
  ASSERT_NE(ok, nullptr);
  ASSERT_NE(close, nullptr);
  ok->Press();
  EXPECT_EQ(sounds_.played().back(), "button");
  EXPECT_FALSE(ui_->redEnvelopeShown());
  EXPECT_TRUE(panel->activeSelf()) << "scales away before it hides";
  Frames(30);
  EXPECT_FALSE(panel->activeSelf());

  ui_->showRedEnvelope();
  Frames(30);
  close->Press();
  Frames(3);
  ui_->showRedEnvelope();  // asked again while closing
  Frames(30);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(ui_->redEnvelopeShown());
  EXPECT_FLOAT_EQ(root->localScale().x, 1.f);
}

// On a squarer screen the panels match the height, as the native ad's slot does, so a
// tall panel still fits; a tall screen matches the width.
TEST_F(PanelsTest, PanelsFollowTheScreenShape) {
  auto match = [](engine::GameObject* panel) { return panel->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight; };
  ui_->showLosePanel(1, 2);
  EXPECT_EQ(match(ui_->losePanel()), 0.f);
  ui_->hideLosePanel();
  engine::Screen::SetSize(800, 900);
  ui_->showLosePanel(1, 2);
  ui_->showSettingPanel();
  EXPECT_EQ(match(ui_->losePanel()), 1.f);
  EXPECT_EQ(match(ui_->settingPanel()), 1.f);
}

TEST(SoundManagerTest, MergeSoundsByPositionWithABound) {
  MemoryProgressStore store;
  SoundManager sounds(store);
  for (int count : {1, 5, 6, 9}) sounds.playCombineSound(count);
  EXPECT_EQ(sounds.played(), (std::vector<std::string>{"efx_combine_1", "efx_combine_5", "efx_combine_6", "efx_combine_6"}));
  sounds.sounds.resize(7);  // a short list: positions 7 to 9 are missing
  sounds.playCombineSound(4);
  sounds.playCombineSound(0);
  sounds.PlaySound("not_a_sound");
  EXPECT_EQ(sounds.played().size(), 4u);
}

}  // namespace
}  // namespace game
