#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "redpacket/core/GCInitModel.h"

namespace engine {
template <class T>
class FieldTable;
}

namespace quvi::cashRedPacket {

// One row of the clock-in window: the days needed, the reward in yuan, the
// progress and the row's state (in progress, claimable, claimed).
class Red6DakaItem : public engine::Component {
 public:
  Red6DakaItem() { wantsUpdate_ = false; }

  engine::Ref<engine::Text> desc;
  engine::Ref<engine::Text> cashNum;
  engine::Ref<engine::Image> progressImg;
  engine::Ref<engine::Text> progressValue;
  engine::Ref<engine::GameObject> ingObj;
  engine::Ref<engine::GameObject> iconObj;
  engine::Ref<engine::GameObject> canGetObj;
  engine::Ref<engine::Button> getRewardBtn;
  engine::Ref<engine::GameObject> finishObj;
  int id = 0;
  FClockInPageTemplate clockInPageTemplate;

  // Shows row `index` of the clock-in table against the current account.
  void Init(int index);
  void Awake() override;
  static void DescribeFields(engine::FieldTable<Red6DakaItem>& f);

 private:
  void Claim();
};

}  // namespace quvi::cashRedPacket
