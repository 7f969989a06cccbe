#pragma once
#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace engine {

class GameObject;
class Graphic;
class ToggleGroup;
template <class T>
class FieldTable;

// An on/off control. `graphic` (a check mark, the "on" face of a switch)
// shows while on and `offGraphic` while off; in a ToggleGroup turning one
// on turns the others off.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Ref<Graphic> graphic;
  Ref<Graphic> offGraphic;
  UIEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  ToggleGroup* group() const;
  void SetGroup(ToggleGroup* g);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(PointerEventData& e) override;
  static void DescribeFields(FieldTable<Toggle>& f);

 private:
  void Set(bool on, bool notify);
  void ShowState();
  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace engine
