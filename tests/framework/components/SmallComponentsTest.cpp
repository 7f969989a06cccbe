/*
 * Checks the frame-rate label, the translation tables and the text component that applies them, on
 * a small UI scene. Time moves by explicit FrameLoop steps, so the rates are predictable. The
 * language comes from a simulated system language that Lang turns into a table name; as Lang and
 * AppConfig keep their state between tests, the fixture resets both before and after each one.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/FrameworkTestEnv.h"
#include "framework/components/FPS.h"
#include "framework/components/FpsDisplay.h"
#include "framework/i18n/Lang.h"
#include "framework/i18n/LangText.h"
#include "platform/assets/Instantiate.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/core/FrameLoop.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITestSupport.h"

using namespace framework;

namespace {

class SmallComponentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppConfig::ResetForTests();
    Lang::ResetForTests();
  }
  void TearDown() override {
    AppConfig::SetSystemLanguageForTests("");
    Lang::ResetForTests();
    AppConfig::ResetForTests();
  }
  engine::testing::UIScene ui;
};

}  // namespace

TEST_F(SmallComponentsTest, FpsDisplayShowsTheRateTwiceASecond) {
  auto go = engine::GameObject::Create("Fps", ui.canvasObject.get());
  auto* text = go->AddComponent<engine::Text>();
  auto* display = go->AddComponent<FpsDisplay>();
  // 30 frames a second of real time: refreshed once half a second has passed.
  for (int i = 0; i < 16; ++i) engine::FrameLoop::Step(1.0 / 30);
  // Sixteen steps make about 0.533 s, yet nothing is shown; the seventeenth brings the first
  // refresh, so the half second is not counted from before the first step.
  EXPECT_EQ(text->text(), "");
  engine::FrameLoop::Step(1.0 / 30);
  const std::string prefix = "FPS：";
  // rfind from position 0 matches only at the start of the text. The prefix ends in a multi-byte
  // colon, and size() counts bytes, so substr lands on the first digit.
  ASSERT_EQ(text->text().rfind(prefix, 0), 0u) << text->text();
  int shown = std::stoi(text->text().substr(prefix.size()));
  // The range allows for one frame more or less in the interval and for truncation: 15 frames in
  // half a second are 30, 16 are 32, and 29.9 shows as 29.
  EXPECT_GE(shown, 29);
  EXPECT_LE(shown, 32);
  EXPECT_EQ(shown, static_cast<int>(display->fps()));  // truncated, not rounded
  // The next refresh comes half a second later.
  std::string before = text->text();
  display->Update();  // a refresh needs the interval to pass, not another frame
  EXPECT_EQ(text->text(), before);
  for (int i = 0; i < 16; ++i) engine::FrameLoop::Step(1.0 / 30);
  shown = std::stoi(text->text().substr(prefix.size()));
  EXPECT_GE(shown, 29);
  EXPECT_LE(shown, 32);

  go->AddComponent<FPS>();
  EXPECT_EQ(FPS::targetFrameRate(), 60);
}

TEST_F(SmallComponentsTest, TranslationTables) {
  AppConfig::SetSystemLanguageForTests("zh-Hans");
  EXPECT_EQ(Lang::Instance().Language(), "cn");
  EXPECT_EQ(Lang::Instance().translate("ok"), "知道了");
  // An unknown key comes back unchanged, so a gap in a table shows as the key itself.
  EXPECT_EQ(Lang::Instance().translate("missing_key"), "missing_key");
  EXPECT_EQ(Lang::Instance().GetLangNames().names.front(), "简体中文");
  // Drops the instance that already chose "cn", so the next one picks its table from the new
  // language.
  Lang::ResetForTests();
  AppConfig::SetSystemLanguageForTests("en-GB");
  EXPECT_EQ(Lang::Instance().translate("ok"), "OK");
}

TEST_F(SmallComponentsTest, LangTextTranslatesAndAppliesItsLanguageSettings) {
  AppConfig::SetSystemLanguageForTests("en-US");
  engine::LayoutAsset asset;
  asset.path = "test/LangText";
  // The "text" of LangText is a translation key, and the entry whose langName fits the system
  // language is applied. For "en-US" that is "en", so 28 and 80 replace the 36 and 60 of the
  // layout, and the "cn" entry is ignored.
  asset.root = nlohmann::ordered_json::parse(R"({
    "name": "Label", "rect": {"size": [300, 60]},
    "components": [
      {"type": "Text", "text": "x", "fontSize": 36},
      {"type": "LangText", "text": "rate_yes",
       "langConfigs": [{"langName": "cn", "fontSize": 40, "height": 70},
                       {"langName": "en", "bestFit": true, "fontSize": 28, "height": 80}]}
    ]})");
  std::string error;
  auto go = engine::Instantiate(asset, ui.root(), &error);
  ASSERT_TRUE(go) << error;
  auto* text = go->GetComponent<engine::Text>();
  // Already translated when Instantiate returns; no frame has been stepped.
  EXPECT_EQ(text->text(), "Rate now");
  EXPECT_EQ(text->fontSize(), 28);
  EXPECT_TRUE(text->resizeTextForBestFit());
  EXPECT_FLOAT_EQ(go->transform()->sizeDelta().y, 80.f);
}
