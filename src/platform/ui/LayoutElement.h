#pragma once
#include "platform/core/Component.h"
#include "platform/ui/ILayoutElement.h"

namespace engine {

template <class T>
class FieldTable;

// Overrides the sizes an object reports to layout groups (values below 0
// leave them to the graphics), or takes it out of the layout.
class LayoutElement : public Component, public ILayoutElement {
 public:
  LayoutElement() { wantsUpdate_ = false; }
  bool ignoreLayout = false;
  float minWidthValue = -1, minHeightValue = -1;
  float preferredWidthValue = -1, preferredHeightValue = -1;
  float flexibleWidthValue = -1, flexibleHeightValue = -1;
  int priority = 1;

  float minWidth() const override { return minWidthValue; }
  float preferredWidth() const override { return preferredWidthValue; }
  float flexibleWidth() const override { return flexibleWidthValue; }
  float minHeight() const override { return minHeightValue; }
  float preferredHeight() const override { return preferredHeightValue; }
  float flexibleHeight() const override { return flexibleHeightValue; }
  int layoutPriority() const override { return priority; }
  // Call after changing a value so the layout above updates.
  void SetDirty();
  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }
  static void DescribeFields(FieldTable<LayoutElement>& f);
};

}  // namespace engine
