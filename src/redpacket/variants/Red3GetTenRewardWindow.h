#pragma once
#include <vector>

#include "framework/ui/WindowBase.h"
#include "platform/routine/Routine.h"
#include "redpacket/variants/Red3GetTenRewardParams.h"

namespace quvi::cashRedPacket {

class Red3GetTenRewardWindowCtrl;
class Reward3Get100RewardItem;

// The prizes of one draw (one or ten): the tiles appear 0.15 s apart, a single
// prize at double size; game props are handed to the game when it opens.
class Red3GetTenRewardWindow : public framework::WindowBase {
 public:
  static constexpr float showRewardInterval = 0.15f;

  void OnLoadSuccess() override;
  void OnCreate() override;
  void OnClose() override;
  void OnConfirm();

  // The props of a reply, (prop type, count) in row order.
  static std::vector<std::pair<int, int>> Props(const GCRed3Lottery& reply);
  // Tiles to reveal: the tile count, cut to each present list's length.
  static int StepCount(const GCRed3Lottery& reply, int tiles);

  Red3GetTenRewardParams params;
  std::vector<Reward3Get100RewardItem*> _rewardItems;
  int startNum = 0;
  bool isHaveRedPacket = false;
  bool revealed = false;
  Red3GetTenRewardWindowCtrl* ctrl = nullptr;

 private:
  engine::Routine Reveal();
};

}  // namespace quvi::cashRedPacket
