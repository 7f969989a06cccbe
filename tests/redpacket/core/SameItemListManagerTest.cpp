// The recycling list: rows for the visible entries plus one, parking and reuse
// by layout, side-by-side entries, rewind, jumps, and the empty and broken cases.
#include <gtest/gtest.h>
#include <memory>
#include "WidgetFixture.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "redpacket/core/IListItem.h"
#include "redpacket/core/ListData.h"
#include "redpacket/core/ListPool.h"
#include "redpacket/core/SameItemListManager.h"

namespace rp = quvi::cashRedPacket;

// The row component of the test layout "Prefabs/TestListRow" built below.
class TestListRow : public engine::Component, public rp::IListItem {
 public:
  engine::GameObject* GetItemObject() override { return gameObject(); }
  std::shared_ptr<rp::ListData> listData() const override { return data_; }
  void setListData(std::shared_ptr<rp::ListData> d) override { data_ = std::move(d); }
  bool isInPool() const override { return parked_; }
  void setIsInPool(bool p) override { parked_ = p; }
  void BlindUI() override { ++binds; }
  int binds = 0;

 private:
  std::shared_ptr<rp::ListData> data_;
  bool parked_ = false;
};
REGISTER_COMPONENT(TestListRow);

namespace {
using redpacket_test::WidgetTest;
constexpr const char* kRow = "Prefabs/ListRow";

// The row maker registered for `path` counts each row it builds in `made`, which is how the tests
// tell a reused row from a new one. `view` refers to the scroll view built last; MakeScroll
// overwrites it.
class RecyclingList : public WidgetTest {
 protected:
  // A scroll view of the given visible size with its content.
  engine::ScrollRect* MakeScroll(engine::Vector2 size, bool horizontal) {
    view = engine::GameObject::Create("View", ui().canvasObject.get());
    view->transform()->SetSizeDelta(size);
    // The content hangs under the view and the rows are placed under the content, so destroying
    // `view` destroys the placed rows too.
    auto content = engine::GameObject::Create("Content", view.get());
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = engine::Ref<engine::RectTransform>(content->transform());
    scroll->horizontal = horizontal;
    scroll->vertical = !horizontal;
    return scroll;
  }
  // Member initialisers run before this body, so `path` already has its text although it is
  // declared further down. The maker captures this fixture and may run only while the fixture
  // lives.
  RecyclingList() {
    rp::ListPool::Instance().SetRowMaker(path, [this](engine::RectTransform* parent) {
      ++made;
      auto row = engine::GameObject::Create("Row", parent->gameObject());
      row->AddComponent<TestListRow>();
      return row;
    });
  }
  int made = 0;
  // Reads the entry index through the data attached to each row. The result is sorted because
  // reuse can leave `listItems` in another order, and the tests ask which entries are placed, not
  // in what sequence.
  std::vector<int> PlacedIndexes(rp::SameItemListManager& list) {
    std::vector<int> out;
    for (auto& r : list.listItems)
      if (auto* item = rp::ListPool::ItemOf(r.get())) out.push_back(item->listData()->index);
    std::sort(out.begin(), out.end());
    return out;
  }
  // Both ends are included: Range(0, 6) has seven numbers, Range(29, 29) has one.
  static std::vector<int> Range(int a, int b) {
    std::vector<int> v;
    for (int i = a; i <= b; ++i) v.push_back(i);
    return v;
  }
  // The entries share one layout path, so a row parked for one entry can serve another. `length`
  // runs along the scroll direction and `other` across it.
  void Fill(rp::SameItemListManager& list, int n, float length, float other = 0) {
    for (int i = 0; i < n; ++i) list.AddListItem(std::make_shared<rp::ListData>(path, length, other));
  }
  engine::Ref<engine::GameObject> view;
  std::string path = "Prefabs/TestListRow";
};

}  // namespace

namespace {

TEST_F(RecyclingList, PlacesTheVisibleRowsPlusOneAndFollowsTheScroll) {
  rp::SameItemListManager list;
  list.InitData(MakeScroll({800, 450}, false), false);
  Fill(list, 30, 100);
  list.InitList();
  // A 450 high view over entries of 100 shows 0 to 4, the last one half cut off. The placed set
  // reaches 6, so seven rows are made for 30 entries.
  EXPECT_EQ(PlacedIndexes(list), Range(0, 6));
  EXPECT_EQ(list.scrollContent->sizeDelta().y, 3000);
  EXPECT_EQ(made, 7);
  // Vertical rows hang down from the top-left corner.
  auto* third = list.scrollContent->Find("2");
  ASSERT_TRUE(third);
  EXPECT_EQ(third->anchoredPosition().y, -200);

  // Moving the content up by 250 pushes two whole entries out (250 / 100, rounded down), so the
  // first index becomes 2 and the offset 2 * 100 = 200. The rows of 0 and 1 are freed while 7 and
  // 8 are needed, which leaves none parked and `made` unchanged.
  list.scrollContent->SetAnchoredPosition({0, 250});
  list.CheckIsOutBounds();
  EXPECT_EQ(list.currFirstItemIndex, 2);
  EXPECT_EQ(list.currListOffset, 200);
  EXPECT_EQ(PlacedIndexes(list), Range(2, 8));
  EXPECT_EQ(made, 7) << "rows scrolled out are reused, not made";
  EXPECT_EQ(list.scrollContent->Find("8")->anchoredPosition().y, -800);
  EXPECT_EQ(rp::ListPool::Instance().ParkedCount(path), 0u);
}

TEST_F(RecyclingList, SideBySideEntriesShareARow) {
  rp::SameItemListManager list;
  list.sameItemCount = 2;
  list.sameItemDis = 20;
  list.InitData(MakeScroll({800, 450}, false), false);
  Fill(list, 10, 100, 300);
  list.InitList();
  // Ten entries in pairs make five lines of 100. Entry 1 stands beside entry 0 at 300 + 20 = 320,
  // and entry 2 opens the next line at -100.
  EXPECT_EQ(list.scrollContent->sizeDelta().y, 500);
  auto* second = list.scrollContent->Find("1");
  ASSERT_TRUE(second);
  EXPECT_EQ(second->anchoredPosition().x, 320);
  EXPECT_EQ(second->anchoredPosition().y, 0);
  EXPECT_EQ(list.scrollContent->Find("2")->anchoredPosition().y, -100);
}

TEST_F(RecyclingList, RewindStacksUpwardsAndHorizontalRunsRight) {
  {
    rp::SameItemListManager list;
    list.InitData(MakeScroll({800, 450}, false), true);
    Fill(list, 30, 100);
    list.InitList();
    // With the pivot at the bottom-left corner the offsets turn positive: entry 3 lies 3 * 100
    // above the bottom. Scrolling away from the start then moves the content down, hence the -250
    // below.
    EXPECT_EQ(list.scrollContent->pivot(), engine::Vector2(0, 0));
    EXPECT_EQ(list.scrollContent->Find("3")->anchoredPosition().y, 300);
    list.scrollContent->SetAnchoredPosition({0, -250});  // scrolled from the bottom
    list.CheckIsOutBounds();
    EXPECT_EQ(list.currFirstItemIndex, 2);
  }
  // The first manager has already left its scope here, so the old view goes after it. The reverse
  // order has its own test below.
  engine::DestroyImmediate(view.get());
  rp::SameItemListManager list;
  list.InitData(MakeScroll({450, 200}, true), false);
  Fill(list, 30, 100);
  list.InitList();
  EXPECT_EQ(list.scrollContent->sizeDelta().x, 3000);
  EXPECT_EQ(list.scrollContent->Find("4")->anchoredPosition().x, 400);
  // A horizontal list moves its content left as it scrolls, so x is negative; 250 / 100 again
  // leaves entry 2 first.
  list.scrollContent->SetAnchoredPosition({-250, 0});
  list.CheckIsOutBounds();
  EXPECT_EQ(list.currFirstItemIndex, 2);
}

TEST_F(RecyclingList, JumpToTheLastRowPlacesItAfterTheDelay) {
  rp::SameItemListManager list;
  engine::ScrollRect* scroll = MakeScroll({800, 450}, false);
  // The jump ends at 2900, past 3000 - 450 = 2550, the furthest offset at which the content still
  // fills the view. An unrestricted scroll view lets the content rest there.
  scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
  list.InitData(scroll, false);
  Fill(list, 30, 100);
  list.InitList();
  // -1 stands for the last entry, 29, whose offset is 29 * 100 = 2900. The content moves at once,
  // but the set of placed rows is checked only after some frames have run.
  list.JumpOneColumn(-1);
  EXPECT_EQ(list.scrollContent->anchoredPosition().y, 2900);
  ui().Frames(3);
  EXPECT_EQ(list.currFirstItemIndex, 29);
  EXPECT_EQ(PlacedIndexes(list), Range(29, 29));
  list.JumpOneColumn(500);  // clamped to the last entry
  EXPECT_EQ(list.scrollContent->anchoredPosition().y, 2900);
}

TEST_F(RecyclingList, TheLastParkedRowIsTheFirstReused) {
  rp::SameItemListManager list;
  list.InitData(MakeScroll({800, 450}, false), false);
  Fill(list, 30, 100);
  list.InitList();
  engine::GameObject* first = list.scrollContent->Find("0")->gameObject();
  engine::GameObject* third = list.scrollContent->Find("2")->gameObject();
  // The first entry is now 26, so four rows are needed and three of the seven stay parked. If the
  // rows are parked in order 0 to 6 and taken from the end, 6, 5, 4 and 3 go back to work and 0, 1
  // and 2 remain, with the row of entry 2 on top.
  list.scrollContent->SetAnchoredPosition({0, 2650});
  list.CheckIsOutBounds();  // 26 to 29 placed, three rows parked
  EXPECT_EQ(PlacedIndexes(list), Range(26, 29));
  EXPECT_EQ(rp::ListPool::Instance().ParkedCount(path), 3u);
  EXPECT_FALSE(first->activeSelf());
  // A parked row is moved under the pool's own object, which takes it out of the window's
  // hierarchy.
  EXPECT_EQ(first->transform()->parent(), rp::ListPool::Instance().pool()->transform());
  // At 2550 the view covers entries 25 to 29, one more than before, so exactly one parked row is
  // called for. Rows are named after the entry they show, which is why the old "2" now reads "25".
  list.scrollContent->SetAnchoredPosition({0, 2550});
  list.CheckIsOutBounds();  // entry 25 takes the last parked row
  EXPECT_EQ(third->name(), "25");
  EXPECT_TRUE(third->activeInHierarchy());
  EXPECT_EQ(made, 7);
}

TEST_F(RecyclingList, EmptyListsZeroLengthsAndMissingLayoutsPlaceNothing) {
  rp::SameItemListManager list;
  list.InitData(MakeScroll({800, 450}, false), false);
  list.InitList();  // empty
  EXPECT_TRUE(list.listItems.empty());
  EXPECT_EQ(list.GetListLastIndex(), -1);
  // With no entries, -1 has no last entry to resolve to; the jump and the bounds check must simply
  // return.
  list.JumpOneColumn(-1);
  list.CheckIsOutBounds();

  Fill(list, 5, 0);  // zero length: no rows instead of an endless loop
  list.InitList();
  EXPECT_TRUE(list.listItems.empty());
  EXPECT_EQ(list.scrollContent->sizeDelta().y, 0);

  rp::SameItemListManager missing;
  missing.InitData(MakeScroll({800, 450}, false), false);
  // The fixture sets no maker for this path, so no row can be built and the list has to stay empty
  // instead of holding null rows.
  missing.AddListItem(std::make_shared<rp::ListData>("Prefabs/NoSuchRow", 100));
  missing.InitList();
  EXPECT_TRUE(missing.listItems.empty());

  rp::SameItemListManager unbound;
  // Without a scroll view the manager still accepts entries, but has no content to place them in.
  unbound.InitData(nullptr, false);
  unbound.AddListItem(std::make_shared<rp::ListData>(path, 100));
  unbound.InitList();
  EXPECT_TRUE(unbound.listItems.empty());
}

TEST_F(RecyclingList, RowsDestroyedWithTheirWindowAreNeverHandedOutAgain) {
  {
    rp::SameItemListManager list;
    list.InitData(MakeScroll({800, 450}, false), false);
    Fill(list, 30, 100);
    list.InitList();
    // This runs while `list` is alive, so its destructor meets rows that no longer exist and must
    // not park them.
    engine::DestroyImmediate(view.get());  // the window goes first, with its rows
    EXPECT_EQ(rp::ListPool::Instance().LiveCount(), 0u);
  }
  rp::SameItemListManager next;
  next.InitData(MakeScroll({800, 450}, false), false);
  Fill(next, 3, 100);
  next.InitList();
  // Three entries are shorter than the view, so the list ends at the last entry. The loop below
  // checks that no reference points to a destroyed row.
  EXPECT_EQ(PlacedIndexes(next), Range(0, 2));
  for (auto& r : next.listItems) EXPECT_TRUE(r);
}

TEST_F(RecyclingList, AManagerThatGoesFirstParksItsRows) {
  {
    rp::SameItemListManager list;
    list.InitData(MakeScroll({800, 450}, false), false);
    Fill(list, 30, 100);
    list.InitList();
  }
  // Leaving the scope destroyed the manager, which handed its seven placed rows to the pool.
  // Destroying the view afterwards cannot reach them, and the next list runs on those seven alone.
  EXPECT_EQ(rp::ListPool::Instance().ParkedCount(path), 7u);
  engine::DestroyImmediate(view.get());
  EXPECT_EQ(rp::ListPool::Instance().ParkedCount(path), 7u) << "parked rows left the window";
  rp::SameItemListManager next;
  next.InitData(MakeScroll({800, 450}, false), false);
  Fill(next, 30, 100);
  next.InitList();
  EXPECT_EQ(made, 7);
}

TEST_F(RecyclingList, RemovingAnEntryRenumbersTheRest) {
  rp::SameItemListManager list;
  list.InitData(MakeScroll({800, 450}, false), false);
  Fill(list, 3, 100);
  list.InitList();
  list.RemoveListItem(7);  // outside: nothing
  // The former entries 1 and 2 become 0 and 1. The index is rewritten in the entry's data, so the
  // placed rows report the new numbers as well.
  list.RemoveListItem(0);
  EXPECT_EQ(list.listDatas.size(), 2u);
  EXPECT_EQ(list.listDatas[1]->index, 1);
  EXPECT_EQ(PlacedIndexes(list), Range(0, 1));
  // Index 0 is used twice because the remaining entry moves down to 0 after the first removal.
  list.RemoveListItem(0);
  list.RemoveListItem(0);
  EXPECT_TRUE(list.listItems.empty());
}

}  // namespace
