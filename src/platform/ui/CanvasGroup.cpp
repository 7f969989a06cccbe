/*
 * Decides whether a control may react by walking up from its object through the enabled groups;
 * with none found, it may.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/ComponentRegistry.h"

namespace engine {

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::DescribeFields(FieldTable<CanvasGroup>& f) {
  f.Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
  for (const GameObject* g = go; g; g = g->parent()) {
    for (const auto& c : g->components()) {
      auto* cg = dynamic_cast<CanvasGroup*>(c.get());
      if (!cg || !cg->alive() || !cg->enabled()) continue;
      // Tested before ignoreParentGroups, so a group that is not interactable blocks even when it
      // ignores its parents.
      if (!cg->interactable) return false;
      if (cg->ignoreParentGroups) return true;
    }
  }
  return true;
}

}  // namespace engine
