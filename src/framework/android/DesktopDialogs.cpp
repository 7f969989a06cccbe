/*
 * Shows toasts and the rating prompt as prefab instances under one shared "DesktopPlugins" root.
 * Two file-level references track what is on screen: a new toast replaces the current one, while a
 * second prompt request is ignored as long as one is open. Each dialog removes itself, the toast
 * through a timer component and the prompt through its buttons.
 */
#include "framework/android/DesktopDialogs.h"

#include "platform/assets/Instantiate.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace framework {

REGISTER_COMPONENT(DesktopToastTimer);
REGISTER_COMPONENT(DesktopRatingPromptCtrl);

namespace {
engine::Ref<engine::GameObject> g_toast;
engine::Ref<engine::GameObject> g_prompt;

engine::GameObject* DialogRoot() {
  // The root is looked up by path on every call rather than cached, so it is created, and tagged
  // persistent, only when no such object exists.
  engine::GameObject* root = engine::GameObject::Find("/DesktopPlugins");
  if (!root) {
    root = engine::GameObject::Create("DesktopPlugins").get();
    root->SetTag(std::string(engine::GameObject::kPersistentTag));
  }
  return root;
}
}  // namespace

void DesktopDialogs::ShowToast(const std::string& text, int type) {
  engine::Debug::Log("toast: " + text);
  if (g_toast) engine::Destroy(g_toast.get());
  std::string error;
  g_toast = engine::Instantiate("UI/DesktopToast", DialogRoot()->transform(), &error);
  if (!g_toast) {
    engine::Debug::LogError("DesktopDialogs: cannot show the toast: " + error);
    return;
  }
  if (engine::RectTransform* label = g_toast->transform()->Find("Bubble/Text"))
    if (auto* t = label->gameObject()->GetComponent<engine::Text>()) t->SetText(text);
  auto* timer = g_toast->AddComponent<DesktopToastTimer>();
  // The deadline is absolute real time: a type 1 toast shown at 10.0 s goes at 13.5 s. It must be
  // set here, since a timer left at its default of 0 would remove the toast on its first update.
  timer->hideAt = engine::Time::realtimeSinceStartup() + (type == 0 ? 2.0 : 3.5);
}

void DesktopDialogs::ShowRatingPrompt() {
  // Nothing here resets g_prompt when the prompt closes, so opening it again relies on the
  // reference testing false once its object is destroyed.
  if (g_prompt) return;
  std::string error;
  g_prompt = engine::Instantiate("UI/DesktopRatingPrompt", DialogRoot()->transform(), &error);
  if (!g_prompt) engine::Debug::LogError("DesktopDialogs: cannot show the rating prompt: " + error);
}

engine::GameObject* DesktopDialogs::CurrentToast() { return g_toast.get(); }
engine::GameObject* DesktopDialogs::CurrentRatingPrompt() { return g_prompt.get(); }

void DesktopToastTimer::Update() {
  if (engine::Time::realtimeSinceStartup() >= hideAt) engine::Destroy(gameObject());
}

void DesktopRatingPromptCtrl::DescribeFields(engine::FieldTable<DesktopRatingPromptCtrl>& f) {
  f.Field("rateBtn", &DesktopRatingPromptCtrl::rateBtn)
      .Field("laterBtn", &DesktopRatingPromptCtrl::laterBtn)
      .Field("closeBtn", &DesktopRatingPromptCtrl::closeBtn);
}

void DesktopRatingPromptCtrl::Start() {
  // The listeners hold a reference instead of a raw pointer, so close can check that the object
  // still exists before destroying it.
  engine::Ref<engine::GameObject> self = gameObject();
  auto close = [self](const char* answer) {
    engine::Debug::Log(std::string("rating prompt: ") + answer);
    if (self) engine::Destroy(self.get());
  };
  if (rateBtn) rateBtn->onClick.AddListener([close] { close("rate"); });
  if (laterBtn) laterBtn->onClick.AddListener([close] { close("later"); });
  // Closing the window counts as "later", so the log shows just two different answers.
  if (closeBtn) closeBtn->onClick.AddListener([close] { close("later"); });
}

}  // namespace framework
