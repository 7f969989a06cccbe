/*
 * Prepares a window's controller: Awake secures the canvas, Update runs the added actions in the
 * order they came, and the two parsers turn layout values into enums for DescribeBaseFields.
 */
#include "framework/ui/UICtrlBase.h"

#include <stdexcept>

namespace framework {

REGISTER_COMPONENT(UICtrlBase);

void UICtrlBase::Awake() {
  engine::Canvas* canvas = GetComponent<engine::Canvas>();
  if (!canvas) canvas = gameObject()->AddComponent<engine::Canvas>();
  ctrlCanvas = canvas;
  // Comes last so that an override can already use ctrlCanvas.
  BindControls();
}

void UICtrlBase::Update() {
  for (size_t i = 0; i < updateAction.size(); ++i) updateAction[i]();
}

void UICtrlBase::AddUpdateAction(std::function<void()> action) {
  if (action) updateAction.push_back(std::move(action));
}

// Numbers are matched by enum value, not by the digits in the name: 20 gives UILayer30,
// "UILayer20" gives the layer with value 15, and 30 matches nothing and throws.
EWindowPriority UICtrlBase::ParsePriority(const nlohmann::ordered_json& value) {
  static const std::pair<const char*, EWindowPriority> names[] = {
      {"UILayer0", EWindowPriority::UILayer0},   {"UILayer10", EWindowPriority::UILayer10},
      {"UILayer20", EWindowPriority::UILayer20}, {"UILayer30", EWindowPriority::UILayer30},
      {"UILayer40", EWindowPriority::UILayer40}, {"UILayer50", EWindowPriority::UILayer50},
      {"UILayer60", EWindowPriority::UILayer60}, {"UILayer70", EWindowPriority::UILayer70},
      {"UILayer80", EWindowPriority::UILayer80}};
  for (const auto& [name, priority] : names) {
    if (value.is_string() && value.get<std::string>() == name) return priority;
    if (value.is_number_integer() && value.get<int>() == static_cast<int>(priority)) return priority;
  }
  throw std::invalid_argument("not a window layer: " + value.dump());
}

EWindowAnim UICtrlBase::ParseAnim(const nlohmann::ordered_json& value) {
  if (value == "None" || value == 0) return EWindowAnim::None;
  if (value == "Scale" || value == 1) return EWindowAnim::Scale;
  throw std::invalid_argument("not a window animation: " + value.dump());
}

}  // namespace framework
