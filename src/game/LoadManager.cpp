/*
 * Builds the loading overlay, shows and hides it, and turns it into a login gate when the
 * red-packet service asks for one. A ConfigLoad hide waits 0.1 s, then either removes the overlay
 * or uncovers the login button. From there a failed login brings the button back through
 * failRetry, and the login event closes everything through endWxLogin.
 */
#include "game/LoadManager.h"

#include "game/GameServices.h"
#include "game/PanelNodes.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

void LoadManager::Awake() {
  SingletonComponent<LoadManager>::Awake();
  // No overlay is built if the base Awake leaves this component no longer alive.
  if (!alive()) return;
  std::string error;
  engine::Ref<engine::GameObject> root = engine::Instantiate("UI/LoadManager", transform(), &error);
  if (!root) {
    engine::Debug::LogError("loading overlay not built: " + error);
    return;
  }
  overlay = root.get();
  gameStartLoad = PanelNode(overlay, "Loading");
  gameStartLoadText = PanelPart<engine::Text>(overlay, "Loading/Text");
  loadSlider = PanelNode(overlay, "Loading/Slider");
  wxLoginBtn = PanelPart<engine::Button>(overlay, "WxLoginBtn");
  if (wxLoginBtn) wxLoginBtn->gameObject()->SetActive(false);
}

void LoadManager::Start() {
  if (wxLoginBtn) wxLoginBtn->onClick.AddListener([this] { clickWxLogin(); });
  engine::Ref<LoadManager> self(this);
  loginHooked_ = true;
  GameServices::Current().redPacket->OnLoginData([self] {
    // endWxLogin clears loginHooked_, so a repeated login event does nothing.
    if (self && self->loginHooked_) self->endWxLogin();
  });
}

bool LoadManager::shown() const { return overlay && overlay->activeSelf(); }

bool LoadManager::loginButtonShown() const { return wxLoginBtn && wxLoginBtn->gameObject()->activeSelf(); }

void LoadManager::ShowLoadType(LoadingType type) {
  curType = type;
  if (overlay) overlay->SetActive(true);
  if (gameStartLoad) gameStartLoad->SetActive(true);
  if (gameStartLoadText) gameStartLoadText->SetText("资源准备中");
  engine::Debug::Log(type == LoadingType::ConfigLoad ? "Loading Type= ConfigLoad" : "Loading Type= NetworkLoad");
}

void LoadManager::HideLoadType(LoadingType type) {
  if (!shown()) return;
  curType = type;
  // A NetworkLoad hide only records the type; the overlay stays up.
  if (type == LoadingType::ConfigLoad) HideHandler();
}

void LoadManager::HideHandler() {
  // Stops a countdown that is still running, so repeated hides restart the 0.1 s wait and end in
  // one result.
  StopAllCoroutines();
  hiding_ = StartCoroutine(HideAfter());
}

engine::Routine LoadManager::HideAfter() {
  co_await engine::WaitForSeconds(0.1);
  if (gameStartLoad) gameStartLoad->SetActive(false);
  // The overlay stays active on this path because shown(), and through it failRetry, depends on
  // it.
  if (GameServices::Current().redPacket->NeedWeChatLogin()) {
    if (wxLoginBtn) wxLoginBtn->gameObject()->SetActive(true);
  } else if (overlay) {
    overlay->SetActive(false);
  }
}

void LoadManager::clickWxLogin() {
  if (wxLoginBtn) wxLoginBtn->gameObject()->SetActive(false);
  engine::Ref<LoadManager> self(this);
  const bool accepted = GameServices::Current().redPacket->ForceWeChatLogin([self] {
    if (self) self->failRetry();
  });
  // A call the core ignores (a quick second tap) keeps no callback: answered here with
  // its failure, so the gate never stays without its button. A login that fails at
  // once has brought the button back already.
  if (!accepted) failRetry();
}

void LoadManager::failRetry() {
  // After endWxLogin has hidden the overlay, a late failure no longer brings the button back.
  if (wxLoginBtn && shown()) wxLoginBtn->gameObject()->SetActive(true);
}

void LoadManager::endWxLogin() {
  if (wxLoginBtn) wxLoginBtn->onClick.RemoveAllListeners();
  loginHooked_ = false;
  if (overlay) overlay->SetActive(false);
}

}  // namespace game
