/*
 * Builds the puzzle scene and plays each move on it: the model works out placements, merges,
 * scores and goals, and the coroutines here turn its records into tiles and animations. Tiles on
 * the grid are kept in tiles_ by uid, floor cells by cell index, and the offered group in
 * newTile_. A move runs commitGroup, then mergeTiles, then MergeSuccess, which offers the next
 * group or opens the lose panel. The hammer and the group swap each ask for a reward video first;
 * propState_ and the GroupInput flags hold off dragging and other buttons until that ends.
 */
#include "game/GridController.h"

#include "game/AnimController.h"
#include "game/Arrow.h"
#include "game/CanvasLivesFix.h"
#include "game/CoverController.h"
#include "game/EatController.h"
#include "game/GameLayout.h"
#include "game/GameServices.h"
#include "game/GuideHandClickEffect.h"
#include "game/ImageAnim.h"
#include "game/Motion.h"
#include "game/MoveManager.h"
#include "game/PuzzleCanvas.h"
#include "game/PuzzleGraphic.h"
#include "game/PuzzleNodes.h"
#include "game/QueueActionManager.h"
#include "game/Tile.h"
#include "game/TileArea.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/ui/RectTransform.h"

namespace game {
namespace {

GridController* g_instance = nullptr;

std::vector<std::string> Frames(const std::string& prefix, int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back(prefix + std::to_string(i));
  return out;
}

// Reference layout (y down) to the canvas frame (centre origin, y up).
Vec2 Canvas(float refX, float refY) {
  // The centre of the reference layout maps to (0, 0). A refY of 0 lands half the reference height
  // above it, and y falls as refY grows.
  return {refX - GameLayout::referenceWidth / 2, GameLayout::referenceHeight / 2 - refY};
}

constexpr const char* kSpecialSprites[3] = {"hm_tile_gold", "hm_tile_rainbow", "hm_tile_ruby"};

void InitAnim(AnimController* anim, PuzzleGraphic* image, const std::string& rest) {
  anim->image = image;
  anim->tileSprite = anim->goalSprite = anim->levelSprite = rest;
  anim->animationSprites = Frames("hm_pop_", 8);
  anim->eatSprites1 = Frames("hm_eat1_", 6);
  anim->eatSprites2 = Frames("hm_eat2_", 6);
}

}  // namespace

GridController* GridController::Instance() { return g_instance; }

// The first controller to wake becomes the instance; a later one leaves it in place. The model is
// built on nums_ before Start has loaded the tables, so initParam has to wait until then.
void GridController::Awake() {
  if (!g_instance) g_instance = this;
  services_ = &GameServices::Current();
  model_ = std::make_unique<PuzzleModel>(nums_, *services_->random, *services_->store, *services_->redPacket);
}

void GridController::OnDestroy() {
  if (g_instance == this) g_instance = nullptr;
}

void GridController::Start() {
  // Tables, saved progress, the board, the special looks, then the goal and the first group.
  nums_.init(engine::Paths::DataDir());
  model_->initParam();
  if (model_->recordFirstStart(services_->today())) engine::Debug::Log("first start: " + services_->today());
  BuildScene();
  // Both maps must be filled before the goal and the first group are created: generateTile takes a
  // special tile's sprite from matDict_, and createGoal reads both.
  for (int k = 0; k < 3; ++k) {
    matDict_[GameConstant::specialList[k]] = kSpecialSprites[k];
    spDict_[GameConstant::specialList[k]] = kSpecialSprites[k];
  }
  shownScore_ = model_->currScore();
  shownBest_ = model_->maxScore();
  RefreshLabels(shownScore_, shownBest_);
  RefreshLevel();
  StartCoroutine(createGoal());
  StartCoroutine(FirstGroup());
}

engine::Routine GridController::FirstGroup() {
  co_await engine::WaitForSeconds(0.01);
  setUpNewTile();
}

// ---------------------------------------------------------------- scene

void GridController::BuildScene() {
  engine::GameObject* root = gameObject();
  canvas_ = GetComponent<PuzzleCanvas>();
  if (!canvas_) canvas_ = root->AddComponent<PuzzleCanvas>();
  if (!GetComponent<CanvasLivesFix>()) root->AddComponent<CanvasLivesFix>();
  queue_ = root->AddComponent<QueueActionManager>();
  move_ = root->AddComponent<MoveManager>();
  move_->fixedBirthPos = GameLayout::homeInBoard();

  BuildHud(root);
  BuildProps(root);

  board_ = PuzzleNodes::Node("Board", root, Canvas(GameLayout::boardCentre.x, GameLayout::boardCentre.y), {1050, 910});
  PuzzleNodes::Image("Plate", board_, "hm_plate", {0, -12}, {1050, 934});
  // Floor, tiles, links and eat images get separate parents under the board, yet they are placed
  // with the same cell positions, so a tile can be set onto a cell without converting coordinates.
  floorParent_ = PuzzleNodes::Node("Floor", board_);
  generateFloor();
  gridParent_ = PuzzleNodes::Node("Grid", board_);
  coverParent_ = PuzzleNodes::Node("Covers", board_);
  eatParent_ = PuzzleNodes::Node("Eats", board_);
  flutterText_ = PuzzleNodes::Label("FlutterText", board_, "", {0, 0}, {300, 90}, 60, PuzzleTheme::white, true, true);
  flutterText_->visible = false;

  birthParent_ = PuzzleNodes::Node("Birth", root, Canvas(GameLayout::groupHome.x, GameLayout::groupHome.y), {460, 340});
  PuzzleNodes::Image("HomeShadow", birthParent_, "hm_glow", {0, -4}, {340, 280}, Hex(0xFFFFFF, 90));
  birthPos_ = PuzzleNodes::Node("BirthPos", birthParent_, {0, 0}, {300, 200});
}

void GridController::BuildHud(engine::GameObject* root) {
  engine::GameObject* hud = PuzzleNodes::Node("Hud", root);
  // Player level: badge with the level, the experience bar, the next level at its end.
  PuzzleNodes::Image("LevelBarBg", hud, "hm_bar_bg", Canvas(540, 112), {720, 46});
  levelSlider_ = PuzzleNodes::Image("LevelBarFill", hud, "hm_bar_fill", Canvas(540, 112), {708, 34});
  levelSliderText_ = PuzzleNodes::Label("LevelBarText", hud, "0/10", Canvas(540, 112), {600, 46}, 28, PuzzleTheme::white, true, true);
  PuzzleNodes::Image("LevelBadge", hud, "hm_badge", Canvas(150, 112), {132, 132});
  currLevelText_ = PuzzleNodes::Label("CurrLevelText", hud, "1", Canvas(150, 114), {120, 80}, 56, PuzzleTheme::white, true, true);
  PuzzleNodes::Image("NextLevelBadge", hud, "hm_badge", Canvas(930, 112), {96, 96});
  nextLevelText_ = PuzzleNodes::Label("NextLevelText", hud, "2", Canvas(930, 114), {90, 64}, 40, PuzzleTheme::white, true, true);

  // Current score on the left, best score on the right of the goal.
  PuzzleNodes::Image("ScorePanel", hud, "hm_hud_panel", Canvas(190, 340), {270, 150});
  PuzzleNodes::Label("ScoreCaption", hud, "得分", Canvas(190, 304), {220, 44}, 30, PuzzleTheme::textSecondary, true);
  currScoreText_ = PuzzleNodes::Label("CurrScoreText", hud, "0", Canvas(190, 360), {250, 70}, 60, PuzzleTheme::text, true);
  PuzzleNodes::Image("BestPanel", hud, "hm_hud_panel", Canvas(890, 340), {270, 150});
  PuzzleNodes::Image("Crown", hud, "hm_crown", Canvas(822, 302), {52, 40});
  PuzzleNodes::Label("BestCaption", hud, "最高分", Canvas(912, 304), {160, 44}, 30, PuzzleTheme::textSecondary, true);
  maxScoreText_ = PuzzleNodes::Label("MaxScoreText", hud, "0", Canvas(890, 360), {250, 70}, 60, PuzzleTheme::text, true);

  // Goal: a gold frame with the goal tile, its lock mark, the ribbon on top.
  goal_ = PuzzleNodes::Node("Goal", hud, Canvas(540, 352), {230, 240});
  PuzzleNodes::Image("GoalFrame", goal_, "hm_goal_frame", {0, -4}, {220, 230});
  engine::GameObject* goalTile = PuzzleNodes::Node("GoalTile", goal_, {0, 2}, {130, 140});
  goalTile->transform()->SetLocalScale(1.25f);
  goalImage_ = PuzzleNodes::Image("GoalImage", goalTile, "hm_tile", {0, 0}, {130, 140});
  goalAnim_ = goalImage_->gameObject()->AddComponent<AnimController>();
  InitAnim(goalAnim_, goalImage_, "hm_tile");
  goalSpecial_ = PuzzleNodes::Image("GoalSpecial", goalTile, "hm_tile_gold", {0, 0}, {130, 140});
  goalSpecial_->visible = false;
  goalText_ = PuzzleNodes::Label("GoalText", goalTile, "", {0, 2}, {130, 90}, 56, PuzzleTheme::white, true, true);
  goalLock_ = PuzzleNodes::Image("GoalLock", goal_, "hm_lock", {88, -86}, {64, 72});
  PuzzleNodes::Image("GoalRibbon", hud, "hm_ribbon", Canvas(540, 222), {230, 64});
  PuzzleNodes::Label("GoalCaption", hud, "目标", Canvas(540, 218), {220, 56}, 36, PuzzleTheme::white, true, true);
}

// One TileArea per cell, pushed in cell order, so position i in floorTiles_ is cell i. floorTile
// and the targets of commitGroup rely on that.
void GridController::generateFloor() {
  floorTiles_.clear();
  const Board& board = model_->board();
  for (int i = 0; i < GameConstant::cellCount; ++i) {
    const auto& cell = board.cell(i);
    const bool decorated = cell.decorated;
    PuzzleGraphic* img = PuzzleNodes::Image("Cell" + std::to_string(i), floorParent_,
                                            decorated ? "hm_cell_decorated" : "hm_cell",
                                            cell.position, {130, 140});
    PuzzleGraphic* hl = PuzzleNodes::Image("Highlight", img->gameObject(), "hm_tile", {0, 0}, {118, 128});
    hl->visible = false;
    TileArea* area = img->gameObject()->AddComponent<TileArea>();
    area->x = cell.coor.x;
    area->y = cell.coor.y;
    area->z = cell.coor.z;
    area->floorIndex = i;
    area->image = img;
    area->highlight = hl;
    floorTiles_.push_back(area);
  }
}

TileArea* GridController::floorTile(int index) const {
  if (index < 0 || index >= int(floorTiles_.size())) return nullptr;
  return floorTiles_[index].get();
}

Vec2 GridController::cellPosition(int cell) const { return model_->board().cell(cell).position; }

Tile* GridController::tileByUid(uint32_t uid) const {
  auto it = tiles_.find(uid);
  return it == tiles_.end() ? nullptr : it->second.get();
}

std::string GridController::materialFor(int index) const {
  auto it = matDict_.find(index);
  return it == matDict_.end() ? std::string() : it->second;
}

// Only builds the nodes. The caller still has to call init, set the uid and, for a tile on the
// grid, set its area and add it to tiles_; until then tileByUid cannot find it. A special index
// gets a glow, its own sprite, a number plate and its name as label, while a plain one starts from
// hm_tile with an empty label.
Tile* GridController::generateTile(int index, Vec2 position, engine::GameObject* parent) {
  const bool special = GameConstant::isSpecialNumber(index);
  engine::GameObject* root = PuzzleNodes::Node("Tile", parent, position, {130, 140});
  Tile* tile = root->AddComponent<Tile>();
  if (special) PuzzleNodes::Image("Glow", root, "hm_glow", {0, -2}, {200, 210});
  PuzzleNodes::Image("Shadow", root, "hm_tile_shadow", {0, -8}, {150, 160});
  const std::string mat = special ? materialFor(index) : std::string();
  tile->image = PuzzleNodes::Image("Image", root, special ? mat : "hm_tile", {0, 0}, {130, 140});
  tile->mat = mat;
  tile->anim = tile->image->gameObject()->AddComponent<AnimController>();
  InitAnim(tile->anim, tile->image, "hm_tile");
  const std::string& name = nums_.getNameByNumIndex(index);
  if (special) tile->numBlock = PuzzleNodes::Image("NumBlock", root, "hm_number_plate", {0, 3}, {96, 60});
  tile->text = PuzzleNodes::Label("Label", root, special ? name : "", {0, 3}, {126, 90},
                                  PuzzleTheme::numberSize(int(name.size())), PuzzleTheme::white, true, true);
  return tile;
}

// ---------------------------------------------------------------- labels

void GridController::RefreshLabels(int score, int best) {
  if (currScoreText_) currScoreText_->text = std::to_string(score);
  if (maxScoreText_) maxScoreText_->text = std::to_string(best);
}

// Levels count from 0 in the model and from 1 on screen: level 0 puts 1 on the badge and 2 at the
// end of the bar.
void GridController::RefreshLevel() {
  const int level = model_->playerLevel();
  currLevelText_->text = std::to_string(level + 1);
  nextLevelText_->text = std::to_string(level + 2);
  const int need = model_->levelSliderMax(), value = model_->levelSliderValue();
  // The lower bound of 0.08 keeps a small value visible: 3 of 10 fills 0.3, but 1 of 50 would be
  // 0.02 and is drawn as 0.08. A need of zero skips the division, and a value of zero hides the
  // bar altogether.
  levelSlider_->fillAmount = need > 0 ? std::max(0.08f, float(value) / float(need)) : 0.f;
  levelSlider_->visible = value > 0;
  levelSliderText_->text = std::to_string(value) + "/" + std::to_string(need);
}

// Takes the totals from the caller rather than the model, because in the middle of a chain the
// model already holds the final ones.
void GridController::addSoreView(int score, Vec2 position, int scoreAfter, int bestAfter) {
  RefreshLabels(scoreAfter, bestAfter);
  flutterText_->text = "+" + std::to_string(score);
  flutterText_->transform()->SetAnchoredPosition({position.x, position.y + GameConstant::tileHeight});
  flutterText_->visible = true;
  // Stops the previous timer, which would otherwise hide the new text too early: with scores 0.2 s
  // apart, the second would vanish after 0.1 s.
  if (flutter_) StopCoroutine(flutter_);
  engine::Ref<PuzzleGraphic> text(flutterText_);
  // The lambda captures nothing and takes the Ref as a parameter: a coroutine's parameters are
  // copied into its frame, while captures die with the lambda object, here at the end of
  // addSoreView.
  auto hide = [](engine::Ref<PuzzleGraphic> t) -> engine::Routine {
    co_await engine::WaitForSeconds(0.3);
    if (t) t->visible = false;
  };
  flutter_ = StartCoroutine(hide(text));
}

// ---------------------------------------------------------------- group

void GridController::resetBirth() {
  birthPos_->transform()->SetAnchoredPosition({0, 0});
  birthPos_->transform()->SetLocalRotation(0);
}

void GridController::resetBirthPos() { birthPos_->transform()->SetAnchoredPosition({0, 0}); }

void GridController::setUpNewTile() {
  // Does nothing while a group is on show or the model still holds one, so a caller that wants a
  // new group must first empty both newTile_ and the model's group.
  if (!newTile_.empty() || model_->groupCount() > 0) return;
  const bool offered = model_->setUpNewTile();
  resetBirth();
  if (!offered) return;
  for (int i = 0; i < model_->groupCount(); ++i) {
    const GroupTile& g = model_->groupTile(i);
    Tile* t = generateTile(g.id, model_->groupTileOffset(i), birthPos_);
    t->init(g.id);
    t->uid = g.uid;
    newTile_.push_back(t);
  }
  move_->input().OnGroupOffered(model_->groupCount() == 2);
}

void GridController::rotate() { StartCoroutine(RotateRoutine()); }

// Turns the holder by 60 degrees from its current angle: from 0 the first turn ends at -60 and the
// next at -120. The model's pair is rotated only after the animation, and EndTurn follows 0.05 s
// later.
engine::Routine GridController::RotateRoutine() {
  engine::Ref<engine::GameObject> home(birthPos_);
  const float target = birthPos_->transform()->localRotation() - 60.f;
  co_await Motion::RotateTo(home, target, 0.05f, engine::Ease::Linear);
  model_->rotatePair();
  for (const engine::Ref<Tile>& t : newTile_)
    if (t) t->rotateSelf(target);
  co_await engine::WaitForSeconds(0.05);
  move_->input().EndTurn();
}

void GridController::playGuideAnim() {
  // Counting stops even when the guide is already up, since the early return comes after this
  // line. stopGuideAnim only removes the hand and does not start counting again.
  move_->input().setCanCountTime(false);
  if (guideObj_) return;
  // The hand rests on the lower tile, pointing at the group, clear of the banner strip.
  engine::GameObject* hint = PuzzleNodes::Node("Guide", birthParent_, {40, -70}, {160, 160});
  PuzzleGraphic* ring = PuzzleNodes::Image("Ring", hint, "hm_hand_ring", {-18, 54}, {110, 110});
  GuideHandClickEffect* fx = ring->gameObject()->AddComponent<GuideHandClickEffect>();
  fx->ring = ring;
  PuzzleGraphic* hand = PuzzleNodes::Image("Hand", hint, "hm_hand", {0, 0}, {110, 140});
  ImageAnim* breathe = hand->gameObject()->AddComponent<ImageAnim>();
  breathe->currAnimType = ImageAnim::AnimType::HuXi;
  PuzzleGraphic* arrow = PuzzleNodes::Image("Arrow", hint, "hm_arrow", {120, 170}, {56, 64});
  arrow->transform()->SetLocalRotation(180);
  Arrow* a = arrow->gameObject()->AddComponent<Arrow>();
  a->image = arrow;
  guideObj_ = hint;
}

void GridController::stopGuideAnim() {
  if (guideObj_) engine::Destroy(guideObj_.get());
  guideObj_ = nullptr;
}

// Tiles move only after the model accepts the targets, so a refusal returns false with the group
// untouched. Targets are cell indices in the order of newTile_. The tiles stay listed in newTile_
// until MergeSuccess clears it, so destroyGroupTiles must not run in between: it would destroy
// tiles that now lie on the grid.
bool GridController::commitGroup(const std::array<int, 2>& targets, int count) {
  if (!model_->canPutTile(targets, count)) return false;
  for (int i = 0; i < count && i < int(newTile_.size()); ++i) {
    Tile* t = newTile_[i].get();
    TileArea* cell = floorTile(targets[i]);
    if (!t || !cell) continue;
    cell->SetTint(engine::Color::White());
    t->area = cell;
    cell->isFilling = true;
    // The parent changes first because the position and angle that follow are local to it; the
    // zero angle drops the turn the group had at home.
    t->transform()->SetParent(gridParent_->transform());
    t->transform()->SetAnchoredPosition({cellPosition(targets[i]).x, cellPosition(targets[i]).y});
    t->transform()->SetLocalRotation(0);
    t->rotateNoAnim();
    t->setUp(cell->x, cell->y, cell->z);
    tiles_[t->uid] = t;
  }
  return true;
}

// ---------------------------------------------------------------- merge chain

void GridController::beforeDestroy(Tile* e) {
  // The link image is hidden and forgotten here, so the loop over covDict_ at the end of the merge
  // does not hide it again.
  auto it = covDict_.find(e->uid);
  if (it != covDict_.end()) {
    if (it->second) it->second->hide();
    covDict_.erase(it);
  }
  if (e->area) e->area->clearSelf();
  e->isDestroy = true;
  // The object is only switched off and stays in tiles_; mergeTiles destroys it after the batches
  // have played.
  e->gameObject()->SetActive(false);
}

engine::Routine GridController::mergeTiles(int compare) {
  // Stays set until MergeSuccess; the setting panel and the reward of a group swap check it.
  moving_ = true;
  GroupInput& input = move_->input();
  input.setCanTriggerBtn(false);
  input.setCanCountTime(false);
  // The model finishes the chain in this one call, so from here on its score is that of the end of
  // the move, while the screen still shows the start.
  const MoveResult r = model_->mergeTiles(compare);
  ++moves_;
  int combineCount = 0;
  for (const MergeRecord& m : r.merges) {
    ++combineCount;
    input.setCanTriggerBtn(false);
    engine::Ref<Tile> root(tileByUid(m.rootUid));
    // Links from every gathered tile towards the tile it was found from.
    covDict_.clear();
    if (root) {
      root->ShowPlate(false);
      root->ShowLabel(false);
    }
    for (int k = m.firstLink; k < m.firstLink + m.linkCount; ++k) {
      const LinkStep& link = r.links[k];
      Tile* t = tileByUid(link.tileUid);
      if (!t) continue;
      t->ShowPlate(false);
      t->ShowLabel(false);
      const Vec2 a = cellPosition(link.cell), b = cellPosition(link.towardsCell);
      PuzzleGraphic* img = PuzzleNodes::Image("Cover", coverParent_, "hm_link", {(a.x + b.x) / 2, (a.y + b.y) / 2}, {96, 34});
      CoverController* cover = img->gameObject()->AddComponent<CoverController>();
      cover->covImg = img;
      cover->show(link.direction, link.tileId);
      covDict_[link.tileUid] = cover;
    }
    co_await engine::WaitForSeconds(0.1);

    // Eat batches, farthest ring first.
    for (int b = 0; b < m.batchCount; ++b) {
      // One queue entry per batch number. With eats numbered 0, 0, 1 the first entry holds two
      // steps and the second holds one, so steps of the same ring stay together.
      std::vector<QueueAction> batch;
      for (int k = m.firstEat; k < m.firstEat + m.eatCount; ++k) {
        const EatStep& e = r.eats[k];
        if (e.batch != b) continue;
        const Vec2 a = cellPosition(e.cell), p = cellPosition(e.towardsCell);
        PuzzleGraphic* img = PuzzleNodes::Image("Eat", eatParent_, "hm_eat1_0", {(a.x + p.x) / 2, (a.y + p.y) / 2}, {130, 50});
        img->transform()->SetLocalRotation(float(GameConstant::eatAngle(e.direction)));
        EatController* eat = img->gameObject()->AddComponent<EatController>();
        eat->eatImg = img;
        eat->anim = img->gameObject()->AddComponent<AnimController>();
        InitAnim(eat->anim, img, "hm_eat1_0");
        img->gameObject()->SetActive(false);
        // The steps run later, so the lambdas copy plain values and hold the component by Ref
        // instead of keeping the loop's references.
        engine::Ref<EatController> eatRef(eat);
        const uint32_t eatenUid = e.eatenUid;
        const int towardsId = e.towardsId;
        const bool isAll = e.isAll;
        QueueAction step;
        step.StartAction = [this, eatRef, eatenUid, towardsId] {
          if (eatRef) eatRef->show(towardsId);
          if (Tile* eaten = tileByUid(eatenUid)) beforeDestroy(eaten);
        };
        step.routine = [eatRef, isAll]() -> engine::Routine {
          // Hands on the eat animation's own routine; if the component is gone, a motion of length
          // 0 still gives the queue a routine to wait for.
          if (eatRef) return eatRef->showAnim(isAll, nullptr);
          return Motion::Run(0, [](float) {});
        };
        batch.push_back(std::move(step));
      }
      queue_->AppendAction(std::move(batch));
    }
    co_await queue_->ExecuteAllActions();
    co_await engine::WaitForSeconds(QueueActionManager::batchInterval);

    // The eaten tiles go; the root shrinks away and the next number appears on its cell.
    for (int k = m.firstEat; k < m.firstEat + m.eatCount; ++k) {
      const EatStep& e = r.eats[k];
      if (Tile* eaten = tileByUid(e.eatenUid)) engine::Destroy(eaten->gameObject());
      tiles_.erase(e.eatenUid);
      if (TileArea* cell = floorTile(e.cell)) cell->clearSelf();
    }
    for (auto& [uid, cover] : covDict_)
      if (cover) cover->hide();
    covDict_.clear();
    // combineCount grows by one for each merge of the chain, so the third merge plays
    // efx_combine_3 with the default sounds.
    services_->sounds->playCombineSound(combineCount);
    TileArea* rootArea = floorTile(m.rootCell);
    if (rootArea) rootArea->clearSelf();
    if (root) {
      co_await Motion::ScaleTo(engine::Ref<engine::GameObject>(root->gameObject()), 0.f, 0.3f);
      if (root) engine::Destroy(root->gameObject());
    } else {
      co_await engine::WaitForSeconds(0.3);
    }
    tiles_.erase(m.rootUid);

    Tile* t = generateTile(m.newId, cellPosition(m.rootCell), gridParent_);
    const bool special = GameConstant::isSpecialNumber(m.newId);
    // During the pop a special tile looks like a plain one; its plate and the sprite from mat come
    // back after the animation, together with the label.
    if (special) {
      t->ShowPlate(false);
      t->image->SetSprite("hm_tile");
    }
    t->init(m.newId);
    t->area = rootArea;
    if (rootArea) {
      rootArea->fillSelf(m.newId);
      rootArea->isFilling = true;
    }
    t->ShowLabel(false);
    if (rootArea) t->setUp(rootArea->x, rootArea->y, rootArea->z);
    t->uid = m.newUid;
    // Registered under the uid from the record, so a following record of the chain can find this
    // tile as its root or as an eaten tile.
    tiles_[m.newUid] = t;
    engine::Ref<Tile> tr(t);
    co_await t->anim->PlayTileAnimation();
    if (!tr) continue;
    engine::Ref<engine::GameObject> tg(tr->gameObject());
    co_await Motion::ScaleTo(tg, 1.1f, 0.005f, engine::Ease::OutQuad);
    co_await Motion::ScaleTo(tg, 1.f, 0.005f, engine::Ease::Linear);
    if (!tr) continue;
    tr->ShowLabel(true);
    if (special) {
      tr->ShowPlate(true);
      tr->image->SetSprite(tr->mat);
    }
    addSoreView(m.score, cellPosition(m.rootCell), m.scoreAfter, m.maxScoreAfter);
    co_await engine::WaitForSeconds(0.1);
    if (m.goalReached) {
      co_await handlerAchieveGoal(tr);
      // The tile has gone to the goal and left the grid, so the chain stops here and no further
      // record is played.
      break;
    }
  }
  // Experience, player level, then the end of the move.
  RefreshLabels(model_->currScore(), model_->maxScore());
  RefreshLevel();
  if (r.levelUp) {
    // The badge pops with the new level while the panel opens.
    engine::Ref<engine::GameObject> badge(currLevelText_->gameObject());
    auto pop = [](engine::Ref<engine::GameObject> b) -> engine::Routine {
      co_await Motion::ScaleTo(b, 1.4f, 0.15f, engine::Ease::OutQuad);
      co_await Motion::ScaleTo(b, 1.f, 0.25f, engine::Ease::OutBack);
    };
    StartCoroutine(pop(badge));
    services_->panels->showUpgradePanel(model_->playerLevel());
  }
  MergeSuccess(r.lost);
}

// Ends the move. newTile_ is cleared first, since setUpNewTile refuses to work while it has
// entries; the placed tiles live on in tiles_. After a loss no group is offered here, and the next
// one comes from resetGame or continueGame.
void GridController::MergeSuccess(bool lost) {
  newTile_.clear();
  moving_ = false;
  GroupInput& input = move_->input();
  input.OnMoveEnded(lost);
  if (lost) {
    services_->panels->showLosePanel(model_->currScore(), model_->maxScore());
    return;
  }
  setUpNewTile();
}

// ---------------------------------------------------------------- goal

engine::Routine GridController::createGoal() {
  // The plain tile and its colour come first, then the pop and a short bounce to 1.1 and back; the
  // name or special look is set only after these.
  const int g = nums_.getGoalIDByLevel(model_->cubeLevel());
  engine::Ref<engine::GameObject> goal(goal_);
  goalImage_->color = PuzzleNodes::ToColor(PuzzleTheme::tileColor(g));
  goalImage_->SetSprite("hm_tile");
  // handlerAchieveGoal leaves the goal at scale 0; without this the pop animation would play
  // unseen.
  goal_->transform()->SetLocalScale(1.f);
  goalText_->text.clear();
  co_await goalAnim_->PlayGoalAnimation();
  co_await Motion::ScaleTo(goal, 1.1f, 0.1f);
  co_await Motion::ScaleTo(goal, 1.f, 0.1f);
  const int gi = nums_.getGoalIndexByLevel(model_->cubeLevel());
  if (GameConstant::isSpecialNumber(gi)) {
    goalSpecial_->SetSprite(spDict_[gi]);
    goalSpecial_->visible = true;
    goalImage_->SetSprite(matDict_[gi]);
    goalText_->text = nums_.getGoalNameByLevel(model_->cubeLevel());
  } else {
    const std::string& name = nums_.getGoalNameByLevel(model_->cubeLevel());
    goalText_->text = name;
    goalText_->fontSize = PuzzleTheme::numberSize(int(name.size()));
  }
  services_->sounds->PlaySound("new");
}

// mergeTiles waits for this, so no new group is offered until the next goal stands. The tile grows
// to 3 and moves to the goal at the same time in 0.5 s, rests until 1 s, shrinks to 1.5 in 0.25 s,
// then tile and goal shrink to nothing together in another 0.25 s.
engine::Routine GridController::handlerAchieveGoal(engine::Ref<Tile> t) {
  services_->sounds->PlaySound("level_lock");
  move_->input().setCanMoveNewTile(false);
  if (!t) co_return;
  engine::Ref<engine::GameObject> tg(t->gameObject());
  // The tile hangs under the grid, so the goal's canvas position is turned into the grid's local
  // frame before the move.
  const Vec2 goalPos = canvas_->canvasToLocal(gridParent_->transform(), canvas_->canvasPosition(goal_->transform()));
  t->StartCoroutine(Motion::ScaleTo(tg, 3.f, 0.5f));
  t->StartCoroutine(Motion::MoveTo(tg, goalPos, 0.5f));
  co_await engine::WaitForSeconds(1.0);
  goalText_->text.clear();
  goalLock_->visible = false;
  co_await Motion::ScaleTo(tg, 1.5f, 0.25f);
  services_->sounds->PlaySound("drop");
  engine::Ref<engine::GameObject> goal(goal_);
  StartCoroutine(Motion::ScaleTo(goal, 0.f, 0.25f));
  co_await Motion::ScaleTo(tg, 0.f, 0.25f);
  if (t) {
    // The cell is emptied and the uid dropped before the object is destroyed, so later lookups do
    // not return the delivered tile.
    if (t->area) t->area->clearSelf();
    t->area = nullptr;
    tiles_.erase(t->uid);
    engine::Destroy(t->gameObject());
  }
  resetGoal();
  co_await createGoal();
  goalLock_->visible = true;
}

void GridController::resetGoal() {
  goalSpecial_->visible = false;
  goalImage_->SetSprite("hm_tile");
}

// ---------------------------------------------------------------- props

void GridController::BuildProps(engine::GameObject* root) {
  engine::GameObject* props = PuzzleNodes::Node("Props", root);
  auto roundButton = [&](const char* name, Vec2 ref, const char* icon, const char* caption) {
    PuzzleGraphic* btn = PuzzleNodes::Image(name, props, "circle", Canvas(ref.x, ref.y), {150, 150},
                                            PuzzleTheme::panel);
    PuzzleNodes::Image("Ring", btn->gameObject(), "icon_ring", {0, 0}, {150, 150},
                       PuzzleTheme::panelHeader);
    PuzzleNodes::Image("Icon", btn->gameObject(), icon, {0, 6}, {84, 84}, PuzzleTheme::text);
    PuzzleNodes::Image("Video", btn->gameObject(), "icon_video", {50, 50}, {54, 54}, PuzzleTheme::cashGreen);
    PuzzleNodes::Label("Caption", btn->gameObject(), caption, {0, -102}, {200, 44}, 30, PuzzleTheme::text, true);
    return btn;
  };
  hammerBtn_ = roundButton("HammerBtn", {150, GameLayout::propsY}, "icon_hammer", "锤子");
  // The hammer's colour while not armed, which using it or restarting brings back.
  hammerIdleTint_ = hammerBtn_->color;
  resetBtn_ = roundButton("ResetBtn", {930, GameLayout::propsY}, "icon_refresh", "换一换");
  settingBtn_ = PuzzleNodes::Image("SettingBtn", props, "circle", Canvas(1010, 222), {84, 84},
                                   PuzzleTheme::panelHeader);
  PuzzleNodes::Image("Icon", settingBtn_->gameObject(), "icon_gear", {0, 0}, {56, 56});
}

// Tests a box around the node's centre in canvas units, edges included: a node 150 wide is hit up
// to 75 to either side. The point arrives in window coordinates and is converted first. A missing
// or inactive node gives false.
bool GridController::HitNode(const engine::GameObject* node, Vec2 windowPoint) const {
  if (!node || !canvas_ || !node->activeInHierarchy()) return false;
  const Vec2 c = canvas_->canvasPosition(node->transform());
  const Vec2 p = canvas_->windowToCanvas(windowPoint);
  const engine::Vector2 size = node->transform()->sizeDelta();
  return std::abs(p.x - c.x) <= size.x / 2 && std::abs(p.y - c.y) <= size.y / 2;
}

// Hammer marks are tested before the fixed buttons, and only while the hammer is armed. A mark
// returns kTileMarkBase plus its cell, so cell 7 gives kTileMarkBase + 7, which clickButton turns
// back into cell 7.
int GridController::buttonAt(Vec2 w) const {
  if (propState_ == PropState::HammerArmed) {
    for (const auto& [uid, t] : tiles_)
      if (t && t->hammer && t->hammer->visible && t->area && HitNode(t->gameObject(), w))
        return kTileMarkBase + t->area->floorIndex;
  }
  if (hammerBtn_ && HitNode(hammerBtn_->gameObject(), w)) return kHammerButton;
  if (resetBtn_ && HitNode(resetBtn_->gameObject(), w)) return kResetButton;
  if (settingBtn_ && HitNode(settingBtn_->gameObject(), w)) return kSettingButton;
  return kNoButton;
}

Vec2 GridController::buttonCentre(int button) const {
  PuzzleGraphic* g = button == kHammerButton ? hammerBtn_ : button == kResetButton ? resetBtn_
                     : button == kSettingButton ? settingBtn_ : nullptr;
  if (!g || !canvas_) return {};
  return canvas_->canvasToWindow(canvas_->canvasPosition(g->transform()));
}

void GridController::clickButton(int button) {
  if (button == kHammerButton) {
    handleHammerBtn();
  } else if (button == kResetButton) {
    handleResetNewTile();
  } else if (button == kSettingButton) {
    showSettingPanel();
  } else if (button >= kTileMarkBase) {
    const PlacedTile& placed = model_->tileAt(std::clamp(button - kTileMarkBase, 0, GameConstant::cellCount - 1));
    if (Tile* t = tileByUid(placed.uid)) t->clickHammer();
  }
}

engine::Color GridController::hammerTint() const {
  return hammerBtn_ ? hammerBtn_->color : engine::Color::White();
}

// Ends a prop request, whether it was used, closed or refused: the state returns to Idle and both
// input locks are released together.
void GridController::unlockProps() {
  propState_ = PropState::Idle;
  GroupInput& input = move_->input();
  input.setCanMoveNewTile(true);
  input.setCanTriggerBtn(true);
}

// Locks first, then asks for the video. armHammer runs on the reward, unlockProps on the other
// callback or on a refusal. After arming, the locks stay until handleHammer has removed a tile.
void GridController::handleHammerBtn() {
  services_->sounds->PlaySound("button");
  GroupInput& input = move_->input();
  input.ResetIdle();
  if (!input.canTriggerBtn() || propState_ != PropState::Idle) return;
  input.setCanMoveNewTile(false);
  // With no tile on the grid there is nothing to hit, so the drag lock is taken back and no video
  // is asked for.
  if (tiles_.empty()) {
    input.setCanMoveNewTile(true);
    return;
  }
  input.setCanTriggerBtn(false);
  propState_ = PropState::HammerPending;
  // Each request gets its own number. If request 4 calls back after 5 has started, the numbers
  // differ and the call is ignored; the state test also drops a close that arrives after the
  // reward has armed the hammer.
  const int request = ++propRequest_;
  engine::Ref<GridController> self(this);
  const bool asked = services_->ads->ShowRewardVideo(
      "prop_hammer",
      [self, request] {
        if (self && self->propRequest_ == request && self->propState_ == PropState::HammerPending) self->armHammer();
      },
      [self, request] {
        if (self && self->propRequest_ == request && self->propState_ == PropState::HammerPending) self->unlockProps();
      });
  // A refused request may already have called back; the state is then no longer pending and
  // nothing is left to undo.
  if (!asked && propRequest_ == request && propState_ == PropState::HammerPending) unlockProps();
}

void GridController::armHammer() {
  propState_ = PropState::HammerArmed;
  move_->input().setCanCountTime(false);
  stopGuideAnim();
  hammerBtn_->color = PuzzleNodes::ToColor(PuzzleTheme::gold);
  for (auto& [uid, t] : tiles_)
    if (t) t->showHammer();
}

// Takes one tile off the model and the view, then disarms. The model is told first because the
// cell index comes from the tile's area, which is cleared next.
void GridController::handleHammer(Tile* tile) {
  if (propState_ != PropState::HammerArmed || !tile || !tile->area) return;
  services_->sounds->PlaySound("clear");
  const uint32_t uid = tile->uid;
  model_->hammerTile(tile->area->floorIndex);
  tile->area->clearSelf();
  tile->area = nullptr;
  tiles_.erase(uid);
  // The hit tile has just left tiles_, so the loop below does not reach it and its mark is hidden
  // separately.
  tile->hideHammer();
  tile->StartCoroutine(tile->destroyByMove(true));
  for (auto& [u, t] : tiles_)
    if (t) t->hideHammer();
  hammerBtn_->color = hammerIdleTint_;
  GroupInput& input = move_->input();
  input.ResetIdle();
  input.setCanCountTime(true);
  unlockProps();
}

void GridController::destroyGroupTiles() {
  for (auto it = newTile_.rbegin(); it != newTile_.rend(); ++it)
    if (*it) engine::Destroy(it->get()->gameObject());
  newTile_.clear();
}

void GridController::handleResetNewTile() {
  GroupInput& input = move_->input();
  if (!input.canTriggerBtn() || propState_ != PropState::Idle) return;
  services_->sounds->PlaySound("button");
  input.ResetIdle();
  // Locked like the hammer while the video runs, so a late close cannot replace a
  // group that is being dragged or merged.
  input.setCanMoveNewTile(false);
  input.setCanTriggerBtn(false);
  propState_ = PropState::ResetPending;
  // Remembers which group the video was asked for, with 0 when there is none.
  propGroupUid_ = model_->groupCount() > 0 ? model_->groupTile(0).uid : 0;
  const int request = ++propRequest_;
  engine::Ref<GridController> self(this);
  const bool asked = services_->ads->ShowRewardVideo(
      "prop_reset",
      [self, request] {
        if (!self || self->propRequest_ != request || self->propState_ != PropState::ResetPending) return;
        // The group is replaced only if it is still the same one and no merge is running. newTile_
        // and the model's group are both emptied before setUpNewTile, which would otherwise return
        // at once.
        const bool sameGroup = self->model_->groupCount() > 0 && self->model_->groupTile(0).uid == self->propGroupUid_;
        if (sameGroup && !self->moving_) {
          self->destroyGroupTiles();
          self->model_->discardGroup();
          self->setUpNewTile();
        }
        // During a merge only the state goes back to Idle; the input locks are left to the running
        // move.
        if (!self->moving_) self->unlockProps();
        else self->propState_ = PropState::Idle;
      },
      [self, request] {
        if (self && self->propRequest_ == request && self->propState_ == PropState::ResetPending) self->unlockProps();
      });
  if (!asked && propRequest_ == request && propState_ == PropState::ResetPending) unlockProps();
}

// Clears view and model, then starts a goal and a group from the fresh model. tiles_ is emptied at
// once while the old tiles still play their removal, so lookups no longer see them.
void GridController::resetGame() {
  services_->sounds->PlaySound("clear");
  GroupInput& input = move_->input();
  if (!input.canTriggerBtn() || propState_ != PropState::Idle) return;
  std::vector<engine::Ref<Tile>> board;
  for (auto& [uid, t] : tiles_) board.push_back(t);
  for (auto it = board.rbegin(); it != board.rend(); ++it) {
    Tile* t = it->get();
    if (!t) continue;
    if (t->area) t->area->clearSelf();
    t->area = nullptr;
    t->StartCoroutine(t->destroyByMove(true));
  }
  destroyGroupTiles();
  tiles_.clear();
  model_->resetGame();
  resetGoal();
  StartCoroutine(createGoal());
  hammerBtn_->color = hammerIdleTint_;
  shownScore_ = 0;
  RefreshLabels(model_->currScore(), model_->maxScore());
  input.setCanMoveNewTile(true);
  setUpNewTile();
}

// Goes on with the same game: the tile on each cell listed in removedScratch_ is removed and a new
// group is offered. The goal display and the score labels are not touched here.
void GridController::continueGame() {
  GroupInput& input = move_->input();
  if (!input.canTriggerBtn() || propState_ != PropState::Idle) return;
  model_->continueGame(GameConstant::continueClearCount, removedScratch_);
  for (int cell : removedScratch_) {
    TileArea* area = floorTile(cell);
    // tiles_ is keyed by uid, not by cell, so the tile is found by comparing its area.
    for (auto it = tiles_.begin(); it != tiles_.end(); ++it) {
      Tile* t = it->second.get();
      if (!t || t->area.get() != area) continue;
      t->isDestroy = true;
      if (area) area->clearSelf();
      t->area = nullptr;
      t->StartCoroutine(t->destroyByMove(true));
      // Erasing invalidates the iterator, so the search has to end right after it.
      tiles_.erase(it);
      break;
    }
  }
  destroyGroupTiles();
  input.setCanMoveNewTile(true);
  setUpNewTile();
}

// Ignored during a merge and while a prop is pending or armed.
void GridController::showSettingPanel() {
  if (!move_->input().canTriggerBtn() || propState_ != PropState::Idle || moving_) return;
  services_->sounds->PlaySound("button");
  services_->panels->showSettingPanel();
}

}  // namespace game
