/*
 * Turns amounts into display text, builds the shake tween and decides whether the strategy's
 * window is uncovered. Both money formatters share the same helpers and differ in how they treat
 * whole amounts up to 10 and non-finite input. The window test takes the strategy letter from
 * CGBase and the layer count from RedPacketWidgetEnv, so it does not talk to the window manager
 * itself.
 */
#include "redpacket/core/RedPacketUtils.h"

#include <cmath>
#include <cstdio>
#include "platform/core/GameObject.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/RectTransform.h"
#include "redpacket/core/CGBase.h"
#include "redpacket/core/RedPacketWidgetEnv.h"

namespace quvi::cashRedPacket {

namespace {
std::string Fixed(double value, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  return buf;
}

std::string Whole(float whole) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(whole));
  return buf;
}

// The whole part the texts compare with: the amount in single precision, floored.
float WholePart(double money) { return std::floor(static_cast<float>(money)); }

// The remainder is taken from the double product, so rounding noise counts as a hundredths digit:
// 1.1 * 100 is slightly more than 110 and gives 1.10, while 2.5 * 100 is exactly 250 and gives
// 2.5.
std::string WithDecimals(double money) {
  return std::fmod(money * 100.0, 10.0) != 0 ? Fixed(money, 2) : Fixed(money, 1);
}
}  // namespace

std::string RedPacketUtils::GetMoneySHow(double money) {
  if (!std::isfinite(money)) return "0";
  float whole = WholePart(money);
  if (money - static_cast<double>(whole) == 0) return Whole(whole);
  return WithDecimals(money);
}

std::string RedPacketUtils::GetMoneySHow2(double money) {
  if (!std::isfinite(money)) return "0.0";
  float whole = WholePart(money);
  // The strict bound leaves 10 itself with a decimal: 10 shows 10.0, 11 shows 11.
  if (money > 10 && money == static_cast<double>(whole)) return Whole(whole);
  return WithDecimals(money);
}

double RedPacketUtils::ChangeTicketToMoney(int ticketNum) {
  return static_cast<double>(static_cast<float>(ticketNum) / 10000.0f);
}

engine::SequencePtr RedPacketUtils::AddShakeAnim(engine::GameObject* target, int loopTime) {
  engine::SequencePtr sequence = engine::DOTween::Sequence();
  if (!target) return sequence;
  engine::RectTransform* t = target->transform();
  for (int i = 0; i < 6; ++i) {
    // Even steps turn to -7.5 and odd ones to +7.5, so the sixth ends on +7.5 and the rotation
    // after the loop is needed to level the target.
    float angle = (i % 2 == 0 ? -0.5f : 0.5f) * animEuler;
    sequence->Append(engine::DORotate(t, angle, animTime));
  }
  sequence->Append(engine::DORotate(t, 0, animTime));
  sequence->AppendInterval(1);
  sequence->SetLoops(loopTime, engine::LoopType::Yoyo);
  return sequence;
}

bool RedPacketUtils::IsBackTopWindow() {
  std::string letter = CGBase::UserStrategy();
  std::string window;
  if (letter == "C") window = "Red3AutoWindow";
  else if (letter == "B") window = "Red2AutoWindow";
  else if (letter == "D") window = "Red4AutoWindow";
  else return false;
  // A window that is not open answers -1, so the test below accepts it as well as an uncovered one
  // (0).
  int above = RedPacketWidgetEnv::Instance().layerAboveCount(window);
  return above <= 0;
}

void RedPacketUtils::AddFWindowDelayClose(engine::GameObject* closeButton) {
  if (closeButton) closeButton->SetActive(false);
}

}  // namespace quvi::cashRedPacket
