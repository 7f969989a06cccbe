#pragma once
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

namespace game {

// The component on a panel's descendant at `path`, or null (with a log line) when
// the layout lacks it.
template <class T>
T* PanelPart(engine::GameObject* panel, std::string_view path) {
  engine::RectTransform* t = panel ? panel->transform()->Find(path) : nullptr;
  T* part = t ? t->gameObject()->GetComponent<T>() : nullptr;
  if (!part) engine::Debug::LogError("panel " + (panel ? panel->name() : std::string("?")) + ": no " + std::string(path));
  return part;
}

inline engine::GameObject* PanelNode(engine::GameObject* panel, std::string_view path) {
  engine::RectTransform* t = panel ? panel->transform()->Find(path) : nullptr;
  if (!t) engine::Debug::LogError("panel " + (panel ? panel->name() : std::string("?")) + ": no " + std::string(path));
  return t ? t->gameObject() : nullptr;
}

}  // namespace game
