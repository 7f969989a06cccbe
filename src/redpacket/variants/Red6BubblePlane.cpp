/*
 * Keeps a group of bubbles in step with their stored states. Bubbles() finds them once and numbers
 * them; that number links a bubble to its preference key. Showing or closing a bubble writes the
 * state first and then the view, and a refresh reads the states back.
 */
#include "redpacket/variants/Red6BubblePlane.h"

#include <string>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "redpacket/core/RedPacketPrefs.h"
#include "redpacket/variants/Red6BubbleRed.h"
#include "redpacket/variants/Red6IconRules.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red6BubblePlane);

void Red6BubblePlane::DescribeFields(engine::FieldTable<Red6BubblePlane>& f) {
  f.Field("mainBtn", static_cast<engine::Ref<engine::Button> Red6BubblePlane::*>(&RedPacketModel::mainBtn));
}

bool Red6BubblePlane::isOpen() const { return Red6IconRules::Config().red6_isOpenBubble; }

const std::vector<engine::Ref<Red6BubbleRed>>& Red6BubblePlane::Bubbles() {
  // Looked up once, in child order, and numbered from 0.
  if (!found_ && mainBtn) {
    // Set only once mainBtn exists, so an earlier call returns an empty list and a later one
    // searches again.
    found_ = true;
    int index = 0;
    for (Red6BubbleRed* bubble : mainBtn->gameObject()->GetComponentsInChildren<Red6BubbleRed>(true)) {
      bubble->index = index++;
      red6BubbleReds.emplace_back(bubble);
    }
  }
  return red6BubbleReds;
}

void Red6BubblePlane::OnCreatedAction() {
  RedPacketModel::OnCreatedAction();
  // A newly created plane replaces the former one, whose object is destroyed.
  if (Red6BubblePlane* previous = instance.get(); previous && previous != this)
    engine::Destroy(previous->gameObject());
  instance = engine::Ref<Red6BubblePlane>(this);
  Bubbles();
}

void Red6BubblePlane::DestroyAction() {
  RedPacketModel::DestroyAction();
  // A replaced plane may be torn down after its successor took over; the check keeps it from
  // clearing the successor's reference.
  if (instance.get() == this) instance = nullptr;
}

void Red6BubblePlane::RefreshMainBtnState() {
  RedPacketModel::RefreshMainBtnState();
  RefreshState();
}

bool Red6BubblePlane::GetBubbleShowState(int index) {
  // Index 0 is stored under the key ending in 1. A bubble with no stored state counts as shown.
  return RedPacketPrefs::GetInt(kStateKey + std::to_string(index + 1), 1) == 1;
}

void Red6BubblePlane::SetBubbleShowState(int index, bool isShow) {
  RedPacketPrefs::SetInt(kStateKey + std::to_string(index + 1), isShow ? 1 : 0);
}

void Red6BubblePlane::RefreshState() {
  for (const auto& bubble : Bubbles())
    if (bubble) bubble->gameObject()->SetActive(GetBubbleShowState(bubble->index));
}

void Red6BubblePlane::ShowBubble(int index) {
  SetBubbleShowState(index, true);
  for (const auto& bubble : Bubbles())
    if (bubble && bubble->index == index) bubble->gameObject()->SetActive(true);
}

void Red6BubblePlane::CloseBubble(int index) {
  SetBubbleShowState(index, false);
  for (const auto& bubble : Bubbles())
    if (bubble && bubble->index == index) bubble->gameObject()->SetActive(false);
}

void Red6BubblePlane::AddBubble() {
  for (const auto& bubble : Bubbles()) {
    // Goes by the stored state, in index order, and restores one bubble per call: with 0 and 2
    // taken, the first call shows 0 and the next shows 2.
    if (bubble && !GetBubbleShowState(bubble->index)) {
      ShowBubble(bubble->index);
      return;
    }
  }
}

}  // namespace quvi::cashRedPacket
