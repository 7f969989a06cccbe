#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include "framework/events/FEvent.h"
#include "framework/events/IRelease.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"

namespace engine {
class GameObject;
class Image;
class Text;
template <class T>
class FieldTable;
}

namespace quvi::cashRedPacket {

// Badge kinds ("red points") of the icons and buttons.
enum class Red2RedPointType {
  nu = 0,
  task1 = 1,
  task2 = 2,
  taskMoment = 3,
  AllTask = 4,
  CountDownRed = 5,
  Red388Plane = 6,
  Red3100Plane = 7,
  task2AndMoment = 8,
  Red4Sign = 9,
  Red4FuLi = 10,
  Red4SevenSign = 11,
  Red4TenSign = 12,
  Red6Sign = 13,
  Red6Wheel = 14,
  Red6CashTime = 15,
  Red6Daka = 16,
};

// The kind of that name ("AllTask"), or none.
std::optional<Red2RedPointType> Red2RedPointTypeFromName(const std::string& name);
const char* Red2RedPointTypeName(Red2RedPointType type);

// A numeric badge. The last count broadcast per kind is kept for the run, so
// a badge made later shows it at once.
class Red2RedPoint : public engine::Component {
 public:
  Red2RedPoint() { wantsUpdate_ = false; }

  static std::map<Red2RedPointType, int>& RedPointDic();
  static framework::FEvent<Red2RedPointType, int>& RedPointEvent();
  // The stored count, 0 when none is stored.
  static int GetRedPointTypeNum(Red2RedPointType type);
  // Stores the count, then raises RedPointEvent.
  static void BroadRedPointEvent(Red2RedPointType type, int count);
  // Tests: forget every stored count.
  static void ClearForTests();
  // Routes the red-packet core's badge and tip calls (by kind name) here.
  static void InstallHubHooks();

  Red2RedPointType redPointType = Red2RedPointType::nu;
  engine::Ref<engine::Image> circleStyle;
  engine::Ref<engine::Text> circleRedPointCount;
  std::string normalSprite = "badge";
  std::string red3WheelSprite = "badge";
  bool isShowNum = true;

  engine::Text* redNumText() const;
  engine::GameObject* redPoint() const;
  // Shows `count`: 0 or less hides the badge.
  void ShowCount(int count);

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  static void DescribeFields(engine::FieldTable<Red2RedPoint>& f);

 private:
  void OnRedPoint(const Red2RedPointType& type, const int& count);
  std::unique_ptr<framework::IRelease> subscription_;
  engine::SequencePtr shake_;
  bool shownOnce_ = false;
};

}  // namespace quvi::cashRedPacket
