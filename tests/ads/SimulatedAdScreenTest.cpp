/*
 * Renders the simulated ad screen into a 540 by 960 surface and probes single pixels, then sends
 * it taps through the shared ad network. Each frame is cleared to green first, so a green pixel
 * means that no part of an ad covers that spot. The network, the input queue and the installed
 * environment outlive a test, so the fixture sets them up before each one and puts them back
 * afterwards.
 */
#include "ads/SimulatedAdScreen.h"

#include <gtest/gtest.h>

#include "FakeAdEnvironment.h"
#include "ads/AdAdapterRegistry.h"
#include "ads/SimulatedAdNetwork.h"
#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/render/RenderTestSupport.h"
#include "platform/core/GameObject.h"
#include "platform/ui/EventSystem.h"

namespace ads::test {
namespace {

using engine::Color;
using engine::Color32;
using engine::testing::Near;
using engine::testing::SurfaceTarget;

Color32 Hex(uint32_t v) { return Color32::From(Color::FromHex(v)); }

class SimulatedAdScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must agree with the size of target and with the size passed to CloseButton, or the probed
    // points and the taps land somewhere else.
    engine::Screen::SetSize(540, 960);
    AdEnvironment::Install(env);
    SimulatedAdNetwork::Instance().Reset();
  }
  void TearDown() override {
    // The network outlives the test, so it has to let go of a screen that belongs to the finished
    // one.
    SimulatedAdNetwork::Instance().SetView(nullptr);
    SimulatedAdNetwork::Instance().Reset();
    engine::Input::Reset();
    AdEnvironment::Install(nullptr);
  }
  // Draws one complete frame. Because it clears first, a second call after a Hide shows green
  // where the ad used to be.
  void Draw(SimulatedAdScreen& screen) {
    engine::Renderer::Get().BeginFrame(Color::FromHex(0x00FF00));
    screen.Draw();
    engine::Renderer::Get().EndFrame();
  }

  std::shared_ptr<FakeAdEnvironment> env = std::make_shared<FakeAdEnvironment>();
  SurfaceTarget target{540, 960};
};

TEST_F(SimulatedAdScreenTest, BannerAndNativePlaceholdersStayInTheirSlots) {
  SimulatedAdScreen screen;
  screen.ShowBanner("TopOn", false);
  // The slot covers x 30 to 510 and y 300 to 570. The probes at (400, 303) and (60, 420) fall
  // inside it, and (20, 420) lies 10 pixels to its left.
  screen.ShowNative("TopOn", 30, 300, 480, 270);
  Draw(screen);
  EXPECT_TRUE(Near(target.At(270, 955), Hex(0xFFFDF8)));  // banner strip at the bottom
  EXPECT_TRUE(Near(target.At(270, 700), Hex(0x00FF00)));  // the game shows between
  EXPECT_TRUE(Near(target.At(400, 303), Hex(0xFFFDF8)));  // native card
  EXPECT_TRUE(Near(target.At(60, 420), Hex(0x64B5F6)));   // its picture
  EXPECT_TRUE(Near(target.At(20, 420), Hex(0x00FF00)));   // left of the slot
  screen.HideBanner();
  screen.HideNative();
  Draw(screen);
  EXPECT_TRUE(Near(target.At(270, 955), Hex(0x00FF00)));
}

TEST_F(SimulatedAdScreenTest, FullScreenAdCoversTheGameWithACloseButton) {
  SimulatedAdScreen screen;
  screen.ShowFullScreen("TopOn", SimulatedAdKind::Reward, 5);
  EXPECT_FALSE(engine::EventSystem::Get().enabled);  // the game's UI under the ad hears no taps
  Draw(screen);
  EXPECT_TRUE(Near(target.At(20, 500), Hex(0x1B1C24)));
  auto close = SimulatedAdScreen::CloseButton(540, 960);
  EXPECT_TRUE(Near(target.At(int(close.x), int(close.y)), Hex(0xFFFFFF)));        // the cross
  EXPECT_TRUE(Near(target.At(int(close.x) + 15, int(close.y)), Hex(0x3A3C48)));   // the button
  // Works out at y = 300, which is 180 pixels above the middle of the screen.
  EXPECT_TRUE(Near(target.At(270, 480 - 210 + 30), Hex(0x4FC3F7)));               // the picture
  screen.HideFullScreen();
  EXPECT_TRUE(engine::EventSystem::Get().enabled);
  Draw(screen);
  EXPECT_TRUE(Near(target.At(20, 500), Hex(0x00FF00)));
}

TEST_F(SimulatedAdScreenTest, TapsGoToTheCloseButtonOrTheAd) {
  auto screen = std::make_shared<SimulatedAdScreen>();
  SimulatedAdNetwork::Instance().SetView(screen);
  std::vector<std::string> log;
  auto listener = std::make_shared<AdShowListener>();
  listener->onAdClickedListener = [&](const std::string&) { log.push_back("clicked"); };
  listener->onDissmissListener = [&](const std::string&) { log.push_back("dismissed"); };
  SimulatedAdNetwork::ShowRequest r;
  r.network = "TopOn";
  r.listener = listener;
  SimulatedAdNetwork::Instance().ShowFullScreen(r);

  auto close = SimulatedAdScreen::CloseButton(540, 960);
  engine::Input::FeedPointer(engine::PointerEvent::Type::Down, {270, 500});
  engine::Input::FeedPointer(engine::PointerEvent::Type::Up, {270, 500});
  // Down and Up are both queued before this call, so it sees a whole tap. EndFrame then closes the
  // frame, and the second HandleInput gets only the second tap.
  screen->HandleInput();
  engine::Input::EndFrame();
  // Off centre by 20 pixels each way, about 28 in all, so the button has to react well beyond the
  // cross itself.
  engine::Input::FeedPointer(engine::PointerEvent::Type::Down, {close.x + 20, close.y - 20});
  engine::Input::FeedPointer(engine::PointerEvent::Type::Up, {close.x + 20, close.y - 20});
  screen->HandleInput();
  engine::Input::EndFrame();
  EXPECT_EQ(log, (std::vector<std::string>{"clicked", "dismissed"}));  // closed before the end: no reward
  EXPECT_FALSE(SimulatedAdNetwork::Instance().IsShowingFullScreen());
}

}  // namespace
}  // namespace ads::test
