#pragma once
#include <vector>

#include "framework/events/UIFEventAutoRelease.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "redpacket/core/GCInitModel.h"

namespace quvi::cashRedPacket {

class CountData;

// Counts the red packets toward the next cash-draw chance and leads to the
// withdrawal window; its packet button shakes once the chance is reached.
class Red2TaskPlane : public framework::UIFEventAutoRelease {
 public:
  engine::Ref<engine::Text> mainDesc;
  engine::Ref<engine::Text> progressText;
  engine::Ref<engine::RectTransform> progressBg;
  engine::Ref<engine::RectTransform> progressValue;
  engine::Ref<engine::Button> redPacketBtn;
  engine::Ref<engine::GameObject> canCashTipsIcon;
  float rotateAngle = 15;
  float rotateDuration = 0.1f;
  float progressBgWidth = 0;
  float progressBgHeight = 0;
  engine::SequencePtr shake;

  struct Progress {
    int done = 0;
    int target = 0;
    bool reached() const { return done == target; }
  };
  // Packets counted toward the chance now due: the chances granted so far
  // (one fewer while a chance is pending) each need their table row, rows
  // past the end the last row's count.
  static Progress Compute(const std::vector<ExchangeCashTemplate>& chances, int totalCashDrawCount,
                          bool chancePending, int totalPassCount);
  static std::string DescText(const Progress& progress, int totalCashDrawCount);
  static std::string ProgressText(const Progress& progress);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Refresh();

  static void DescribeFields(engine::FieldTable<Red2TaskPlane>& f);

 private:
  void OnCount(CountData* const& count);
};

}  // namespace quvi::cashRedPacket
