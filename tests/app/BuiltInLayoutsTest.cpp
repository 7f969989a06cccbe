#include <gtest/gtest.h>

#include "platform/assets/Instantiate.h"
#include "platform/assets/Resources.h"
#include "platform/ui/UITestSupport.h"

namespace engine {
namespace {

using testing::UIScene;

// Every layout shipped under data/ builds without an error. It runs here,
// where every layer is linked, because window layouts name the controllers
// of the layers above the platform.
TEST(BuiltInLayoutsTest, EveryBuiltInLayoutLoads) {
  UIScene ui;
  for (auto& e : ui.errors) ADD_FAILURE() << e;
  auto paths = Resources::LayoutPaths();
  EXPECT_FALSE(paths.empty());
  for (const std::string& p : paths) {
    std::string err;
    Ref<GameObject> go = Instantiate(p, ui.root(), &err);
    EXPECT_TRUE(go) << p << ": " << err;
    if (go) DestroyImmediate(go.get());
  }
}

}  // namespace
}  // namespace engine
