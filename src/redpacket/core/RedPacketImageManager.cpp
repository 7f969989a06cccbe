#include "redpacket/core/RedPacketImageManager.h"

#include "platform/assets/Instantiate.h"
#include "platform/assets/Resources.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(RedPacketImageManager);

namespace {
engine::Ref<RedPacketImageManager>& InstanceRef() {
  static engine::Ref<RedPacketImageManager> instance;
  return instance;
}
}  // namespace

void RedPacketImageManager::DescribeFields(engine::FieldTable<RedPacketImageManager>& f) {
  f.Field("NumsSprites", &RedPacketImageManager::NumsSprites)
      .Field("QuestionSprite", &RedPacketImageManager::QuestionSprite)
      .Field("rmbSprite", &RedPacketImageManager::rmbSprite)
      .Field("redPacketSprite", &RedPacketImageManager::redPacketSprite)
      .Field("luckStarSprite", &RedPacketImageManager::luckStarSprite)
      .Field("weChatCashSprite", &RedPacketImageManager::weChatCashSprite)
      .Field("propsSprites", &RedPacketImageManager::propsSprites);
}

RedPacketImageManager* RedPacketImageManager::Instance() {
  if (auto* current = InstanceRef().get()) return current;
  std::string error;
  engine::Ref<engine::GameObject> root = engine::Instantiate("Prefabs/RedPacketImageManager", nullptr, &error);
  if (!root) {
    engine::Debug::LogError("[RedPacket] reward picture layout missing: " + error);
    root = engine::GameObject::Create("RedPacketImageManager");
  }
  root->SetTag(std::string(engine::GameObject::kPersistentTag));
  auto* manager = root->GetComponent<RedPacketImageManager>();
  if (!manager) manager = root->AddComponent<RedPacketImageManager>();
  InstanceRef() = engine::Ref<RedPacketImageManager>(manager);
  return manager;
}

void RedPacketImageManager::Awake() {
  if (!InstanceRef()) InstanceRef() = engine::Ref<RedPacketImageManager>(this);
}

void RedPacketImageManager::OnDestroy() {
  if (InstanceRef().get() == this) InstanceRef().Reset();
}

std::string RedPacketImageManager::GetSpriteByNum(int n) const {
  if (n >= 0 && n <= 9 && static_cast<size_t>(n) < NumsSprites.size()) return NumsSprites[static_cast<size_t>(n)];
  return QuestionSprite;
}

std::string RedPacketImageManager::GetSpriteByBonusType(int t) const {
  switch (t) {
    case C_DRAW_REWARD_TYPE2_USER_MONEY: return redPacketSprite;
    case C_DRAW_REWARD_TYPE3_CASH: return weChatCashSprite;
    case C_DRAW_REWARD_TYPE_SINGLE_RED: return rmbSprite;
    case C_DRAW_REWARD_LUCKY_STARS: return luckStarSprite;
    default: break;
  }
  if (t > 100 && static_cast<size_t>(t - 101) < propsSprites.size()) return propsSprites[static_cast<size_t>(t - 101)];
  return {};
}

const engine::Sprite* RedPacketImageManager::Load(const std::string& name) {
  return name.empty() ? nullptr : engine::Resources::LoadSprite(name);
}

}  // namespace quvi::cashRedPacket
