/*
 * Shows a short text from a prefab and removes it again after kShowSeconds. Show replaces the
 * toast on screen and records the new one in a single shared reference, Awake schedules the
 * removal, and OnDestroy clears that reference.
 */
#include "redpacket/core/DesktopAndroidToast.h"

#include "platform/assets/Instantiate.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/DOTween.h"
#include "platform/ui/Text.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(DesktopAndroidToast);

namespace {
engine::Ref<DesktopAndroidToast>& CurrentRef() {
  static engine::Ref<DesktopAndroidToast> current;
  return current;
}
}  // namespace

void DesktopAndroidToast::DescribeFields(engine::FieldTable<DesktopAndroidToast>& f) {
  f.Field("label", &DesktopAndroidToast::label);
}

DesktopAndroidToast* DesktopAndroidToast::Current() { return CurrentRef().get(); }

DesktopAndroidToast* DesktopAndroidToast::Show(const std::string& text) {
  if (auto* old = Current()) engine::Destroy(old->gameObject());
  std::string error;
  engine::Ref<engine::GameObject> root = engine::Instantiate("Prefabs/DesktopAndroidToast", nullptr, &error);
  DesktopAndroidToast* toast = root ? root->GetComponent<DesktopAndroidToast>() : nullptr;
  if (!toast) {
    // Without a layout the text still reaches the log, and the caller gets null.
    engine::Debug::LogError("[RedPacket] toast layout missing: " + error);
    engine::Debug::Log("[RedPacket] toast: " + text);
    return nullptr;
  }
  if (toast->label) toast->label->SetText(text);
  CurrentRef() = engine::Ref<DesktopAndroidToast>(toast);
  return toast;
}

void DesktopAndroidToast::Awake() {
  // The delayed call can outlive the toast, which a newer one may have replaced, so it holds a Ref
  // and checks it before destroying.
  engine::Ref<engine::GameObject> self(gameObject());
  engine::DOTween::DelayedCall(kShowSeconds, [self] {
    if (auto* g = self.get()) engine::Destroy(g);
  }, true);
}

void DesktopAndroidToast::OnDestroy() {
  // Clears the reference only if it still points here; a replaced toast that is torn down late
  // must not wipe out its successor.
  if (CurrentRef().get() == this) CurrentRef().Reset();
}

}  // namespace quvi::cashRedPacket
