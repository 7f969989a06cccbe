#pragma once
#include <optional>
#include <string>
#include <vector>

#include "framework/config/AdConfig.h"
#include "framework/config/DefaultGameConfig.h"
#include "platform/json/Json.h"

namespace game {

// The game configuration's red-packet part: the red-packet core reads the whole
// object; the game needs only its switch.
struct RedPacketGameConfig : framework::DefaultGameConfig {
  std::optional<engine::json> redPacketConfig;
  // Red packets switched on; a configuration without the object has them off.
  bool isOpenRedEnvelope() const {
    if (!redPacketConfig || !redPacketConfig->is_object()) return false;
    auto it = redPacketConfig->find("isOpenRedEnvelope");
    return it != redPacketConfig->end() && it->is_boolean() && it->get<bool>();
  }
};
JSON_FIELDS(RedPacketGameConfig, framework::DefaultGameConfig, redPacketConfig)

// The game configuration record: the built-in and remote configuration documents.
// Fields that nothing reads are kept as keys of the documents.
struct GameConfig : RedPacketGameConfig {
  std::vector<framework::AdConfig> adConfigs;
  int rewardADTipsCount = 5;
  bool OpenMLP = false;
  int continueButtonDelayTime = 2;
  int shootCountTriggerRedEnvelope = 5;
  int firstShowRedEnvelopeNeedShootCount = 1;
  int preLoadAdNeedShootBallNum = 10;
  float showRedEnvelopeWaitTime = 0.5f;
  int mergeCountTriggerRedEnvelope = 4;
  int firstShowRedEnvelopeNeedMergeCount = 1;
  bool switchMerge = true;
  bool debugOn = false;
  bool isForceOpenRed = false;
  bool isADSuccessCountTime = false;
  std::vector<std::string> redPacketServerUrl;
  float getRedPacketSuccessInterval = 0, getRedPacketFailInterval = 0, getRedPacketWaitInterval = 0;
  bool showPrivacy = false;
  int cashLimit = 100;
  int triggerRedNeedCount = 3;
  int triggerInvByUpgrade = 3;
  int triggerInvByLose = 3;
  int triggerComment = 1;

  // The loader's current configuration (defaults until one is delivered).
  static const GameConfig& Live();
};
JSON_FIELDS(GameConfig, RedPacketGameConfig, adConfigs, rewardADTipsCount, OpenMLP, continueButtonDelayTime,
            shootCountTriggerRedEnvelope, firstShowRedEnvelopeNeedShootCount, preLoadAdNeedShootBallNum,
            showRedEnvelopeWaitTime, mergeCountTriggerRedEnvelope, firstShowRedEnvelopeNeedMergeCount, switchMerge,
            debugOn, isForceOpenRed, isADSuccessCountTime, redPacketServerUrl, getRedPacketSuccessInterval,
            getRedPacketFailInterval, getRedPacketWaitInterval, showPrivacy, cashLimit, triggerRedNeedCount,
            triggerInvByUpgrade, triggerInvByLose, triggerComment)

}  // namespace game
