// The play-time notice and the strategy-C result tile, in a headless UI scene
// with the framework's window manager.
#include <gtest/gtest.h>

#include "framework/ui/GameUIManager.h"
#include "framework/ui/ResourcesMgr.h"
#include "platform/assets/Instantiate.h"
#include "platform/assets/Resources.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UITestSupport.h"
#include "redpacket/core/RedPacketFangChenMiWindow.h"
#include "redpacket/core/RedPacketFangChenMiWindowCtrl.h"
#include "redpacket/core/Reward3Get100RewardItem.h"
#include "RedPacketServerFixture.h"

namespace {

namespace rp = quvi::cashRedPacket;

// `ui` is built before the constructor body and destroyed after the destructor body, so the window
// manager and its windows are torn down while the scene still exists.
class SmallWindowsTest : public ::testing::Test {
 protected:
  SmallWindowsTest() {
    // The red-packet state is shared by the whole process. It is reset on both sides of a test so
    // that neither earlier tests nor later ones see each other's values.
    redpacket_test::ResetRedPacketState();
    framework::ResourcesMgr::GetInstance()->SetLoadExtraPath("UI/");
  }
  ~SmallWindowsTest() override {
    framework::GameUIManager::DestroyInstance();
    framework::ResourcesMgr::DestroyInstance();
    redpacket_test::ResetRedPacketState();
  }
  engine::testing::UIScene ui;
};

TEST_F(SmallWindowsTest, PlayTimeNoticeTellsTheRuleAndItsButtonCloses) {
  auto* manager = framework::GameUIManager::GetInstance();
  auto* notice = manager->OpenUI<rp::RedPacketFangChenMiWindow>();
  ASSERT_NE(notice, nullptr);
  ASSERT_NE(notice->ctrl, nullptr);
  EXPECT_EQ(notice->ctrl->desc->text(),
            "\u3000\u3000您今天的游戏时长已经很长了，根据健康系统规则您今日将无法获得奖励，请明日再来!");
  ui.Frames(20);
  ui.Save(std::string(TEST_BINARY_DIR) + "/screens/RedPacketFangChenMiWindow.png");
  notice->ctrl->closeBtn->Press();
  // The press closes the window at once: the manager no longer knows it without another frame, and
  // `notice` must not be used after this point.
  EXPECT_EQ(manager->GetUI<rp::RedPacketFangChenMiWindow>(), nullptr);
}

TEST_F(SmallWindowsTest, ResultTileShowsTheRewardPictureAndTextPoppingIn) {
  auto tile = engine::Instantiate("Prefabs/Reward3Get100RewardItem", ui.root());
  ASSERT_TRUE(tile);
  auto* item = tile->GetComponent<rp::Reward3Get100RewardItem>();
  ASSERT_NE(item, nullptr);
  rp::SingleDraw100Template row;
  row.bonusType = 1;
  row.desc = "0.88元";
  item->Init(row);
  // Init starts the pop-in at scale 0.7. The 20 steps of 1/60 s below make about 0.33 s, enough
  // for it to reach full size.
  EXPECT_FLOAT_EQ(tile->transform()->localScale().x, 0.7f);
  EXPECT_EQ(item->desc->text(), "0.88元");
  EXPECT_EQ(item->icon->sprite(), engine::Resources::LoadSprite("packet"));
  for (int i = 0; i < 20; ++i) engine::FrameLoop::Step(1.0 / 60);
  EXPECT_FLOAT_EQ(tile->transform()->localScale().x, 1.0f);
  // Init takes this second row type as well. The same tile is filled again, so the icon must be
  // switched off or the earlier packet picture would stay visible.
  rp::SingleDraw88Template none;
  none.bonusType = 104;  // a prop without a picture
  item->Init(none);
  EXPECT_FALSE(item->icon->enabled());
}

}  // namespace
