/*
 * Shows one toast at a time, plays a packet fly-in towards a registered icon and switches the
 * input mask. Awake registers the single live instance and hides all three visuals; ShowTipsOrLog
 * builds the manager on demand and falls back to the log. The toast and the fly-in are
 * tween-driven, and their completion callbacks hide the visuals again. tipIsPlaying and
 * haveOneAnim keep a second request from restarting a running animation.
 */
#include "redpacket/core/RedPacketTipsManager.h"

#include "platform/assets/Instantiate.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/crypto/Utf8.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "redpacket/core/RedPacketRedMoveManager.h"
#include "redpacket/core/RedPacketWidgetEnv.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(RedPacketTipsManager);

namespace {
engine::Ref<RedPacketTipsManager>& InstanceRef() {
  static engine::Ref<RedPacketTipsManager> instance;
  return instance;
}
}  // namespace

void RedPacketTipsManager::DescribeFields(engine::FieldTable<RedPacketTipsManager>& f) {
  f.Field("tipsWidth", &RedPacketTipsManager::tipsWidth)
      .Field("tips", &RedPacketTipsManager::tips)
      .Field("tipsFather", &RedPacketTipsManager::tipsFather)
      .Field("redPointCenter", &RedPacketTipsManager::redPointCenter)
      .Field("redPacketShowAnim", &RedPacketTipsManager::redPacketShowAnim)
      .Field("mask", &RedPacketTipsManager::mask);
}

RedPacketTipsManager* RedPacketTipsManager::instance() { return InstanceRef().get(); }

RedPacketTipsManager* RedPacketTipsManager::Create() {
  if (auto* current = instance()) return current;
  std::string error;
  engine::Ref<engine::GameObject> root = engine::Instantiate("Prefabs/RedPacketTipsManager", nullptr, &error);
  if (!root) {
    engine::Debug::LogError("[RedPacket] tips layout missing: " + error);
    return nullptr;
  }
  return root->GetComponent<RedPacketTipsManager>();
}

void RedPacketTipsManager::ShowTipsOrLog(const std::string& text) {
  // The manager is made from its layout on first use, as the other red-packet managers are.
  auto* manager = instance();
  if (!manager) manager = Create();
  if (manager) manager->ShowTips(text);
  else engine::Debug::Log("[RedPacket] tip: " + text);
}

void RedPacketTipsManager::Awake() {
  if (auto* current = instance(); current && current != this) {
    // A second copy removes itself and returns before touching the shared reference, so the first
    // instance stays registered.
    engine::Destroy(this);
    return;
  }
  InstanceRef() = engine::Ref<RedPacketTipsManager>(this);
  engine::GameObject* root = gameObject();
  while (root->parent()) root = root->parent();
  // The tag goes on the topmost parent because the component may sit deeper in the layout.
  root->SetTag(std::string(engine::GameObject::kPersistentTag));
  // The IsInstantiated check keeps this from building the move manager just to give it a start
  // point.
  if (RedPacketRedMoveManager::IsInstantiated()) RedPacketRedMoveManager::Instance()->SetDefaultStartPos(redPointCenter.get());
  if (auto* t = tipsFather.get()) t->gameObject()->SetActive(false);
  if (auto* p = redPacketShowAnim.get()) p->gameObject()->SetActive(false);
  ShowHideMask(false);
}

void RedPacketTipsManager::OnDestroy() {
  // A duplicate destroyed by Awake also comes through here, and it must not clear the registration
  // of the live instance.
  if (InstanceRef().get() == this) InstanceRef().Reset();
}

float RedPacketTipsManager::TipsHeightFor(const std::string& text) const {
  int fontSize = tips ? tips->fontSize() : 36;
  // Counts code points, not bytes, so a Chinese character counts as one glyph. Each glyph is taken
  // to be as wide as the font size: at size 36 and width 900, 25 characters give exactly 900 and
  // height 100, while 26 give 936 and height 200.
  auto chars = static_cast<float>(engine::Utf8::CountCodePoints(text));
  return static_cast<float>(fontSize) * chars > tipsWidth ? 200.f : 100.f;
}

void RedPacketTipsManager::ShowTips(const std::string& text) {
  engine::Text* label = tips.get();
  engine::Image* back = tipsFather.get();
  if (!label || !back) {
    engine::Debug::Log("[RedPacket] tip: " + text);
    return;
  }
  // A tip that arrives during a toast is dropped, not queued.
  if (tipIsPlaying) return;
  tipIsPlaying = true;
  // Tweens left on either element would keep changing the alpha values set below.
  engine::DOKill(back);
  engine::DOKill(label);
  back->SetAlpha(0);
  label->SetAlpha(0);
  label->SetText(text);
  back->transform()->SetSizeDelta({tipsWidth, TipsHeightFor(text)});
  back->gameObject()->SetActive(true);
  // SetUpdate(true) makes a DOTween tween ignore the time scale, so the toast still runs while
  // game time is stopped.
  engine::DOFade(back, 0.8f, 0.3f)->SetUpdate(true);
  engine::DOFade(label, 1.f, 0.3f)->SetUpdate(true);
  engine::Ref<RedPacketTipsManager> self(this);
  // The delay counts from now, not from the end of the fade-in: fully shown at 0.3 s, fading from
  // 1.0 s, gone at 1.3 s. The callback is what clears tipIsPlaying, so killing this tween without
  // completing it would block later toasts.
  engine::DOFade(back, 0.f, 0.3f)->SetDelay(1.f)->SetUpdate(true)->OnComplete([self] {
    RedPacketTipsManager* m = self.get();
    if (!m) return;
    if (auto* l = m->tips.get()) l->SetAlpha(0);
    if (auto* b = m->tipsFather.get()) b->gameObject()->SetActive(false);
    m->tipIsPlaying = false;
  });
}

void RedPacketTipsManager::ShowHaveRedPacketAnim() {
  engine::RectTransform* icon = RedPacketRedMoveManager::LastTarget(RedPacketMoveTarget::Red5PacketIcon);
  engine::Image* packet = redPacketShowAnim.get();
  if (!icon || !packet) return;
  if (haveOneAnim && haveOneAnim->IsActive()) return;
  engine::RectTransform* t = packet->transform();
  // The position and scale are reset because the previous run left the packet small and at the
  // icon.
  t->SetLocalPosition({0, 452});
  t->SetLocalScale(1);
  packet->gameObject()->SetActive(true);
  auto seq = engine::DOTween::Sequence();
  seq->Append(engine::DOLocalMove(t, {0, 252}, 0.5f));
  seq->AppendInterval(0.5f);
  seq->Append(engine::DOScale(t, 0.3f, 0.5f));
  // Join runs the move alongside the shrink, so the whole sequence lasts 1.5 s: drop, pause, then
  // both together. The icon's position is read now, so later movement of the icon is not followed.
  seq->Join(engine::DOMove(t, icon->position(), 0.5f));
  engine::Ref<RedPacketTipsManager> self(this);
  seq->OnComplete([self] {
    // Called before the manager is checked, so the state change is announced even if the manager
    // is gone by then.
    RedPacketWidgetEnv::Instance().redPacketStateChanged();
    if (auto* m = self.get())
      if (auto* p = m->redPacketShowAnim.get()) p->gameObject()->SetActive(false);
  });
  haveOneAnim = seq;
}

void RedPacketTipsManager::ShowHideMask(bool on) {
  if (auto* m = mask.get()) m->SetActive(on);
}

}  // namespace quvi::cashRedPacket
