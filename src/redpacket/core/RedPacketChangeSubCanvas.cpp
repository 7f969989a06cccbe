/*
 * Gives the object its own canvas in Awake and, a frame after Start, sets its order from the
 * nearest canvas above it.
 */
#include "redpacket/core/RedPacketChangeSubCanvas.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/routine/Routine.h"
#include "platform/ui/Canvas.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(RedPacketChangeSubCanvas);

void RedPacketChangeSubCanvas::Awake() {
  engine::Canvas* own = GetComponent<engine::Canvas>();
  if (!own) own = gameObject()->AddComponent<engine::Canvas>();
  own->overrideSorting = true;
  canvas = engine::Ref<engine::Canvas>(own);
}

void RedPacketChangeSubCanvas::Start() {
  // The reference is passed as an argument, not captured: a coroutine keeps its parameters, while
  // captures would be gone with the temporary lambda.
  StartCoroutine([](engine::Ref<RedPacketChangeSubCanvas> self) -> engine::Routine {
    co_await engine::NextFrame{};
    if (auto* s = self.get()) s->RefreshCanvas();
  }(engine::Ref<RedPacketChangeSubCanvas>(this)));
}

engine::Canvas* RedPacketChangeSubCanvas::GetCanvas() const {
  // Starts at the parent, since the search would otherwise find the canvas added in Awake.
  for (engine::GameObject* g = gameObject()->parent(); g; g = g->parent())
    if (auto* c = g->GetComponent<engine::Canvas>()) return c;
  return nullptr;
}

void RedPacketChangeSubCanvas::RefreshCanvas() {
  engine::Canvas* top = GetCanvas();
  Topcanvas = engine::Ref<engine::Canvas>(top);
  // With no canvas above, the sorting order stays as it was.
  if (!top || !canvas) return;
  canvas->sortingOrder = top->sortingOrder + 10;
}

}  // namespace quvi::cashRedPacket
