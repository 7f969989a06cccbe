#pragma once
#include <array>

#include "game/Board.h"
#include "game/GroupInput.h"
#include "platform/core/Component.h"

namespace game {

// Follows the pointer for the offered group: press, drag with target highlighting,
// drop or snap back, tap to turn, and the idle hint. The rules live in GroupInput.
class MoveManager : public engine::Component, public GroupInputListener {
 public:
  static MoveManager* Instance();
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  GroupInput& input() { return input_; }
  // The group's home in the board's frame.
  Vec2 fixedBirthPos;
  // Pointer area of the group, half sizes in reference units around the home.
  Vec2 touchHalfSize{230, 170};

  Cube calcNewCoor(Vec2 p) const { return Board::calcNewCoor(p); }
  bool checkAreaPos(Vec2 p) const { return Board::checkAreaPos(p); }
  bool canPutTile();
  void DrawTileAreaSuitableOfNewTile(Vec2 displacement);
  Vec2 displacement() const { return displacement_; }

  // GroupInputListener
  void PlaySound(std::string_view name) override;
  void ShowHint() override;
  void HideHint() override;
  void DragGroup(Vec2 displacement) override;
  bool PutGroup() override;
  void SnapBack() override;
  void StartTurn() override;

 private:
  bool OverGroup(Vec2 windowPoint) const;

  GroupInput input_{*this};
  std::array<int, 2> targets_{};
  int targetCount_ = 0;
  Vec2 displacement_;
  bool pressOnGroup_ = false;
  int pressButton_ = -1;  // the board owner's button under the last press
};

}  // namespace game
