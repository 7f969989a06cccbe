/*
 * Connects red-packet callbacks to the game's ads, event tracking, stored progress and
 * configuration. The first open goes straight to the overlay's opener and later ones go through a
 * reward video, with marks in the progress store telling the first time from the rest. Level
 * passes are counted on the board when there is one and in this object otherwise, and the getter
 * follows the same choice. The red-packet settings are parsed once per configuration object and
 * then served from a cached record.
 */
#include "redpacket/core/TableRedpacketListener.h"

#include <exception>

#include "ads/AdManager.h"
#include "ads/PuzzleADManager.h"
#include "analytics/DataTrackingManager.h"
#include "game/GameConfig.h"
#include "game/GameServices.h"
#include "game/GlobalSetting.h"
#include "game/GridController.h"
#include "game/LoadManager.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"

namespace quvi::cashRedPacket {

namespace {

using game::GlobalSetting;
using game::MLPKEY;

// For these two first-time keys only presence is tested here, so the stored value 1 has no meaning
// of its own.
constexpr const char* kFirstOpenKey = "First_Red_Open";
constexpr const char* kFirstShowKey = "First_Red_Show";
constexpr const char* kPassCountKey = "totalSendGamePass";

game::ProgressStore& Store() { return *game::GameServices::Current().store; }

// The opener is an empty function until the overlay installs one; until then an offer ends in a
// warning.
void OpenOfferedPacket() {
  std::function<void()>& open = TableRedpacketListener::packetOpener();
  if (open) open();
  else engine::Debug::LogWarning("[RedPacket] no red-packet overlay to open the packet");
}

}  // namespace

TableRedpacketListener::TableRedpacketListener(std::function<const game::GameConfig&()> liveConfig)
    : liveConfig_(std::move(liveConfig)) {}

// Returns the slot by reference so that the overlay can assign to it. The slot is static, so it is
// shared by all listeners and outlives each of them.
std::function<void()>& TableRedpacketListener::packetOpener() {
  static std::function<void()> opener;
  return opener;
}

// An empty liveConfig_ falls back to the game services, which are looked up again at each call.
const game::GameConfig& TableRedpacketListener::Live() const {
  return liveConfig_ ? liveConfig_() : game::GameServices::Current().liveConfig();
}

// The mark is written before the packet opens, so the next call takes the video path even if no
// opener was installed.
void TableRedpacketListener::onOpen() {
  if (!Store().HasKey(kFirstOpenKey)) {
    GlobalSetting::trackMLP(MLPKEY::mlp_new_user_red_cash_dialog_first_open, true);
    Store().SetInt(kFirstOpenKey, 1);
    OpenOfferedPacket();
    return;
  }
  // The packet opens from the video's callback, not from this method, so returning from onOpen
  // does not mean a packet is open.
  ads::PuzzleADManager::Instance().ShowRewardVideo(
      "OpenRed",
      [] {
        GlobalSetting::trackMLP(MLPKEY::mlp_red_cash_dialog_open, false);
        OpenOfferedPacket();
      },
      true);
}

void TableRedpacketListener::onRedPacketOpenCount() { analytics::DataTrackingManager::Instance().trackingRegister(); }

void TableRedpacketListener::onRedPacketCloseCount() {
  ads::AdManager::Instance().ShowInterstitialWithKey(nullptr, "CloseRedPacket");
}

// The flag is ignored, so each call counts as a pass. With a board at 4 the count becomes 5, and 5
// is logged and stored; without a board the same steps use passesWithoutBoard_.
void TableRedpacketListener::OnGamePassOpen(bool) {
  game::GridController* grid = game::GridController::Instance();
  const int count = grid ? ++grid->totalSendGamePass : ++passesWithoutBoard_;
  engine::Debug::Log("gamePassCount=" + std::to_string(count));
  Store().SetInt(kPassCountKey, count);
}

void TableRedpacketListener::onShowWaitOpen() {
  // A failed preload must not stop the show event below from being tracked.
  try {
    GlobalSetting::preloadAD();
  } catch (...) {
    // Logged by preloadAD; the offer goes on without the preload.
  }
  // The first show and later shows are separate events: one call tracks one or the other, never
  // both.
  if (!Store().HasKey(kFirstShowKey)) {
    GlobalSetting::trackMLP(MLPKEY::mlp_new_user_red_cash_dialog_first_show, true);
    Store().SetInt(kFirstShowKey, 1);
  } else {
    GlobalSetting::trackMLP(MLPKEY::mlp_red_cash_dialog_show, false);
  }
}

void TableRedpacketListener::onCloseWaitOpen() {
  const MLPKEY firstClose = MLPKEY::mlp_new_user_red_cash_dialog_first_close;
  // Read before the first-close event is tracked below, so the test sees the mark as earlier
  // closes left it. The ordinary close event is added only when that mark is already 1.
  if (Store().GetInt(GlobalSetting::Name(firstClose), 0) == 1)
    GlobalSetting::trackMLP(MLPKEY::mlp_red_cash_close, false);
  GlobalSetting::trackMLP(firstClose, true);
}

bool TableRedpacketListener::ShowRewardAD(const std::string& position, ads::AdShowListenerPtr adShowListener,
                                          bool needTips) {
  // The callbacks capture the listener and position by value because they may run after this call
  // has returned. A null listener is allowed and simply hears nothing.
  return ads::PuzzleADManager::Instance().ShowRewardVideoBase(
      position, nullptr,
      [adShowListener, position](const ads::AdInfo* ad) {
        if (adShowListener) adShowListener->onClose(position, ad);
      },
      needTips,
      // A video that ends without its close reaches the caller as a dismissal.
      [adShowListener, position] {
        if (adShowListener) adShowListener->onDissmiss(position);
      });
}

bool TableRedpacketListener::ShowInterstitialAD(const std::string& position, ads::AdShowListenerPtr adShowListener) {
  // The callback carries no ad details, so the listener's onClose gets a null ad here, unlike the
  // reward path; a listener must accept both.
  return ads::PuzzleADManager::Instance().ShowInterstitialVideo(position, [adShowListener, position] {
    if (adShowListener) adShowListener->onClose(position, nullptr);
  });
}

// Only the first ad entry decides; an empty list means native ads are off.
bool TableRedpacketListener::isOpenNativeAD() {
  const auto& list = Live().adConfigs;
  return !list.empty() && list.front().enableNative;
}

void TableRedpacketListener::WeChatLoginFail() {
  // The instantiation check comes first, so a login failure with no loading manager does nothing.
  if (game::LoadManager::IsInstantiated()) game::LoadManager::Instance()->failRetry();
}

RedPacketConfig TableRedpacketListener::GetRedPacketConfig() {
  const game::GameConfig& live = Live();
  // The comparison is by address, not content: a new configuration object triggers a new parse,
  // while a change made inside the same object would go unnoticed.
  if (&live == parsedFrom_) return parsed_;
  RedPacketConfig config;
  if (!live.redPacketConfig || !live.redPacketConfig->is_object()) {
    engine::Debug::LogWarning("[RedPacket] the game configuration has no redPacketConfig object; red packets off");
  } else {
    try {
      engine::FromJson(*live.redPacketConfig, config);
    } catch (const std::exception& e) {
      engine::Debug::LogError(std::string("[RedPacket] redPacketConfig is malformed (") + e.what() +
                              "); red packets off");
      // Parsing may have filled some fields before it threw, so the record is reset to its
      // defaults instead of being returned half read.
      config = RedPacketConfig();
    }
  }
  // Remembered after a missing or malformed record too, so the defaults are cached and the message
  // is logged once per configuration object, not at each call.
  parsedFrom_ = &live;
  parsed_ = std::move(config);
  return parsed_;
}

// Without a board the level is reported as 0.
int TableRedpacketListener::GetPlayerLevel() {
  game::GridController* grid = game::GridController::Instance();
  return grid ? grid->playerLevel() : 0;
}

// Must choose its counter the same way as OnGamePassOpen, or a pass just counted would not show up
// here.
int TableRedpacketListener::GetPlayerPassNum() {
  game::GridController* grid = game::GridController::Instance();
  return grid ? grid->totalSendGamePass : passesWithoutBoard_;
}

}  // namespace quvi::cashRedPacket
