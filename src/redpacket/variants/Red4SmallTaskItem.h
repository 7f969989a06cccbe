#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "redpacket/core/GCInitModel.h"
#include "redpacket/core/InFlightGuard.h"

namespace quvi::cashRedPacket {

class GCRed2GetTaskReward;

// One row of the small task window of strategies D and F: the task's text,
// progress and reward, and its claim, hint or claimed mark. For F a claim
// goes through the rewarded-video gate.
class Red4SmallTaskItem : public engine::Component {
 public:
  Red4SmallTaskItem() { wantsUpdate_ = false; }

  engine::Ref<engine::Text> title;
  engine::Ref<engine::RectTransform> progressBg;
  engine::Ref<engine::RectTransform> progressValue;
  engine::Ref<engine::Text> progressText;
  engine::Ref<engine::Button> getRewardBtn;
  engine::Ref<engine::Button> cantGetRewardBtn;
  engine::Ref<engine::GameObject> getCashChanceIcon;
  engine::Ref<engine::GameObject> haveGetRewardImg;
  std::string redIcon = "packet";
  std::string goldIcon = "coin";
  engine::Ref<engine::Image> rewardIcon;
  engine::Ref<engine::GameObject> RedRewardObj;
  engine::Ref<engine::Text> rewardText;
  engine::Ref<engine::GameObject> FuLiRewardObj;
  engine::Ref<engine::Text> fuliRewardNum;

  TaskTemplate taskTemplate;
  int taskType = 0;  // 1 daily, 2 achievement
  float progressBgWidth = 0;
  float progressBgHeight = 0;

  void Init(const TaskTemplate& task, int type);
  void Refresh();
  // Sets the bar's fill directly (0 to 1).
  void SetProgress(float value);

  // The reward line for a strategy; `shown` tells whether it is visible.
  static std::string RewardText(const TaskTemplate& task, const std::string& letter, bool* shown);
  // The work a claim reply does, whether or not the row still exists.
  static void HandleClaimReply(GCRed2GetTaskReward& reply, int taskType);

  void Claim();
  void Hint();

  static void DescribeFields(engine::FieldTable<Red4SmallTaskItem>& f);

 private:
  InFlightGuard claiming_;
};

}  // namespace quvi::cashRedPacket
