#include "redpacket/core/RedPacketDelayCloseBtn.h"

#include <string>
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(RedPacketDelayCloseBtn);

void RedPacketDelayCloseBtn::DescribeFields(engine::FieldTable<RedPacketDelayCloseBtn>& f) {
  f.Field("allCloseObj", &RedPacketDelayCloseBtn::allCloseObj)
      .Field("numCount", &RedPacketDelayCloseBtn::numCount)
      .Field("closeBtn", &RedPacketDelayCloseBtn::closeBtn);
}

namespace {
void Show(engine::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}
template <class C>
void Show(const engine::Ref<C>& c, bool on) {
  if (auto* p = c.get()) p->gameObject()->SetActive(on);
}
}  // namespace

void RedPacketDelayCloseBtn::Awake() {
  Show(allCloseObj.get(), false);
  Show(numCount, false);
  Show(closeBtn, false);
  StartCount(3);
}

void RedPacketDelayCloseBtn::StartCount(int) {
  if (count_) StopCoroutine(count_);
  Show(allCloseObj.get(), true);
  Show(numCount, true);
  Show(closeBtn, false);
  count_ = StartCoroutine([](engine::Ref<RedPacketDelayCloseBtn> self) -> engine::Routine {
    for (int n = 3; n > 0; --n) {
      if (auto* s = self.get(); s && s->numCount) s->numCount->SetText(std::to_string(n));
      co_await engine::WaitForSeconds(1);
    }
    if (auto* s = self.get()) {
      s->count_ = {};
      s->ShowClose();
    }
  }(engine::Ref<RedPacketDelayCloseBtn>(this)));
}

void RedPacketDelayCloseBtn::ShowClose() {
  if (count_) StopCoroutine(count_);
  count_ = {};
  Show(allCloseObj.get(), true);
  Show(closeBtn, true);
  Show(numCount, false);
}

void RedPacketDelayCloseBtn::AddCloseAction(std::function<void()> action) {
  if (!closeBtn) return;
  closeBtn->onClick.RemoveAllListeners();
  if (action) closeBtn->onClick.AddListener(std::move(action));
}

}  // namespace quvi::cashRedPacket
