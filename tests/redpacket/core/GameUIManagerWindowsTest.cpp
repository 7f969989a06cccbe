// The red-packet windows through the framework's window manager.
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "redpacket/core/GameUIManagerWindows.h"

namespace hub_test {
namespace {

// No window class of this name exists, so Open must report false, and closing or queueing it must
// pass quietly, even with an empty parameter.
TEST_F(HubFixture, WindowManagerAdapterSkipsClassesNotBuiltAndCarriesParameters) {
  rp::GameUIManagerWindows windows;
  EXPECT_FALSE(windows.Open("Red2NotBuiltYetWindow", rp::Red2TipsWindowParameterBase("a", "b")));
  EXPECT_FALSE(windows.IsOpen("Red2NotBuiltYetWindow"));
  windows.Close("Red2NotBuiltYetWindow");
  windows.OpenQueue({{"Red2NotBuiltYetWindow", std::any()}});
  int id = windows.AddOpenAction([](const std::string&) {});
  windows.RemoveOpenAction(id);

  // An empty value becomes null, a plain value is wrapped, and a pointer to the framework's own
  // parameter base passes through as the same object.
  EXPECT_EQ(rp::GameUIManagerWindows::ToParameter(std::any()), nullptr);
  auto wrapped = std::dynamic_pointer_cast<rp::AnyWindowParameter>(
      rp::GameUIManagerWindows::ToParameter(rp::Red2TipsWindowParameterBase("desc", "btn")));
  ASSERT_NE(wrapped, nullptr);
  // any_cast wants the exact stored type and throws on another.
  EXPECT_EQ(std::any_cast<rp::Red2TipsWindowParameterBase>(wrapped->value).desc, "desc");
  auto own = std::make_shared<framework::UIOpenWindowParameterBase>();
  EXPECT_EQ(rp::GameUIManagerWindows::ToParameter(std::shared_ptr<framework::UIOpenWindowParameterBase>(own)), own);
}

}  // namespace
}  // namespace hub_test
