/*
 * Shows a count on an icon's badge and keeps the last count of each kind in a static map.
 * BroadRedPointEvent writes the map and raises a static event; a live badge, subscribed in Awake,
 * redraws when the kind is its own, and a badge made later reads the map in OnEnable.
 * InstallHubHooks lets callers reach these badges and the text badges by kind name. The map and
 * the event outlive the badges, so each badge releases its subscription when destroyed.
 */
#include "redpacket/core/Red2RedPoint.h"

#include <array>
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "redpacket/core/RedDotRedPoint.h"
#include "redpacket/core/RedPacketHubHooks.h"
#include "redpacket/core/RedPacketTipsManager.h"
#include "redpacket/core/RedPacketUtils.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red2RedPoint);

namespace {
// The position in the table is the enum value, as with "Red4Sign" at 9, so the order must match
// the enum. A new kind needs its name here and a larger size, because unfilled places would hold
// null pointers.
constexpr std::array<const char*, 17> kNames = {
    "nu",         "task1",          "task2",    "taskMoment", "AllTask",       "CountDownRed",
    "Red388Plane", "Red3100Plane",  "task2AndMoment", "Red4Sign", "Red4FuLi", "Red4SevenSign",
    "Red4TenSign", "Red6Sign",      "Red6Wheel", "Red6CashTime", "Red6Daka"};
}  // namespace

std::optional<Red2RedPointType> Red2RedPointTypeFromName(const std::string& name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (name == kNames[i]) return static_cast<Red2RedPointType>(i);
  return std::nullopt;
}

const char* Red2RedPointTypeName(Red2RedPointType type) {
  // A negative value becomes a huge index here, so the single check below covers both ends.
  auto i = static_cast<size_t>(type);
  return i < kNames.size() ? kNames[i] : "nu";
}

// Takes a number or a name: 9 and "Red4Sign" give the same kind, while 17, -1, an unknown name or
// another JSON type throws.
Red2RedPointType ParseBadgeKind(const nlohmann::ordered_json& v) {
  if (v.is_number_integer()) {
    int i = v.get<int>();
    if (i >= 0 && i < static_cast<int>(kNames.size())) return static_cast<Red2RedPointType>(i);
  } else if (v.is_string()) {
    if (auto kind = Red2RedPointTypeFromName(v.get<std::string>())) return *kind;
  }
  throw std::runtime_error("unknown badge kind " + v.dump());
}

void Red2RedPoint::DescribeFields(engine::FieldTable<Red2RedPoint>& f) {
  f.Setter("redPointType", [](Red2RedPoint& p, const nlohmann::ordered_json& v) { p.redPointType = ParseBadgeKind(v); })
      .Field("circleStyle", &Red2RedPoint::circleStyle)
      .Field("circleRedPointCount", &Red2RedPoint::circleRedPointCount)
      .Field("normalSprite", &Red2RedPoint::normalSprite)
      .Field("red3WheelSprite", &Red2RedPoint::red3WheelSprite)
      .Field("isShowNum", &Red2RedPoint::isShowNum);
}

std::map<Red2RedPointType, int>& Red2RedPoint::RedPointDic() {
  static std::map<Red2RedPointType, int> dic;
  return dic;
}

framework::FEvent<Red2RedPointType, int>& Red2RedPoint::RedPointEvent() {
  static framework::FEvent<Red2RedPointType, int> event;
  return event;
}

int Red2RedPoint::GetRedPointTypeNum(Red2RedPointType type) {
  auto& dic = RedPointDic();
  // Uses find rather than [], so asking for a kind does not create an entry for it.
  auto it = dic.find(type);
  return it == dic.end() ? 0 : it->second;
}

void Red2RedPoint::BroadRedPointEvent(Red2RedPointType type, int count) {
  // Stored first, so a listener that asks for the count during the event gets the new one.
  RedPointDic()[type] = count;
  RedPointEvent().BroadCastEvent(type, count);
}

void Red2RedPoint::ClearForTests() { RedPointDic().clear(); }

void Red2RedPoint::InstallHubHooks() {
  RedPacketHubHooks& h = RedPacketHubHooks::Instance();
  h.setNumberBadge = [](const std::string& kind, int count) {
    if (auto type = Red2RedPointTypeFromName(kind)) BroadRedPointEvent(*type, count);
    else engine::Debug::LogWarning("[RedPacket] unknown badge kind " + kind);
  };
  // An unknown name gives 0 without a warning, the same answer as a kind with no stored count.
  h.getNumberBadge = [](const std::string& kind) {
    auto type = Red2RedPointTypeFromName(kind);
    return type ? GetRedPointTypeNum(*type) : 0;
  };
  // An empty text hides the badge; the empty text is still stored, so badges made later stay
  // hidden too.
  h.setTextBadge = [](const std::string& kind, const std::string& text) {
    if (auto type = Red2RedPointTypeFromName(kind))
      RedDotRedPoint::BroadRedPointEvent(*type, RedDotData(text, !text.empty()));
    else engine::Debug::LogWarning("[RedPacket] unknown badge kind " + kind);
  };
  h.showTip = [](const std::string& text) { RedPacketTipsManager::ShowTipsOrLog(text); };
}

engine::GameObject* Red2RedPoint::redPoint() const {
  return circleStyle ? circleStyle->gameObject() : nullptr;
}

void Red2RedPoint::Awake() {
  subscription_ = RedPointEvent().Subscribe({this, &Red2RedPoint::OnRedPoint});
  bool wheel = redPointType == Red2RedPointType::Red388Plane || redPointType == Red2RedPointType::Red3100Plane;
  if (engine::Image* image = circleStyle.get()) {
    image->SetSprite(wheel ? red3WheelSprite : normalSprite);
    image->SetNativeSize();
    if (wheel) shake_ = RedPacketUtils::AddShakeAnim(image->gameObject(), -1);
  }
  // Hidden until OnEnable or an event brings a count above 0.
  if (auto* badge = redPoint()) badge->SetActive(false);
}

void Red2RedPoint::OnEnable() {
  // One look at the map is enough: the subscription lasts until OnDestroy, so later counts arrive
  // through the event.
  if (shownOnce_) return;
  shownOnce_ = true;
  ShowCount(GetRedPointTypeNum(redPointType));
}

void Red2RedPoint::OnRedPoint(const Red2RedPointType& type, const int& count) {
  if (type == redPointType) ShowCount(count);
}

void Red2RedPoint::ShowCount(int count) {
  engine::GameObject* badge = redPoint();
  if (count <= 0) {
    if (badge) badge->SetActive(false);
    return;
  }
  if (engine::Text* text = redNumText()) {
    // With isShowNum off the badge still appears, but without its number.
    text->SetEnabled(isShowNum);
    text->SetText(std::to_string(count));
  }
  if (badge) badge->SetActive(true);
}

void Red2RedPoint::OnDestroy() {
  // The static event was given this object's pointer and lives on after it, so the subscription
  // must end here.
  if (subscription_) subscription_->Release();
  subscription_.reset();
  if (shake_) shake_->Kill();
  shake_.reset();
}

}  // namespace quvi::cashRedPacket

namespace quvi::cashRedPacket {
engine::Text* Red2RedPoint::redNumText() const { return circleRedPointCount.get(); }
}  // namespace quvi::cashRedPacket
