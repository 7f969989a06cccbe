#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "redpacket/core/GCInitModel.h"

namespace engine {
class GameObject;
class Image;
class Outline;
class Text;
template <class T>
class FieldTable;
}  // namespace engine

namespace quvi::cashRedPacket {

// One day of strategy D's seven-day sign-in list.
class Red4Sign7ListItem : public engine::Component {
 public:
  Red4Sign7ListItem() { wantsUpdate_ = false; }

  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> desc;
  engine::Ref<engine::Outline> dayOutline;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::GameObject> haveSignImg;
  engine::Ref<engine::Image> bg;
  std::string currDaySprite = "rounded";
  std::vector<std::string> showRewardImg;
  DSevenDaySignTemplate SevenDaySignTemplate;

  // Draws day `index` (from 0) from the table and the account.
  void Init(int index);
  // Sets the day, picture and text directly.
  void Init(int day, const std::string& sprite, const std::string& descText);

  // The picture of a table row's icon number: the last one for numbers past the list.
  static std::string IconSprite(const std::vector<std::string>& sprites, int icon);

  static void DescribeFields(engine::FieldTable<Red4Sign7ListItem>& f);
};

}  // namespace quvi::cashRedPacket
