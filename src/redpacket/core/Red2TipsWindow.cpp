/*
 * Builds the tips dialog from its layout and lets one exist at a time. Open returns the dialog
 * already up, or creates one, stores its parameter, records it as current and calls OnLoadSuccess
 * to fill in texts and buttons. Both buttons end in Close, which clears the current entry,
 * destroys the object and then runs the stored action, if one is left.
 */
#include "redpacket/core/Red2TipsWindow.h"

#include "platform/assets/Instantiate.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red2TipsWindowCtrl);
REGISTER_COMPONENT(Red2TipsWindow);

void Red2TipsWindowCtrl::DescribeFields(engine::FieldTable<Red2TipsWindowCtrl>& f) {
  f.Field("tipsText", &Red2TipsWindowCtrl::tipsText)
      .Field("confirmBtn", &Red2TipsWindowCtrl::confirmBtn)
      .Field("tipsTitle", &Red2TipsWindowCtrl::tipsTitle)
      .Field("confirmText", &Red2TipsWindowCtrl::confirmText)
      .Field("closeBtn", &Red2TipsWindowCtrl::closeBtn)
      .Field("panel", &Red2TipsWindowCtrl::panel);
}

namespace {
engine::Ref<Red2TipsWindow>& CurrentRef() {
  static engine::Ref<Red2TipsWindow> current;
  return current;
}
}  // namespace

Red2TipsWindow* Red2TipsWindow::Current() { return CurrentRef().get(); }

Red2TipsWindow* Red2TipsWindow::Open(Red2TipsWindowParameterBase parameter) {
  if (Red2TipsWindow* open = Current()) return open;
  std::string error;
  engine::Ref<engine::GameObject> root = engine::Instantiate("UI/Red2TipsWindow", nullptr, &error);
  if (!root) {
    engine::Debug::LogError("[RedPacket] tips dialog layout missing: " + error);
    return nullptr;
  }
  Red2TipsWindow* window = root->GetComponent<Red2TipsWindow>();
  // The layout may come without the window component, so it is added when absent.
  if (!window) window = root->AddComponent<Red2TipsWindow>();
  // Must precede OnLoadSuccess, which reads the texts from the parameter.
  window->parameter_ = std::move(parameter);
  CurrentRef() = engine::Ref<Red2TipsWindow>(window);
  window->OnLoadSuccess();
  return window;
}

bool Red2TipsWindow::OpenFromRecord(const std::any& parameter) {
  if (!parameter.has_value()) return Open({}) != nullptr;
  // The pointer form of any_cast gives null for another type instead of throwing. The result is
  // also true when a dialog was already open and this record was dropped.
  if (const auto* record = std::any_cast<Red2TipsWindowParameterBase>(&parameter)) return Open(*record) != nullptr;
  engine::Debug::LogError("[RedPacket] tips dialog opened with another record; skipped");
  return false;
}

Red2TipsWindowCtrl* Red2TipsWindow::ctrl() const { return gameObject()->GetComponentInChildren<Red2TipsWindowCtrl>(true); }

void Red2TipsWindow::OnLoadSuccess() {
  Red2TipsWindowCtrl* c = ctrl();
  if (!c) {
    engine::Debug::LogError("[RedPacket] tips dialog without its controls");
    return;
  }
  // The listeners hold a reference they check at click time, not a bare pointer to the window.
  engine::Ref<Red2TipsWindow> self(this);
  if (c->confirmBtn) c->confirmBtn->onClick.AddListener([self] {
      if (auto* w = self.get()) w->Close();
    });
  if (c->closeBtn) c->closeBtn->onClick.AddListener([self] {
      if (auto* w = self.get()) {
        // Dropping the action first is the whole difference between closing and confirming.
        w->parameter_.closeAction = nullptr;
        w->Close();
      }
    });
  if (c->tipsText) c->tipsText->SetText(parameter_.desc);
  if (c->confirmText && !parameter_.btnDesc.empty()) c->confirmText->SetText(parameter_.btnDesc);
  if (auto* p = c->panel.get()) {
    // The panel pops in, growing from 0.6 to full size in a quarter of a second with a slight
    // overshoot.
    p->SetLocalScale(0.6f);
    engine::DOScale(p, 1.f, 0.25f)->SetEase(engine::Ease::OutBack)->SetUpdate(true);
  }
}

// A second click does nothing, thanks to closing_. The current entry is cleared before the action
// runs, so the action can open a new dialog; the action is moved to a local because the window is
// being destroyed.
void Red2TipsWindow::Close() {
  if (closing_) return;
  closing_ = true;
  if (CurrentRef().get() == this) CurrentRef().Reset();
  std::function<void()> action = std::move(parameter_.closeAction);
  parameter_.closeAction = nullptr;
  engine::Destroy(gameObject());
  if (action) action();
}

// Covers a window destroyed without Close, whose action then does not run. The comparison keeps an
// old window from clearing the entry of a newer one.
void Red2TipsWindow::OnDestroy() {
  if (CurrentRef().get() == this) CurrentRef().Reset();
}

}  // namespace quvi::cashRedPacket
