#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "redpacket/core/RedPacketModel.h"

namespace engine {
template <class T>
class FieldTable;
}

namespace quvi::cashRedPacket {

class Red6BubbleRed;

// The floating bubble packets of the main screen. Each bubble's state (shown
// or taken) is kept in the preference store; a level pass shows the first
// taken bubble again. The newest plane is the one level passes refill.
class Red6BubblePlane : public RedPacketModel {
 public:
  static constexpr const char* kStateKey = "Red6BubblePlaneBubbleState";

  static inline engine::Ref<Red6BubblePlane> instance;

  bool isOpen() const override;
  void RefreshMainBtnState() override;
  void OnCreatedAction() override;
  void DestroyAction() override;

  // Per bubble, by zero-based index; the stored key counts from 1.
  static bool GetBubbleShowState(int index);
  static void SetBubbleShowState(int index, bool isShow);
  void ShowBubble(int index);
  void CloseBubble(int index);
  // Shows or hides every bubble by its stored state.
  void RefreshState();
  // Shows the first taken bubble again; nothing when all are shown.
  void AddBubble();

  const std::vector<engine::Ref<Red6BubbleRed>>& Bubbles();
  static void DescribeFields(engine::FieldTable<Red6BubblePlane>& f);

 private:
  std::vector<engine::Ref<Red6BubbleRed>> red6BubbleReds;
  bool found_ = false;
};

}  // namespace quvi::cashRedPacket
