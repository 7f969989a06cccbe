#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {

class Toggle;
template <class T>
class FieldTable;

// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).
class ToggleGroup : public Component {
 public:
  ToggleGroup() { wantsUpdate_ = false; }
  bool allowSwitchOff = false;

  void RegisterToggle(Toggle* t);
  void UnregisterToggle(Toggle* t);
  // Turns every other toggle off.
  void NotifyToggleOn(Toggle* t);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff();
  // Makes sure one is on when switching off is not allowed.
  void EnsureValidState();
  static void DescribeFields(FieldTable<ToggleGroup>& f);

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
