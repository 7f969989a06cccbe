/*
 * Drives a drifting, pulsing bubble and the claim behind it. Awake starts the pulse, works out the
 * borders and a random direction, applies the account's current state and subscribes to later
 * changes. ApplyShowState shows or hides the button, and Update moves it only while it is active.
 * A tap goes to Claim, which opens the box window or sends a request; the reply reaches
 * ReceiveBubble, which updates the account and shows the reward.
 */
#include "redpacket/common/Red2BubblePlane.h"

#include <cmath>
#include <map>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/crypto/Random.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/TweenShortcuts.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketWindows.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red2BubblePlane);

namespace {
// Passed to SendMessage with each claim, in milliseconds.
constexpr int kTimeoutMs = 5000;

// An unknown name falls back to InOutSine with a warning, so a mistyped curve still gives a pulse.
engine::Ease EaseNamed(const std::string& name) {
  static const std::map<std::string, engine::Ease> kEases = {
      {"Linear", engine::Ease::Linear},       {"InOutSine", engine::Ease::InOutSine},
      {"OutSine", engine::Ease::OutSine},     {"InOutQuad", engine::Ease::InOutQuad},
      {"OutQuad", engine::Ease::OutQuad},     {"InOutCubic", engine::Ease::InOutCubic},
      {"OutBack", engine::Ease::OutBack},     {"InOutBack", engine::Ease::InOutBack}};
  auto it = kEases.find(name);
  if (it != kEases.end()) return it->second;
  engine::Debug::LogWarning("[RedPacket] bubble pulse ease \"" + name + "\" unknown; InOutSine used");
  return engine::Ease::InOutSine;
}
}  // namespace

void Red2BubblePlane::DescribeFields(engine::FieldTable<Red2BubblePlane>& f) {
  f.Field("clickBtn", &Red2BubblePlane::clickBtn)
      .Field("moveBox", &Red2BubblePlane::moveBox)
      .Field("scaleCurve", &Red2BubblePlane::scaleCurve)
      .Field("red2BubbleType", &Red2BubblePlane::red2BubbleType)
      .Field("scaleDuration", &Red2BubblePlane::scaleDuration)
      .Field("scaleSize", &Red2BubblePlane::scaleSize)
      .Field("bubbleRadius", &Red2BubblePlane::bubbleRadius)
      .Field("moveSpeed", &Red2BubblePlane::moveSpeed);
}

void Red2BubblePlane::Awake() {
  // A generator set before Awake is kept, which allows a repeatable one.
  if (!random) random = &engine::Random::Default();
  if (clickBtn) {
    engine::RectTransform* t = clickBtn->gameObject()->transform();
    const engine::Ease ease = EaseNamed(scaleCurve);
    pulse_ = engine::DOTween::Sequence();
    // Squash and stretch: with scaleSize 0.1 the button goes to (1.1, 0.9) and then to (0.9, 1.1),
    // each in scaleDuration seconds.
    pulse_->Append(engine::DOScale(t, engine::Vector2(1 + scaleSize, 1 - scaleSize), scaleDuration)->SetEase(ease));
    pulse_->Append(engine::DOScale(t, engine::Vector2(1 - scaleSize, 1 + scaleSize), scaleDuration)->SetEase(ease));
    // Loops without end, forwards and backwards in turn, until OnDestroy kills it.
    pulse_->SetLoops(-1, engine::LoopType::Yoyo);
    // The check tests a Ref rather than the raw pointer, so the tween can tell whether its
    // transform still exists.
    pulse_->SetTarget({t, [ref = engine::Ref<engine::RectTransform>(t)] { return bool(ref); }});
    clickBtn->onClick.AddListener([this] { Claim(); });
  }
  const engine::Vector2 box = moveBox ? moveBox->size() : engine::Vector2(0, 0);
  // Borders are measured from the centre of the box and drawn in by the radius, so the bubble's
  // edge stays inside. A box 600 wide with radius 50 gives -250 to 250.
  moveLeftBorder = -box.x / 2 + bubbleRadius;
  moveRightBorder = box.x / 2 - bubbleRadius;
  moveDownBorder = -box.y / 2 + bubbleRadius;
  moveUpBorder = box.y / 2 - bubbleRadius;
  float x = random->Range(-1.f, 1.f), y = random->Range(-1.f, 1.f);
  // A zero vector has no direction, and dividing by its length would give NaN.
  if (x == 0 && y == 0) x = 1;
  const float length = std::sqrt(x * x + y * y);
  moveDir = {x / length, y / length};
  // The event reports only later changes, so the present state is applied by hand.
  ApplyShowState(static_cast<Red2BubbleType>(red2BubbleType));
  AutoRelease(GCNewLogin::hadBubbleRedEvent().Subscribe({this, &Red2BubblePlane::ApplyShowState}));
}

void Red2BubblePlane::ApplyShowState(Red2BubbleType kind) {
  // The event serves both kinds of bubble; a plane ignores the kind that is not its own.
  if (static_cast<int>(kind) != red2BubbleType || !clickBtn) return;
  bool show = false;
  if (auto account = GCNewLogin::Current()) {
    if (kind == Red2BubbleType::redPacket) show = account->hadBubbleRed;
    if (kind == Red2BubbleType::Box) show = account->hadBoxRed;
  }
  clickBtn->gameObject()->SetActive(show);
  if (!show) return;
  // Each time the bubble is shown it starts from a new random place within the borders.
  clickBtn->gameObject()->transform()->SetAnchoredPosition(
      {random->Range(moveLeftBorder, moveRightBorder), random->Range(moveDownBorder, moveUpBorder)});
}

void Red2BubblePlane::Update() {
  if (clickBtn && clickBtn->gameObject()->activeSelf()) Move(engine::Time::deltaTime());
}

// Clamping to the border before turning round keeps the next step from starting outside and
// flipping the direction again. With the right border at 250, a step from 245 to 263 ends at 250,
// heading left. The axes are handled separately, so a corner hit turns both.
void Red2BubblePlane::Move(float dt) {
  if (!clickBtn) return;
  engine::RectTransform* t = clickBtn->gameObject()->transform();
  engine::Vector2 p = t->anchoredPosition();
  p.x += moveDir.x * moveSpeed * dt;
  p.y += moveDir.y * moveSpeed * dt;
  if (p.x < moveLeftBorder) {
    p.x = moveLeftBorder;
    moveDir.x = -moveDir.x;
  } else if (p.x > moveRightBorder) {
    p.x = moveRightBorder;
    moveDir.x = -moveDir.x;
  }
  if (p.y < moveDownBorder) {
    p.y = moveDownBorder;
    moveDir.y = -moveDir.y;
  } else if (p.y > moveUpBorder) {
    p.y = moveUpBorder;
    moveDir.y = -moveDir.y;
  }
  t->SetAnchoredPosition(p);
}

void Red2BubblePlane::Claim() {
  if (auto* hub = GlobalRedPacketManager::Instance()) hub->DataTracking("OpenBubble" + std::to_string(red2BubbleType));
  // The box kind sends no request from here and so doesn't take the claim guard.
  if (red2BubbleType == static_cast<int>(Red2BubbleType::Box)) {
    RedPacketWindows::Current().Open("Red2OpenBoxWindow", std::any());
    return;
  }
  // One claim at a time: a second tap before the reply would be paid twice.
  if (!claim_.TryBegin()) return;
  auto request = std::make_shared<CGBubbleRed>(static_cast<int>(Red2BubbleType::redPacket));
  // The handler calls a static method and doesn't capture this plane, so the reward doesn't depend
  // on it.
  request->OnReply<GCBubbleRed>(claim_.Clearing<GCBubbleRed>([](GCBubbleRed& reply) { ReceiveBubble(reply); }));
  // The guard is armed before the request is sent.
  claim_.Arm(*request);
  request->SendMessage(kTimeoutMs);
}

void Red2BubblePlane::ReceiveBubble(const GCBubbleRed& reply) {
  if (auto account = GCNewLogin::Current()) {
    account->SetHadBubbleRed(false);  // the event hides the bubble
    account->SetCurrentMoney(reply.currentMoney, false);
  }
  // The reward is shown even when there is no current account to update.
  GlobalRedPacketManager::ShowGetRedPacketReward(reply.GetRewardNum(), reply.bonusType, DoubleRewardType::BubbleRed,
                                                 reply.nextMultipleRed, nullptr, false);
}

void Red2BubblePlane::OnDestroy() {
  // An endless sequence would not finish by itself.
  if (pulse_) pulse_->Kill();
  pulse_.reset();
  UIFEventAutoRelease::OnDestroy();
}

}  // namespace quvi::cashRedPacket
