#pragma once
#include "platform/core/Component.h"

namespace engine {

template <class T>
class FieldTable;

// Fades and gates a whole subtree: alpha multiplies every graphic below,
// interactable gates the controls, blocksRaycasts lets pointer events pass
// through when off.
class CanvasGroup : public Component {
 public:
  CanvasGroup() { wantsUpdate_ = false; }
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // False when this or a group above (up to one that ignores its parents) is not interactable.
  static bool AllowsInteraction(const GameObject* go);
  static void DescribeFields(FieldTable<CanvasGroup>& f);
};

}  // namespace engine
