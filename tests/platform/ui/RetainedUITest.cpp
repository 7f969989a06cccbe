/*
 * Checks that retained rendering skips a frame when nothing on screen changed and otherwise
 * redraws only part of the window. The fixture shows one image and one text, and Frame runs a UI
 * frame and returns whether Composite drew. Retained mode is a switch on the shared Renderer, so
 * it is turned off again after each test.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITestSupport.h"

namespace engine {
namespace {

using testing::UIScene;

// Retained frames over the UI: a still screen is not drawn again, and every
// change of what a graphic shows redraws its area.
class RetainedUI : public ::testing::Test {
 protected:
  void SetUp() override {
    Renderer::Get().SetRetained(true);
    GameObject* go = GameObject::Create("Box", ui.canvasObject.get()).get();
    go->transform()->SetSizeDelta({200, 100});
    image = go->AddComponent<Image>();
    image->SetSprite("btn_gold");
    GameObject* label = GameObject::Create("Label", ui.canvasObject.get()).get();
    label->transform()->SetSizeDelta({400, 80});
    // Moved up to keep it clear of the box, so a change to one does not touch the other.
    label->transform()->SetAnchoredPosition({0, 300});
    text = label->AddComponent<Text>();
    text->SetText("12");
  }
  void TearDown() override { Renderer::Get().SetRetained(false); }
  bool Frame() {
    ui.Frame();
    return Renderer::Get().Composite();
  }

  // A member, so the canvas already exists when SetUp hangs objects under it.
  UIScene ui;
  Image* image = nullptr;
  Text* text = nullptr;
};

TEST_F(RetainedUI, StillScreenIsSkippedAndEachChangeRedrawsIt) {
  EXPECT_TRUE(Frame());
  EXPECT_FALSE(Frame());
  EXPECT_FALSE(Frame());
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  // The order matters, since each change builds on the state left by the one before: "active
  // again" needs "inactive" first.
  const Case cases[] = {
      {"colour", [&] { image->SetColor(Color(1, 0.5f, 0.5f, 1)); }},
      {"position", [&] { image->transform()->SetAnchoredPosition({30, -20}); }},
      {"scale", [&] { image->transform()->SetLocalScale(1.2f); }},
      {"inactive", [&] { image->gameObject()->SetActive(false); }},
      {"active again", [&] { image->gameObject()->SetActive(true); }},
      {"text", [&] { text->SetText("13"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    EXPECT_TRUE(Frame());
    // Only the changed part of the screen, not all of it.
    long long area = 0;
    for (const RectInt& r : Renderer::Get().redrawn()) area += (long long)r.w * r.h;
    EXPECT_GT(area, 0);
    // A quarter of the 540x960 window, far more than the small box or label needs even when both
    // its old and new place are redrawn.
    EXPECT_LT(area, 540 * 960 / 4);
    // The change must be settled in one frame and not keep the screen dirty.
    EXPECT_FALSE(Frame());
  }
}

}  // namespace
}  // namespace engine
