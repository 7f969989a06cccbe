#pragma once
#include <string>
#include <vector>
#include "platform/core/Component.h"

namespace engine {
struct Sprite;
template <class T>
class FieldTable;
}

namespace quvi::cashRedPacket {

// The reward pictures of the draw tables and digit pictures, by sprite name,
// from the manager layout "Prefabs/RedPacketImageManager".
class RedPacketImageManager : public engine::Component {
 public:
  static constexpr int C_DRAW_REWARD_TYPE2_USER_MONEY = 1;
  static constexpr int C_DRAW_REWARD_TYPE3_CASH = 2;
  static constexpr int C_DRAW_REWARD_TYPE_SINGLE_RED = 3;
  static constexpr int C_DRAW_REWARD_LUCKY_STARS = 4;

  RedPacketImageManager() { wantsUpdate_ = false; }

  std::vector<std::string> NumsSprites;
  std::string QuestionSprite;
  std::string rmbSprite;
  std::string redPacketSprite;
  std::string luckStarSprite;
  std::string weChatCashSprite;
  std::vector<std::string> propsSprites;

  static RedPacketImageManager* Instance();
  // Sprite names; empty for none.
  std::string GetSpriteByNum(int n) const;
  std::string GetSpriteByBonusType(int bonusType) const;
  void AddPropsSprite(std::vector<std::string> sprites) { propsSprites = std::move(sprites); }
  // The picture of that name, null for none.
  static const engine::Sprite* Load(const std::string& name);

  void Awake() override;
  void OnDestroy() override;
  static void DescribeFields(engine::FieldTable<RedPacketImageManager>& f);
};

}  // namespace quvi::cashRedPacket
