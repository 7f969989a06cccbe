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

// One row of the task window: a task's text, progress, reward and its claim,
// hint or claimed mark.
class Red2TaskItem : public engine::Component {
 public:
  Red2TaskItem() { wantsUpdate_ = false; }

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

  // What the reward line reads for a strategy; `shown` tells whether the
  // reward line is visible at all.
  static std::string RewardText(const TaskTemplate& task, const std::string& letter, bool* shown);
  // The hint of a running task, empty when its target type has none.
  static std::string HintText(const TaskTemplate& task);
  // The work a claim reply does, whether or not the row still exists.
  static void HandleClaimReply(GCRed2GetTaskReward& reply, int taskType);

  static void DescribeFields(engine::FieldTable<Red2TaskItem>& f);

 private:
  void Claim();
  void Hint();
  InFlightGuard claiming_;
};

}  // namespace quvi::cashRedPacket
