#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "redpacket/common/Red2OpenPacketList.h"

namespace quvi::cashRedPacket {

// The countdown packets as a plain plane that decides its own visibility
// (for layouts without the entry-icon base).
class Red2OpenPacketPlane : public engine::Component {
 public:
  Red2OpenPacketPlane();

  engine::Ref<engine::Button> mainBtn;
  engine::Ref<engine::GameObject> openList;
  engine::Ref<engine::Button> maskBtn;
  std::unique_ptr<Red2OpenPacketList> list;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void DescribeFields(engine::FieldTable<Red2OpenPacketPlane>& f) {
    f.Field("mainBtn", &Red2OpenPacketPlane::mainBtn)
        .Field("openList", &Red2OpenPacketPlane::openList)
        .Field("maskBtn", &Red2OpenPacketPlane::maskBtn);
  }
};

}  // namespace quvi::cashRedPacket
