#pragma once
#include <type_traits>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace quvi::cashRedPacket {

// Small view helpers of the strategy-D windows: show or hide a referenced
// control whether or not the layout has it.
class Red4ViewUtils {
 public:
  template <class T>
  static void Show(const engine::Ref<T>& ref, bool on) {
    if (!ref) return;
    if constexpr (std::is_same_v<T, engine::GameObject>)
      ref->SetActive(on);
    else
      ref->gameObject()->SetActive(on);
  }
  template <class T>
  static bool Shown(const engine::Ref<T>& ref) {
    if (!ref) return false;
    if constexpr (std::is_same_v<T, engine::GameObject>)
      return ref->activeInHierarchy();
    else
      return ref->gameObject()->activeInHierarchy();
  }
  // Replaces the button's listeners by one action.
  template <class F>
  static void Bind(const engine::Ref<engine::Button>& button, F action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
  }
};

}  // namespace quvi::cashRedPacket
