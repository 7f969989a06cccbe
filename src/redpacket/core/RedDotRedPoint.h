#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include "framework/events/FEvent.h"
#include "framework/events/IRelease.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "redpacket/core/Red2RedPoint.h"

namespace quvi::cashRedPacket {

struct RedDotData {
  std::string redPointShow;
  bool isShow = false;
  RedDotData() = default;
  RedDotData(std::string show, bool visible) : redPointShow(std::move(show)), isShow(visible) {}
};

// A text badge ("可领取", "3/5"); the last data broadcast per kind is kept for
// the run, so a badge made later shows it at once.
class RedDotRedPoint : public engine::Component {
 public:
  RedDotRedPoint() { wantsUpdate_ = false; }

  static std::map<Red2RedPointType, RedDotData>& RedPointDic();
  static framework::FEvent<Red2RedPointType, RedDotData>& RedDotPointEvent();
  // None when nothing is stored for the kind.
  static std::optional<RedDotData> GetDotRedPointData(Red2RedPointType type);
  static void BroadRedPointEvent(Red2RedPointType type, const RedDotData& data);
  static void ClearForTests();

  Red2RedPointType redPointType = Red2RedPointType::nu;
  engine::Ref<engine::Image> dotStyle;
  engine::Ref<engine::Text> dotRedPointCount;

  engine::Text* redNumText() const;
  engine::GameObject* redPoint() const;
  void ShowData(const RedDotData& data);

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  static void DescribeFields(engine::FieldTable<RedDotRedPoint>& f);

 private:
  void OnRedDot(const Red2RedPointType& type, const RedDotData& data);
  std::unique_ptr<framework::IRelease> subscription_;
  bool shownOnce_ = false;
};

}  // namespace quvi::cashRedPacket
