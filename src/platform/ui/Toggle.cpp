/*
 * Shows one of two graphics according to a flag and keeps grouped toggles exclusive. Every change
 * of the flag goes through Toggle::Set, which may refuse it, stores it, tells the group, updates
 * the graphics and then fires the event. The group in turn calls SetIsOn(false) on the other
 * toggles, so one Set can run others inside it.
 */
#include "platform/ui/Toggle.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace engine {

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

void Toggle::DescribeFields(FieldTable<Toggle>& f) {
  DescribeSelectable(f);
  // group is written straight to the field without registering; OnEnable and Start do that later.
  f.Field("graphic", &Toggle::graphic)
      .Field("offGraphic", &Toggle::offGraphic)
      .Setter("isOn", [](Toggle& t, const nlohmann::ordered_json& v) { t.SetIsOnWithoutNotify(v.get<bool>()); })
      .Field("group", &Toggle::group_);
}

void ToggleGroup::DescribeFields(FieldTable<ToggleGroup>& f) {
  f.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

ToggleGroup* Toggle::group() const { return group_.get(); }

void Toggle::SetGroup(ToggleGroup* g) {
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
  group_ = Ref<ToggleGroup>(g);
  if (g && isActiveAndEnabled()) {
    g->RegisterToggle(this);
    if (isOn_) g->NotifyToggleOn(this);
  }
}

void Toggle::Start() {
  // The group may have been bound after this toggle was enabled.
  if (ToggleGroup* g = group_.get()) {
    g->RegisterToggle(this);
    if (isOn_) g->NotifyToggleOn(this);
    // Turns the first registered toggle on when the group demands one and none is.
    g->EnsureValidState();
  }
  ShowState();
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group_.get()) g->RegisterToggle(this);
  ShowState();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  ToggleGroup* g = group_.get();
  if (!on && g && !g->allowSwitchOff && isActiveAndEnabled()) {
    // The last one on stays on.
    bool otherOn = false;
    for (Toggle* t : g->ActiveToggles()) otherOn = otherOn || t != this;
    if (!otherOn) return;
  }
  // Stored before the group is told: with A on and B tapped, A is asked to go off and looks for
  // another toggle that is on. It finds B only because B's flag is already true; otherwise A would
  // refuse and both would stay on.
  isOn_ = on;
  if (on && g && isActiveAndEnabled()) g->NotifyToggleOn(this);
  ShowState();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowState() {
  if (Graphic* g = graphic.get()) g->gameObject()->SetActive(isOn_);
  if (Graphic* g = offGraphic.get()) g->gameObject()->SetActive(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void ToggleGroup::RegisterToggle(Toggle* t) {
  for (auto& r : toggles_)
    if (r.get() == t) return;
  toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
  // Also sweeps out entries whose toggle is gone.
  std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on) {
  // Uses SetIsOn, so the toggles turned off fire their event even when the change that caused it
  // was silent.
  for (auto& r : toggles_)
    if (Toggle* t = r.get(); t && t != on && t->isOn()) t->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const {
  for (auto& r : toggles_)
    if (Toggle* t = r.get(); t && t->isOn()) return true;
  return false;
}

// Active means on here; whether the toggle is enabled is not checked.
std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (auto& r : toggles_)
    if (Toggle* t = r.get(); t && t->isOn()) out.push_back(t);
  return out;
}

void ToggleGroup::SetAllTogglesOff() {
  bool keep = allowSwitchOff;
  // Lifted for the loop, since the last toggle on would otherwise refuse to go off.
  allowSwitchOff = true;
  for (auto& r : toggles_)
    if (Toggle* t = r.get()) t->SetIsOn(false);
  allowSwitchOff = keep;
}

void ToggleGroup::EnsureValidState() {
  if (allowSwitchOff || AnyTogglesOn() || toggles_.empty()) return;
  if (Toggle* t = toggles_.front().get()) t->SetIsOn(true);
}

}  // namespace engine
