// Badges keep the last broadcast value for icons made later; entry icons open
// only after login and tables, and close by configuration or the money limit.
#include <gtest/gtest.h>
#include "WidgetFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "redpacket/core/CGBase.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/RedPacketHubHooks.h"
#include "redpacket/core/RedPacketModel.h"

namespace {
namespace rp = quvi::cashRedPacket;
using redpacket_test::WidgetTest;

class RedPoints : public WidgetTest {
 protected:
  // A badge object with its picture and number as children, made inactive so
  // its kind is set before it wakes, as a layout does.
  template <class Badge>
  Badge* MakeBadge(rp::Red2RedPointType kind, bool showNum = true) {
    auto holder = engine::GameObject::Create("Badge", ui().canvasObject.get());
    holder->SetActive(false);
    auto circle = engine::GameObject::Create("Circle", holder.get());
    auto* image = circle->AddComponent<engine::Image>();
    auto num = engine::GameObject::Create("Num", circle.get());
    auto* text = num->AddComponent<engine::Text>();
    auto* badge = holder->AddComponent<Badge>();
    badge->redPointType = kind;
    // The two badge classes name their picture and text fields differently, so the branch must be
    // picked at compile time. With a plain if, the branch not taken would still have to compile
    // and would fail on the missing fields.
    if constexpr (std::is_same_v<Badge, rp::Red2RedPoint>) {
      badge->circleStyle = engine::Ref<engine::Image>(image);
      badge->circleRedPointCount = engine::Ref<engine::Text>(text);
      badge->isShowNum = showNum;
    } else {
      badge->dotStyle = engine::Ref<engine::Image>(image);
      badge->dotRedPointCount = engine::Ref<engine::Text>(text);
    }
    // Waking comes last: the badge now reads the stored value for its kind, so the kind and both
    // references must already be in place.
    holder->SetActive(true);
    return badge;
  }
};

TEST_F(RedPoints, ABadgeMadeLaterShowsTheLastBroadcastAndZeroHidesIt) {
  // No badge of this test exists yet, so the 3 checked below can only come from the value kept by
  // the class, not from a delivered event.
  rp::Red2RedPoint::BroadRedPointEvent(rp::Red2RedPointType::AllTask, 3);
  auto* badge = MakeBadge<rp::Red2RedPoint>(rp::Red2RedPointType::AllTask);
  EXPECT_TRUE(badge->redPoint()->activeSelf());
  EXPECT_EQ(badge->redNumText()->text(), "3");
  // This test has sent nothing for Red4Sign so far, so the badge wakes hidden. It also shows that
  // the stored 3 belongs to AllTask alone.
  auto* other = MakeBadge<rp::Red2RedPoint>(rp::Red2RedPointType::Red4Sign);
  EXPECT_FALSE(other->redPoint()->activeSelf());

  rp::Red2RedPoint::BroadRedPointEvent(rp::Red2RedPointType::Red4Sign, 2);  // another kind
  EXPECT_EQ(badge->redNumText()->text(), "3");
  EXPECT_TRUE(other->redPoint()->activeSelf());
  rp::Red2RedPoint::BroadRedPointEvent(rp::Red2RedPointType::AllTask, 0);
  EXPECT_FALSE(badge->redPoint()->activeSelf());
  // A negative number is stored as it came but hides the badge like zero does: the getter below
  // returns -4, not 0. Showing therefore needs a number above zero, not just a number other than
  // zero.
  rp::Red2RedPoint::BroadRedPointEvent(rp::Red2RedPointType::AllTask, -4);
  EXPECT_FALSE(badge->redPoint()->activeSelf());
  EXPECT_EQ(rp::Red2RedPoint::GetRedPointTypeNum(rp::Red2RedPointType::AllTask), -4);
  // A kind that was not broadcast reads as 0 and not as an error.
  EXPECT_EQ(rp::Red2RedPoint::GetRedPointTypeNum(rp::Red2RedPointType::Red6Wheel), 0);
}

TEST_F(RedPoints, WithoutTheNumberOnlyTheDotShows) {
  auto* badge = MakeBadge<rp::Red2RedPoint>(rp::Red2RedPointType::Red6Wheel, false);
  rp::Red2RedPoint::BroadRedPointEvent(rp::Red2RedPointType::Red6Wheel, 5);
  EXPECT_TRUE(badge->redPoint()->activeSelf());
  // Only the text component is switched off. The dot stays active, so the 5 still makes the badge
  // visible without showing its number.
  EXPECT_FALSE(badge->redNumText()->enabled());
}

TEST_F(RedPoints, AGoneBadgeNoLongerListensAndTheValueOutlivesIt) {
  auto* badge = MakeBadge<rp::Red2RedPoint>(rp::Red2RedPointType::task1);
  // Read after the badge woke, so its own handler is counted. Comparing with before - 1 instead of
  // 0 keeps the test independent of other listeners.
  size_t before = rp::Red2RedPoint::RedPointEvent().HandlerCount();
  // The immediate form is needed because the handler count is read on the very next line.
  engine::DestroyImmediate(badge->gameObject());
  EXPECT_EQ(rp::Red2RedPoint::RedPointEvent().HandlerCount(), before - 1);
  rp::Red2RedPoint::BroadRedPointEvent(rp::Red2RedPointType::task1, 1);  // no dangling call
  // The 1 was broadcast while no badge of this kind was alive, so this new badge must find it in
  // the stored values.
  auto* again = MakeBadge<rp::Red2RedPoint>(rp::Red2RedPointType::task1);
  EXPECT_EQ(again->redNumText()->text(), "1");
}

TEST_F(RedPoints, TextBadgesShowTheirDataAndStayHiddenUntilBroadcast) {
  auto* dot = MakeBadge<rp::RedDotRedPoint>(rp::Red2RedPointType::Red6Daka);
  EXPECT_FALSE(dot->redPoint()->activeSelf());
  // The data getter gives a result that tests as false until the kind has been broadcast, so a
  // caller can tell "nothing yet" from a stored text.
  EXPECT_FALSE(rp::RedDotRedPoint::GetDotRedPointData(rp::Red2RedPointType::Red6Daka));
  // The data pairs the text to show with a flag for visibility.
  rp::RedDotRedPoint::BroadRedPointEvent(rp::Red2RedPointType::Red6Daka, rp::RedDotData("可领取", true));
  EXPECT_TRUE(dot->redPoint()->activeSelf());
  EXPECT_EQ(dot->redNumText()->text(), "可领取");
  auto* later = MakeBadge<rp::RedDotRedPoint>(rp::Red2RedPointType::Red6Daka);
  EXPECT_EQ(later->redNumText()->text(), "可领取");
  // The text is not blank, yet the badge hides: the flag decides visibility, not the text. The
  // check uses the badge made after the first broadcast, so it also proves that late badges
  // listen.
  rp::RedDotRedPoint::BroadRedPointEvent(rp::Red2RedPointType::Red6Daka, rp::RedDotData("2/5", false));
  EXPECT_FALSE(later->redPoint()->activeSelf());
}

TEST_F(RedPoints, TheCoresBadgeCallsByNameReachTheBadges) {
  // Must come before the hooks are called: it connects the named calls below to the badge classes.
  rp::Red2RedPoint::InstallHubHooks();
  auto* badge = MakeBadge<rp::Red2RedPoint>(rp::Red2RedPointType::Red4FuLi);
  auto* dot = MakeBadge<rp::RedDotRedPoint>(rp::Red2RedPointType::Red6Daka);
  // Kinds travel as text here. The name has to match a member of the enum, as "Red4FuLi" does, to
  // reach a badge.
  rp::RedPacketHubHooks& hooks = rp::RedPacketHubHooks::Instance();
  hooks.setNumberBadge("Red4FuLi", 1);
  hooks.setNumberBadge("NoSuchKind", 1);  // logged, ignored
  hooks.setTextBadge("Red6Daka", "已完成");
  EXPECT_EQ(badge->redNumText()->text(), "1");
  EXPECT_EQ(hooks.getNumberBadge("Red4FuLi"), 1);
  EXPECT_EQ(dot->redNumText()->text(), "已完成");
  hooks.setTextBadge("Red6Daka", "");
  EXPECT_FALSE(dot->redPoint()->activeSelf());
}

// An icon with its own open condition that may close at the money limit.
class TestIcon : public rp::RedPacketModel {
 public:
  // These fields are read through the overrides below. MakeIcon sets them while the icon is still
  // inactive, because the icon already decides whether to open when it wakes.
  bool open = true;
  bool byMoney = false;
  int clicks = 0;
  bool isOpen() const override { return open; }
  bool isCloseByPlayerMoney() const override { return byMoney; }
  void MainBtnClickAction() override {
    // Counts the click and then runs the base action, so the tracking done there is exercised as
    // well.
    ++clicks;
    RedPacketModel::MainBtnClickAction();
  }
};

class EntryIcons : public WidgetTest {
 protected:
  // The hooks capture the fixture and read its fields at each call, so a test can change loggedIn,
  // tables or forced and have the next decision use the new value.
  EntryIcons() {
    rp::RedPacketWidgetEnv& env = rp::RedPacketWidgetEnv::Instance();
    env.hubExists = [] { return true; };
    env.isLoginSuccess = [this] { return loggedIn; };
    env.tablesArrived = [this] { return tables; };
    env.forceCloseModel = [this] { return forced; };
    env.taskOpenCashLimit = [] { return 2.6; };
    env.trackEvent = [this](const std::string& name) { tracked.push_back(name); };
    // An account must be current, or the icons are forced closed whatever the other conditions
    // say.
    rp::GCNewLogin::SetCurrent(std::make_shared<rp::GCNewLogin>());
  }
  // The object's name matters: the forced-close list is matched against it. All icons here share
  // the class TestIcon, so the class could not tell them apart.
  TestIcon* MakeIcon(const std::string& name, bool open = true, bool byMoney = false) {
    auto go = engine::GameObject::Create(name, ui().canvasObject.get());
    go->SetActive(false);
    auto btn = engine::GameObject::Create("MainBtn", go.get());
    btn->AddComponent<engine::Image>();
    auto* button = btn->AddComponent<engine::Button>();
    auto* icon = go->AddComponent<TestIcon>();
    // Set before waking, since the icon hides its button as soon as it wakes logged out.
    icon->mainBtn = engine::Ref<engine::Button>(button);
    icon->open = open;
    icon->byMoney = byMoney;
    go->SetActive(true);
    return icon;
  }
  // Raises the event on which icons that have woken decide again. Changing the fixture's fields
  // alone updates no icon.
  void LoginData() { rp::RedPacketWidgetEnv::Instance().loginDataEvent().BroadCastEvent(); }

  bool loggedIn = false, tables = false;
  std::vector<std::string> forced, tracked;
};

TEST_F(EntryIcons, StayHiddenUntilLoginAndTablesThenOpenAndWireTheButton) {
  TestIcon* icon = MakeIcon("Red6WheelIcon");
  // While waiting, only the button is hidden and the icon's own object stays active. Closing is
  // different: it deactivates the whole object, as the next test checks.
  EXPECT_FALSE(icon->mainBtn->gameObject()->activeSelf());
  loggedIn = true;  // login before the tables
  LoginData();
  EXPECT_FALSE(icon->mainBtn->gameObject()->activeSelf());
  EXPECT_TRUE(icon->gameObject()->activeSelf());
  tables = true;
  LoginData();
  EXPECT_TRUE(icon->isLoginSuccess);
  EXPECT_TRUE(icon->mainBtn->gameObject()->activeSelf());
  // This is the second event that finds the icon open. If each one added a handler, the single
  // Invoke below would count two clicks.
  LoginData();  // every event decides again; the button keeps one handler
  icon->mainBtn->onClick.Invoke();
  EXPECT_EQ(icon->clicks, 1);
  ASSERT_EQ(tracked.size(), 1u);
  // The full class name with dots for namespaces, then "MainBtnClick".
  EXPECT_TRUE(tracked[0].ends_with(".TestIconMainBtnClick")) << tracked[0];
  EXPECT_EQ(tracked[0].find("::"), std::string::npos);
}

TEST_F(EntryIcons, ForcedCloseAndTheMoneyLimitCloseTheIcon) {
  // Set before any icon is made, so the decision falls at waking and the first icons need no
  // event.
  loggedIn = tables = true;
  forced = {"Red4SignModel"};
  TestIcon* forcedIcon = MakeIcon("Red4SignModel");
  EXPECT_FALSE(forcedIcon->gameObject()->activeSelf());

  // 2.6f widened to double is about 2.5999999, slightly below the limit 2.6, so a plain comparison
  // would leave the icon open. In whole fen both are 260, and reaching the limit is enough to
  // close.
  rp::CGBase::SetPlayerTotalMoney(2.6f);  // equal to the limit, in whole fen
  TestIcon* rich = MakeIcon("Red4TaskModel", true, true);
  EXPECT_FALSE(rich->gameObject()->activeSelf());
  // Same balance as above, but this icon does not take part in the money rule and stays open.
  TestIcon* notByMoney = MakeIcon("Red2CashTopPlane", true, false);
  EXPECT_TRUE(notByMoney->gameObject()->activeSelf());

  // 259 fen against a limit of 260: one fen below is enough to open.
  rp::CGBase::SetPlayerTotalMoney(2.59f);
  TestIcon* poorer = MakeIcon("Red4FiveRedModel", true, true);
  EXPECT_TRUE(poorer->gameObject()->activeSelf());

  rp::GCNewLogin::SetCurrent(nullptr);  // no account: forced closed
  // Dropping the account closes nothing by itself. The icon that was open reacts only when the
  // event makes it decide again.
  LoginData();
  EXPECT_FALSE(notByMoney->gameObject()->activeSelf());
  // Closed icons stay subscribed: a later event can open them again.
  rp::GCNewLogin::SetCurrent(std::make_shared<rp::GCNewLogin>());
  // The list is consulted at each decision, so the name has to go before the event or the icon
  // would stay closed.
  forced.clear();
  LoginData();
  EXPECT_TRUE(forcedIcon->gameObject()->activeSelf());
}

TEST_F(EntryIcons, AGoneIconLeavesTheLoginEvent) {
  loggedIn = tables = true;
  TestIcon* icon = MakeIcon("Red6SignIcon");
  size_t before = rp::RedPacketWidgetEnv::Instance().loginDataEvent().HandlerCount();
  engine::DestroyImmediate(icon->gameObject());
  EXPECT_EQ(rp::RedPacketWidgetEnv::Instance().loginDataEvent().HandlerCount(), before - 1);
  // No check follows: the event must simply come through without calling into the destroyed icon.
  LoginData();
}

}  // namespace
