/*
 * Runs view components on the frame loop, with no pointer input, and checks their timing, sprites
 * and tints. The fixture puts a seeded random source and an in-memory store into the shared
 * services and restores the old ones afterwards. Timed tests start a coroutine that raises a flag
 * when it ends, then step 1 ms frames until the flag is up, so durations are game time, not
 * wall-clock time. The other tests build nodes or the whole game screen and read the result
 * directly.
 */
#include <gtest/gtest.h>

#include "game/AnimController.h"
#include "game/Arrow.h"
#include "game/CanvasLivesFix.h"
#include "game/EatController.h"
#include "game/GameBoot.h"
#include "game/GameLayout.h"
#include "game/GameServices.h"
#include "game/GridController.h"
#include "game/PuzzleGraphic.h"
#include "game/PuzzleNodes.h"
#include "game/PuzzleTheme.h"
#include "game/QueueActionManager.h"
#include "game/Tile.h"
#include "game/TileArea.h"
#include "platform/EngineFixture.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Paths.h"
#include "platform/core/Screen.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/ui/RectTransform.h"

namespace game {
namespace {

class GameViewTest : public EngineFixture {
 protected:
  GameViewTest() {
    engine::Screen::SetSize(540, 960);
    engine::Paths::SetDataDir(TEST_DATA_DIR);
    // The copy has to come before the two assignments; taken after them, it would hold pointers to
    // this test's own members and the destructor would put those back.
    saved_ = GameServices::Current();
    GameServices::Current().random = &random_;
    GameServices::Current().store = &store_;
    engine::SpriteAtlas::Get().Load(engine::Paths::Join(TEST_DATA_DIR, "Sprites"), 1.f);
  }
  // Runs before random_ and store_ are destroyed, so the shared services don't keep pointers to
  // dead members.
  ~GameViewTest() override { GameServices::Current() = saved_; }

  // Steps frames of `dt` until `done` or `limit` seconds; returns the game time spent.
  template <class Pred>
  double RunUntil(Pred done, double dt, double limit = 5) {
    // The limit is counted in game time too. A predicate that stays false ends the loop after
    // about `limit` seconds of stepped frames, and the long time returned then fails the caller's
    // duration check.
    const double start = engine::Time::time();
    while (!done() && engine::Time::time() - start < limit) engine::FrameLoop::Step(dt);
    return engine::Time::time() - start;
  }
  AnimController* MakeAnim(int frames) {
    engine::GameObject* go = PuzzleNodes::Node("Fx", nullptr);
    PuzzleGraphic* g = go->AddComponent<PuzzleGraphic>();
    AnimController* a = go->AddComponent<AnimController>();
    a->image = g;
    // Names wrap after hm_pop_7, so a ten-frame effect ends on hm_pop_0 and hm_pop_1. The rest
    // sprite, hm_tile, is not among them, so finding it afterwards shows that the effect put it
    // back.
    for (int i = 0; i < frames; ++i) a->animationSprites.push_back("hm_pop_" + std::to_string(i % 8));
    a->eatSprites1 = a->eatSprites2 = a->animationSprites;
    a->tileSprite = a->goalSprite = "hm_tile";
    return a;
  }

  SeededRandom random_{5};
  MemoryProgressStore store_;
  GameServices saved_;
};

// Ten frames: 0.05 s for the tile effect, 0.3 s for the goal, ending on the rest sprite at scale 1.
TEST_F(GameViewTest, FrameEffectsTakeTheirFrameTimes) {
  struct Case {
    bool goal;
    double seconds;
  } cases[] = {{false, 0.05}, {true, 0.3}};
  for (const Case& c : cases) {
    AnimController* a = MakeAnim(10);
    bool done = false;
    // A coroutine frame copies its parameters but not the lambda's captures, so everything it
    // needs after a suspension is passed as an argument. `done` outlives it because RunUntil waits
    // in the same scope.
    auto run = [](AnimController* anim, bool goal, bool* flag) -> engine::Routine {
      if (goal) co_await anim->PlayGoalAnimation();
      else co_await anim->PlayTileAnimation();
      *flag = true;
    };
    a->StartCoroutine(run(a, c.goal, &done));
    // Frames of 1 ms, so every wait ends in the first frame past it.
    const double spent = RunUntil([&] { return done; }, 0.001);
    // An overrun of up to 1 ms on each of ten frames adds up to about 0.010 s, which the tolerance
    // of 0.012 s allows for.
    EXPECT_NEAR(spent, c.seconds, 0.012) << (c.goal ? "goal" : "tile");
    EXPECT_EQ(a->image->sprite(), "hm_tile");
    EXPECT_EQ(a->image->transform()->localScale().x, 1.f);
  }
}

TEST_F(GameViewTest, HiddenEatEffectEndsAtOnceAndIsStillRemoved) {
  engine::GameObject* go = PuzzleNodes::Node("Eat", nullptr);
  PuzzleGraphic* g = go->AddComponent<PuzzleGraphic>();
  g->visible = false;
  EatController* eat = go->AddComponent<EatController>();
  eat->eatImg = g;
  eat->anim = go->AddComponent<AnimController>();
  eat->anim->image = g;
  eat->anim->eatSprites2 = {"hm_eat2_0", "hm_eat2_1"};
  // The Ref turns false once the object is destroyed, so the removal can be checked without using
  // `go` or `eat`, which are not valid after that.
  engine::Ref<engine::GameObject> ref(go);
  bool ended = false;
  eat->StartCoroutine(eat->showAnim(false, [&] { ended = true; }));
  // No frame has been stepped: with the image hidden, the whole effect runs inside StartCoroutine,
  // callback and removal included.
  EXPECT_TRUE(ended);
  EXPECT_FALSE(ref);
}

// The batches have no wait of their own, so the 0.065 s gaps come from the queue. The last batch
// is followed by the same step, which makes 3 * 0.065 = 0.195 s in all.
TEST_F(GameViewTest, BatchesStartOneStepApart) {
  engine::GameObject* go = PuzzleNodes::Node("Queue", nullptr);
  QueueActionManager* q = go->AddComponent<QueueActionManager>();
  std::vector<double> starts;
  for (int b = 0; b < 3; ++b) {
    QueueAction step;
    step.StartAction = [&] { starts.push_back(engine::Time::time()); };
    q->AppendAction({step});
  }
  bool done = false;
  auto run = [](QueueActionManager* m, bool* flag) -> engine::Routine {
    co_await m->ExecuteAllActions();
    *flag = true;
  };
  q->StartCoroutine(run(q, &done));
  const double spent = RunUntil([&] { return done; }, 0.001);
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_NEAR(starts[1] - starts[0], 0.065, 0.002);
  EXPECT_NEAR(starts[2] - starts[1], 0.065, 0.002);
  EXPECT_NEAR(spent, 3 * 0.065, 0.003);
  EXPECT_TRUE(q->checkEmptyAction());
}

// 1920 / 1080 is about 1.78 and gives 0, the width; 1400 / 1080 is about 1.30 and gives 1, the
// height. GameLayout has to agree with the canvas for the same size.
TEST_F(GameViewTest, CanvasMatchesWidthOnTallScreensAndHeightOnSquareOnes) {
  EXPECT_EQ(CanvasLivesFix::MatchFor(1080, 1920), 0.f);
  EXPECT_EQ(CanvasLivesFix::MatchFor(1080, 1400), 1.f);
  EXPECT_EQ(GameLayout(1080, 1400).matchesHeight(), true);
}

TEST_F(GameViewTest, ArrowDrawsItsDurationBetweenOneAndFiveSeconds) {
  for (int i = 0; i < 20; ++i) {
    engine::GameObject* go = PuzzleNodes::Node("Arrow", nullptr);
    Arrow* a = go->AddComponent<Arrow>();
    engine::FrameLoop::Step();
    EXPECT_GE(a->duration(), 1.f);
    EXPECT_LE(a->duration(), 5.f);
  }
}

TEST_F(GameViewTest, TileTintsCycleThroughTheColours) {
  // With n colours, index n wraps to 0 and 3 + 2 * n goes round twice to 3. The last check rules
  // out one colour for every index.
  const int n = int(PuzzleTheme::colors.size());
  EXPECT_EQ(PuzzleTheme::tileColor(0), PuzzleTheme::tileColor(n));
  EXPECT_EQ(PuzzleTheme::tileColor(3), PuzzleTheme::tileColor(3 + 2 * n));
  EXPECT_NE(PuzzleTheme::tileColor(0), PuzzleTheme::tileColor(1));
}

// Special numbers keep their own look; a cell under one shows its material until cleared.
TEST_F(GameViewTest, SpecialTilesKeepTheirLookAndMarkTheirCell) {
  GameBoot::CreateGameScreen();
  engine::FrameLoop::Step();
  GridController* grid = GridController::Instance();
  ASSERT_NE(grid, nullptr);
  Tile* special = grid->generateTile(10, {0, 0}, grid->gameObject());
  // Saved before init, so the later comparison shows that init(10) leaves a special tile's text as
  // it was.
  const std::string label = special->text->text;
  special->init(10);
  EXPECT_EQ(special->image->sprite(), grid->materialFor(10));
  EXPECT_EQ(special->image->color.r, 1.f);
  EXPECT_EQ(special->text->text, label);
  EXPECT_NE(special->numBlock, nullptr);
  Tile* plain = grid->generateTile(3, {0, 0}, grid->gameObject());
  plain->init(3);
  EXPECT_EQ(plain->image->sprite(), "hm_tile");
  EXPECT_EQ(plain->text->text, grid->nums().getNameByNumIndex(3));
  EXPECT_EQ(plain->numBlock, nullptr);

  TileArea* cell = grid->floorTile(18);
  // These steps build on each other: the material set here has to survive fillSelf(10) and
  // fillDraw(3), and goes only with clearSelf.
  cell->fillDraw(10);
  EXPECT_EQ(cell->material(), grid->materialFor(10));
  cell->fillSelf(10);
  EXPECT_EQ(cell->material(), grid->materialFor(10));
  cell->fillDraw(3);  // ordinary numbers leave the material alone
  EXPECT_EQ(cell->material(), grid->materialFor(10));
  cell->clearSelf();
  EXPECT_EQ(cell->material(), "");
  EXPECT_FALSE(cell->isFilling);
}

}  // namespace
}  // namespace game
