// Fills the game's outside services with the app's layers before the game screen is built.
#include "app/AppAdsBridge.h"
#include "app/AppAnalyticsBridge.h"
#include "game/GameServices.h"

namespace app {
namespace {

const bool kWired = [] {
  static AppAdsBridge ads;
  static AppAnalyticsBridge analytics;
  game::GameServices& services = game::GameServices::Current();
  services.ads = &ads;
  services.analytics = &analytics;
  return true;
}();

}  // namespace
}  // namespace app
