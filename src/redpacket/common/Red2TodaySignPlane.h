#pragma once
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "redpacket/core/GCInitModel.h"
#include "redpacket/core/InFlightGuard.h"
#include "redpacket/common/Red2TodaySignItem.h"

namespace quvi::cashRedPacket {

class GCRed2GetTaskReward;

// The moment sign of strategy B: the server's hourly slots of the day; the
// slot whose hour has come is claimed once with the plane's button.
class Red2TodaySignPlane : public engine::Component {
 public:
  engine::Ref<engine::GameObject> signList;
  engine::Ref<engine::Button> getRewardBtn;
  engine::Ref<engine::GameObject> completeImg;
  engine::Ref<engine::GameObject> noCompleteImg;
  std::vector<engine::Ref<Red2TodaySignItem>> items;
  float interval = 5;
  float timeCount = 0;
  engine::Ref<Red2TodaySignItem> canSignTemplate;
  bool isInit = false;
  static inline int canGetNum = 0;

  // The state of each row at local hour `hour`.
  static std::vector<Red2TodaySignType> States(const std::vector<MomentSignTemplate>& rows, int hour,
                                               const std::function<bool(int id)>& isSigned);

  void Awake() override;
  void Update() override;
  void Refresh();
  void Claim();
  // The account work of a claim reply, done even when the plane is gone.
  static bool StoreClaimReply(GCRed2GetTaskReward& reply);

  static void DescribeFields(engine::FieldTable<Red2TodaySignPlane>& f) {
    using C = Red2TodaySignPlane;
    f.Field("signList", &C::signList)
        .Field("getRewardBtn", &C::getRewardBtn)
        .Field("completeImg", &C::completeImg)
        .Field("noCompleteImg", &C::noCompleteImg)
        .Field("interval", &C::interval);
  }

 private:
  InFlightGuard claiming_;
  bool active_ = false;
};

}  // namespace quvi::cashRedPacket
