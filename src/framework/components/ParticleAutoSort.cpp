/*
 * Gives an effect its own canvas, sorted within the layer of the canvas that holds it. The work is
 * redone each time the component is enabled; after a move to another parent, RefreshSort() has to
 * run again.
 */
#include "framework/components/ParticleAutoSort.h"

#include "framework/ui/WindowBase.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace framework {

REGISTER_COMPONENT(ParticleAutoSort);

void ParticleAutoSort::RefreshSort() {
  // The search starts at the parent, because starting here could find this object's own canvas and
  // take it for the holder.
  engine::GameObject* parent = gameObject()->parent();
  engine::Canvas* holder = parent ? parent->GetComponentInParent<engine::Canvas>() : nullptr;
  if (!holder) return;
  if (!canvas_) {
    engine::Canvas* own = GetComponent<engine::Canvas>();
    canvas_ = own ? own : gameObject()->AddComponent<engine::Canvas>();
  }
  // Integer division drops the holder's offset within its layer and leaves the layer number.
  int layer = holder->sortingOrder / WindowBase::kLayerSpan;
  canvas_->overrideSorting = true;
  canvas_->sortingOrder = WindowBase::SortingOrderFor(layer, sortingOrder);
}

}  // namespace framework
