/*
 * Shows a text on a badge, with its own static map and event beside those of the numeric badge.
 * BroadRedPointEvent stores the data and raises the event; live badges of that kind redraw, and
 * badges made later pick the data up in OnEnable.
 */
#include "redpacket/core/RedDotRedPoint.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(RedDotRedPoint);

// Defined in Red2RedPoint.cpp but not declared in its header, so this signature must be kept equal
// to the definition.
Red2RedPointType ParseBadgeKind(const nlohmann::ordered_json& v);

void RedDotRedPoint::DescribeFields(engine::FieldTable<RedDotRedPoint>& f) {
  f.Setter("redPointType", [](RedDotRedPoint& p, const nlohmann::ordered_json& v) { p.redPointType = ParseBadgeKind(v); })
      .Field("dotStyle", &RedDotRedPoint::dotStyle)
      .Field("dotRedPointCount", &RedDotRedPoint::dotRedPointCount);
}

std::map<Red2RedPointType, RedDotData>& RedDotRedPoint::RedPointDic() {
  static std::map<Red2RedPointType, RedDotData> dic;
  return dic;
}

framework::FEvent<Red2RedPointType, RedDotData>& RedDotRedPoint::RedDotPointEvent() {
  static framework::FEvent<Red2RedPointType, RedDotData> event;
  return event;
}

// An empty result means nothing was broadcast yet, which differs from stored data whose isShow is
// false.
std::optional<RedDotData> RedDotRedPoint::GetDotRedPointData(Red2RedPointType type) {
  auto& dic = RedPointDic();
  auto it = dic.find(type);
  if (it == dic.end()) return std::nullopt;
  return it->second;
}

void RedDotRedPoint::BroadRedPointEvent(Red2RedPointType type, const RedDotData& data) {
  // Stored before the event, so listeners that look the kind up see the new data.
  RedPointDic()[type] = data;
  RedDotPointEvent().BroadCastEvent(type, data);
}

void RedDotRedPoint::ClearForTests() { RedPointDic().clear(); }

engine::GameObject* RedDotRedPoint::redPoint() const { return dotStyle ? dotStyle->gameObject() : nullptr; }

void RedDotRedPoint::Awake() {
  subscription_ = RedDotPointEvent().Subscribe({this, &RedDotRedPoint::OnRedDot});
  if (auto* badge = redPoint()) badge->SetActive(false);
}

void RedDotRedPoint::OnEnable() {
  if (shownOnce_) return;
  shownOnce_ = true;
  // Without stored data the badge stays hidden, as Awake left it.
  if (auto data = GetDotRedPointData(redPointType)) ShowData(*data);
}

void RedDotRedPoint::OnRedDot(const Red2RedPointType& type, const RedDotData& data) {
  if (type == redPointType) ShowData(data);
}

void RedDotRedPoint::ShowData(const RedDotData& data) {
  // Visibility follows isShow alone; the text is written even while the badge is hidden.
  if (auto* badge = redPoint()) badge->SetActive(data.isShow);
  if (engine::Text* text = redNumText()) text->SetText(data.redPointShow);
}

void RedDotRedPoint::OnDestroy() {
  // Ends the static event's hold on this object before it goes away.
  if (subscription_) subscription_->Release();
  subscription_.reset();
}

}  // namespace quvi::cashRedPacket

namespace quvi::cashRedPacket {
engine::Text* RedDotRedPoint::redNumText() const { return dotRedPointCount.get(); }
}  // namespace quvi::cashRedPacket
