#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/GameConstant.h"
#include "game/NumController.h"
#include "game/PuzzleModel.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Color.h"
#include "platform/routine/Routine.h"

namespace game {

class AnimController;
class CoverController;
class MoveManager;
class PuzzleCanvas;
class PuzzleGraphic;
class QueueActionManager;
class Tile;
class TileArea;
struct GameServices;

// The board owner of the game screen: builds the board and its head-up display, keeps
// the rules in a PuzzleModel and animates what each move reports.
class GridController : public engine::Component {
 public:
  static GridController* Instance();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // --- board queries and tiles ---
  Tile* generateTile(int index, Vec2 position, engine::GameObject* parent);
  TileArea* floorTile(int index) const;
  Tile* tileByUid(uint32_t uid) const;
  // Sprite of a special number's material (empty for ordinary numbers).
  std::string materialFor(int index) const;

  // --- the offered group ---
  void setUpNewTile();
  void resetBirth();
  void resetBirthPos();
  void rotate();
  void playGuideAnim();
  void stopGuideAnim();
  // Places the offered group on the cells `targets` (from the model) and starts the move.
  bool commitGroup(const std::array<int, 2>& targets, int count);
  engine::Routine mergeTiles(int compare);

  // --- goal ---
  engine::Routine createGoal();
  engine::Routine handlerAchieveGoal(engine::Ref<Tile> t);
  void resetGoal();

  // --- props, restart and continue ---
  enum class PropState { Idle, HammerPending, HammerArmed, ResetPending };
  // Screen buttons of the board owner, by what `buttonAt` answers.
  enum Button { kNoButton = -1, kHammerButton = 0, kResetButton = 1, kSettingButton = 2, kTileMarkBase = 100 };
  void handleHammerBtn();
  void handleHammer(Tile* tile);
  void handleResetNewTile();
  void resetGame();
  void continueGame();
  void showSettingPanel();
  PropState propState() const { return propState_; }
  // The button under a window point: a screen button, kTileMarkBase + cell for an armed
  // tile's hammer mark, or kNoButton.
  int buttonAt(Vec2 windowPoint) const;
  void clickButton(int button);
  // Window-pixel centre of a screen button (input scripts and tests).
  Vec2 buttonCentre(int button) const;
  engine::Color hammerTint() const;

  // Level passes answered, kept here for the red-packet listener, which raises it.
  int totalSendGamePass = 0;
  int playerLevel() const { return model_->playerLevel(); }

  PuzzleModel& model() { return *model_; }
  const PuzzleModel& model() const { return *model_; }
  const NumController& nums() const { return nums_; }
  PuzzleCanvas* canvas() const { return canvas_; }
  MoveManager* moveManager() const { return move_; }
  const std::vector<engine::Ref<Tile>>& newTile() const { return newTile_; }
  engine::GameObject* birthPos() const { return birthPos_; }
  bool hintShown() const { return bool(guideObj_); }
  bool moveInProgress() const { return moving_; }
  int movesPlayed() const { return moves_; }

 private:
  void BuildScene();
  void BuildHud(engine::GameObject* root);
  void generateFloor();
  void RefreshLabels(int score, int best);
  void RefreshLevel();
  void addSoreView(int score, Vec2 position, int scoreAfter, int bestAfter);
  void beforeDestroy(Tile* e);
  void MergeSuccess(bool lost);
  engine::Routine RotateRoutine();
  engine::Routine FirstGroup();
  Vec2 cellPosition(int cell) const;
  void BuildProps(engine::GameObject* root);
  void armHammer();
  void unlockProps();
  void destroyGroupTiles();
  bool HitNode(const engine::GameObject* node, Vec2 windowPoint) const;

  NumController nums_;
  std::unique_ptr<PuzzleModel> model_;
  GameServices* services_ = nullptr;

  PuzzleCanvas* canvas_ = nullptr;
  MoveManager* move_ = nullptr;
  QueueActionManager* queue_ = nullptr;
  engine::GameObject* board_ = nullptr;
  engine::GameObject* floorParent_ = nullptr;
  engine::GameObject* gridParent_ = nullptr;
  engine::GameObject* coverParent_ = nullptr;
  engine::GameObject* eatParent_ = nullptr;
  engine::GameObject* birthParent_ = nullptr;
  engine::GameObject* birthPos_ = nullptr;
  PuzzleGraphic* flutterText_ = nullptr;
  PuzzleGraphic* currScoreText_ = nullptr;
  PuzzleGraphic* maxScoreText_ = nullptr;
  PuzzleGraphic* currLevelText_ = nullptr;
  PuzzleGraphic* nextLevelText_ = nullptr;
  PuzzleGraphic* levelSlider_ = nullptr;
  PuzzleGraphic* levelSliderText_ = nullptr;
  engine::GameObject* goal_ = nullptr;
  PuzzleGraphic* goalImage_ = nullptr;
  AnimController* goalAnim_ = nullptr;
  PuzzleGraphic* goalText_ = nullptr;
  PuzzleGraphic* goalLock_ = nullptr;
  PuzzleGraphic* goalSpecial_ = nullptr;

  std::vector<engine::Ref<TileArea>> floorTiles_;
  std::map<uint32_t, engine::Ref<Tile>> tiles_;
  std::vector<engine::Ref<Tile>> newTile_;
  std::map<uint32_t, engine::Ref<CoverController>> covDict_;
  std::map<int, std::string> matDict_, spDict_;
  engine::Ref<engine::GameObject> guideObj_;
  engine::Coroutine flutter_;
  PuzzleGraphic* hammerBtn_ = nullptr;
  engine::Color hammerIdleTint_ = engine::Color::White();
  PuzzleGraphic* resetBtn_ = nullptr;
  PuzzleGraphic* settingBtn_ = nullptr;
  PropState propState_ = PropState::Idle;
  uint32_t propGroupUid_ = 0;  // first tile of the group a reset video was asked for
  int propRequest_ = 0;        // the current video request; stale callbacks are ignored
  std::vector<int> removedScratch_;
  bool moving_ = false;
  int moves_ = 0;
  int shownScore_ = 0, shownBest_ = 0;
};

}  // namespace game
