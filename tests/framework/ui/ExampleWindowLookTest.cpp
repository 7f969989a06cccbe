#include <gtest/gtest.h>

#include "framework/components/ExampleWindow.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/ResourcesMgr.h"
#include "platform/ui/UITestSupport.h"

using namespace framework;

// The sample window over a light game background, drawn headless: the dimming
// mask darkens the edges, the white panel body sits in the middle under its
// red header. The picture is kept in the build folder for a look.
TEST(ExampleWindowLookTest, PanelOverDimmedScreen) {
  engine::testing::UIScene ui;
  auto bg = engine::GameObject::Create("Bg", ui.canvasObject.get());
  ResourcesMgr::GetInstance()->SetLoadExtraPath("UI/");
  ASSERT_NE(GameUIManager::GetInstance()->OpenUI<ExampleWindow>(), nullptr);
  ui.Frames(40);
  ui.Save(std::string(TEST_BINARY_DIR) + "/framework-example-window.png");
  engine::Color32 corner = ui.At(10, 10);
  engine::Color32 centre = ui.At(270, 520);
  EXPECT_LT(corner.r, 80);  // dimmed (mask alpha 0.75 over black)
  EXPECT_GT(centre.r, 200);  // the panel body
  EXPECT_GT(centre.g, 200);
  GameUIManager::DestroyInstance();
  ResourcesMgr::DestroyInstance();
}
