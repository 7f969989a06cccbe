// Server configuration tables: the placeholder, the strategy-dependent tier
// lists and the lookups on them.
#include <gtest/gtest.h>

#include "RedPacketServerFixture.h"
#include "redpacket/core/GCInitModel.h"

namespace {

namespace rp = quvi::cashRedPacket;

// Builds a row from the fields these tests need and leaves the others at their defaults. The order
// is easy to mix up: Tier(1, 7, 2) has id 1, cashId 7 and cashType 2. The last two arguments
// matter only to the weekly remaining time.
rp::NewCash1Template Tier(int id, int cashId, int cashType, int cashIdType = 0, int cashInterval = 0) {
  rp::NewCash1Template t;
  t.id = id;
  t.cashId = cashId;
  t.cashType = cashType;
  t.cashIdType = cashIdType;
  t.cashInterval = cashInterval;
  return t;
}

// The loaded tables, the register reply and the strategy letter are static, so the state is reset
// both before and after each test.
class ConfigTables : public ::testing::Test {
 protected:
  void SetUp() override {
    redpacket_test::ResetRedPacketState();
    // Takes the place of the hub: nothing is sent, and asked counts how often the tables wanted to
    // be loaded.
    rp::RedPacketHubHooks::Instance().sendInitModelMsg = [this] { ++asked; };
  }
  void TearDown() override { redpacket_test::ResetRedPacketState(); }
  int asked = 0;
};

TEST_F(ConfigTables, PlaceholderHasZeroedRowsAndEveryReadAsksUntilLoaded) {
  rp::GCInitModel& placeholder = rp::GCInitModel::gcInitModel();
  EXPECT_EQ(placeholder.cashPage->size(), 6u);
  EXPECT_EQ(placeholder.newDrawPage->size(), 8u);
  EXPECT_EQ(placeholder.newSignPage->size(), 7u);
  EXPECT_EQ(placeholder.cashDrawPage->size(), 8u);
  EXPECT_EQ(placeholder.cashChance->size(), 3u);
  // Unlike the lists above, which have a fixed number of zeroed rows, these two are unset in the
  // placeholder, so a reader has to test them first.
  EXPECT_FALSE(placeholder.singleADraw);
  EXPECT_FALSE(placeholder.constants);
  EXPECT_EQ((*placeholder.cashPage)[0].cashAmount, 0);
  // Nine more reads on top of the one that fetched the placeholder make the ten requests expected
  // below.
  for (int i = 0; i < 9; ++i) rp::GCInitModel::gcInitModel();
  EXPECT_EQ(asked, 10) << "the hub throttles; the tables ask at every read";

  auto loaded = std::make_shared<rp::GCInitModel>();
  loaded->cashPage = std::vector<rp::NewCash1Template>{Tier(1, 7, 1)};
  rp::GCInitModel::gcInitModel(loaded);
  EXPECT_TRUE(rp::GCInitModel::isLoadSuccess());
  // The single loaded row takes the place of the six zeroed ones, and this read no longer asks, so
  // asked stays at 10.
  EXPECT_EQ(rp::GCInitModel::gcInitModel().cashPage->size(), 1u);
  EXPECT_EQ(asked, 10);
}

TEST_F(ConfigTables, TableReplyFillsTemplatesAndKeepsUnusedTables) {
  std::string error;
  auto record = rp::GCBase::Parse("quvi.cashRedPacket.GCInitModel",
                                  R"({"cashPage":[{"id":1,"cashId":7,"cashAmount":0.3}],
                                      "constants":{"maxSingle100DrawCount":5,"dMaxSingle100Count":3},
                                      "welfareConstants":{"welfareLimit1":1},
                                      "singleADraw":[{"areaId":1,"bonusType":101,"abroadDesc":"x"}]})",
                                  &error);
  ASSERT_TRUE(record) << error;
  // Parse returns the base type, so the cast shows that the name picked the right class.
  auto* tables = dynamic_cast<rp::GCInitModel*>(record.get());
  ASSERT_TRUE(tables);
  EXPECT_DOUBLE_EQ((*tables->cashPage)[0].cashAmount, 0.3);
  EXPECT_EQ(tables->welfareConstants->welfareLimit1, 1);
  EXPECT_EQ((*tables->singleADraw)[0].abroadDesc, "x");
  // The letter is looked up at each call, not when the reply is parsed: the same record gives
  // dMaxSingle100Count, 3, under D and maxSingle100DrawCount, 5, under C.
  rp::CGBase::UserStrategy("D");
  EXPECT_EQ(tables->constants->GetMax100DrawCount(), 3);
  rp::CGBase::UserStrategy("C");
  EXPECT_EQ(tables->constants->GetMax100DrawCount(), 5);
}

TEST_F(ConfigTables, TierIdsFollowTheLetter) {
  auto tables = std::make_shared<rp::GCInitModel>();
  // Id and cashId differ in both rows, so a lookup shows which one it goes by. Under C the number
  // 7 finds the second row by cashId and 1 finds nothing, while under B the number 1 finds that
  // same second row.
  tables->cashPage = std::vector<rp::NewCash1Template>{Tier(0, 3, 1), Tier(1, 7, 2)};
  rp::GCInitModel::gcInitModel(tables);
  rp::CGBase::UserStrategy("C");
  ASSERT_TRUE(tables->GetCashPageByNum(7));
  EXPECT_EQ(tables->GetCashPageByNum(7)->id, 1);
  EXPECT_FALSE(tables->GetCashPageByNum(1));
  rp::CGBase::UserStrategy("B");
  EXPECT_EQ(tables->GetCashPageByNum(1)->cashId, 7);

  // Letter E falls back to the clock-in tiers.
  tables->clockCashPage = std::vector<rp::NewCash1Template>{Tier(10, 11, 2)};
  rp::CGBase::UserStrategy("E");
  // No row of cashPage has cashId 11, so a hit can only come from clockCashPage, and it goes by
  // cashId 11 and not by id 10.
  ASSERT_TRUE(tables->GetCashPageByNum(11));
  EXPECT_EQ(tables->GetCashPageByNum(11)->id, 10);
}

TEST_F(ConfigTables, StrategyDTiersComeFromTheRegisterReply) {
  auto tables = std::make_shared<rp::GCInitModel>();
  // One row here against four in the register reply, so the size alone tells which list
  // GetCashPage used.
  tables->cashPage = std::vector<rp::NewCash1Template>{Tier(1, 1, 1)};
  rp::GCInitModel::gcInitModel(tables);
  auto reg = std::make_shared<rp::GCRegister>();
  reg->cashPage = {Tier(0, 0, 1), Tier(1, 1, 3), Tier(2, 2, 2), Tier(3, 3, 4)};
  // Instance() gives a reference to the shared pointer, so the test and the tables now work on the
  // same reply and later changes show through reg.
  rp::GCRegister::Instance() = reg;
  rp::CGBase::UserStrategy("D");
  EXPECT_EQ(tables->GetCashPage().size(), 4u);
  EXPECT_EQ(tables->GetDTenSignCashTemplate()->id, 3);

  // Visible tiers skip the hidden ones; the one before the second visible is the first.
  std::vector<const rp::NewCash1Template*> visible = tables->DUserCashPage();
  ASSERT_EQ(visible.size(), 2u);
  EXPECT_EQ(tables->GetLastIdTemplate(visible[1]), visible[0]);
  EXPECT_EQ(tables->GetLastIdTemplate(visible[0]), nullptr);
  // Null although cashPage[0] stands right before this row, so the search goes through the visible
  // tiers and not the raw list.
  EXPECT_EQ(tables->GetLastIdTemplate(&reg->cashPage[1]), nullptr);

  // A withdrawal reply's new tiers replace the register reply's.
  tables->SetCashPage({Tier(5, 5, 1)});
  // Down from four rows to one. The tables' own cashPage held one row before the call as well.
  EXPECT_EQ(reg->cashPage.size(), 1u);
  EXPECT_EQ(tables->cashPage->size(), 1u);
}

TEST_F(ConfigTables, WeeklyRemainTimeAndWelfareRewardCount) {
  rp::GCInitModel tables;
  EXPECT_EQ(tables.GetEveryWeekCashRemainTime(), 0);
  // Only rows with cashIdType 1 count, here those with 100 and 300, and the result is the 300. The
  // middle row has cashIdType 0 and its 5 is passed over.
  tables.cashPage = std::vector<rp::NewCash1Template>{Tier(0, 0, 1, 1, 100), Tier(1, 1, 1, 0, 5), Tier(2, 2, 1, 1, 300)};
  EXPECT_EQ(tables.GetEveryWeekCashRemainTime(), 300);
  // The last values are 5, -1 and 0, and two rows are counted. Counting only the positive ones
  // would give 1.
  tables.welfareLevelInfo = std::vector<rp::DWelfareLevelTemplate>{{1, 10, 5}, {2, 20, -1}, {3, 30, 0}};
  EXPECT_EQ(tables.GeWelfareLevelInfoHaveRewardCount(), 2);
}

TEST_F(ConfigTables, TaskRowsShowGoldOrMoney) {
  rp::TaskTemplate gold;
  gold.bonusType = 1;
  gold.bonusNum = 200;
  // A whole amount is written without decimals, although bonusNum can hold fractions such as the
  // 0.5 below.
  EXPECT_EQ(gold.GetShowBonusNum(), "200金币");
  // bonusType keeps its default here, which selects the money wording.
  rp::TaskTemplate money;
  money.bonusNum = 0.5;
  EXPECT_EQ(money.GetShowBonusNum(), "0.5元");
}

}  // namespace
