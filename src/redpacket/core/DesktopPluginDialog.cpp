/*
 * Shows a modal with two buttons and runs the callback that belongs to the one pressed. Open
 * instantiates the layout and stores both callbacks, Awake wires the buttons and plays the opening
 * scale, and both answers end in Answer, which closes the layout before calling back.
 */
#include "redpacket/core/DesktopPluginDialog.h"

#include "platform/assets/Instantiate.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(DesktopPluginDialog);

void DesktopPluginDialog::DescribeFields(engine::FieldTable<DesktopPluginDialog>& f) {
  f.Field("acceptBtn", &DesktopPluginDialog::acceptBtn)
      .Field("refuseBtn", &DesktopPluginDialog::refuseBtn)
      .Field("desc", &DesktopPluginDialog::desc);
}

DesktopPluginDialog* DesktopPluginDialog::Open(const std::string& path, std::function<void()> onAccept,
                                               std::function<void()> onRefuse) {
  std::string error;
  engine::Ref<engine::GameObject> root = engine::Instantiate(path, nullptr, &error);
  DesktopPluginDialog* dialog = root ? root->GetComponentInChildren<DesktopPluginDialog>(true) : nullptr;
  if (!dialog) {
    engine::Debug::LogError("[RedPacket] desktop plugin screen missing: " + path + " " + error);
    // A layout that loads but holds no dialog component is removed again, so no dead screen stays
    // up.
    if (root) engine::Destroy(root.get());
    return nullptr;
  }
  dialog->onAccept_ = std::move(onAccept);
  dialog->onRefuse_ = std::move(onRefuse);
  return dialog;
}

void DesktopPluginDialog::Awake() {
  engine::Ref<DesktopPluginDialog> self(this);
  // The listeners reach the callbacks through Accept and Refuse at click time, so it does not
  // matter that Open stores them only after Instantiate has returned.
  if (acceptBtn) acceptBtn->onClick.AddListener([self] {
      if (auto* d = self.get()) d->Accept();
    });
  if (refuseBtn) refuseBtn->onClick.AddListener([self] {
      if (auto* d = self.get()) d->Refuse();
    });
  engine::RectTransform* t = transform();
  t->SetLocalScale(0.6f);
  engine::DOScale(t, 1.f, 0.25f)->SetEase(engine::Ease::OutBack)->SetUpdate(true);
}

void DesktopPluginDialog::Accept() { Answer(onAccept_); }
void DesktopPluginDialog::Refuse() { Answer(onRefuse_); }

void DesktopPluginDialog::Answer(std::function<void()>& chosen) {
  // The first answer wins; a second click, or a click on the other button, does nothing.
  if (answered_) return;
  answered_ = true;
  // Moved to a local so that the call below no longer depends on a member of the dialog being
  // destroyed.
  std::function<void()> action = std::move(chosen);
  // The component may sit on a child of the layout, so the climb to the topmost parent makes the
  // whole screen go, not just this part.
  engine::GameObject* root = gameObject();
  while (root->parent()) root = root->parent();
  engine::Destroy(root);
  if (action) action();
}

}  // namespace quvi::cashRedPacket
