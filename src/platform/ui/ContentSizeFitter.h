#pragma once
#include "platform/core/Component.h"
#include "platform/ui/ILayoutElement.h"

namespace engine {

template <class T>
class FieldTable;

// Sizes its own rect transform to what its content asks for (a text's
// preferred size, a layout group's total), on either axis.
class ContentSizeFitter : public Component, public ILayoutController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  ContentSizeFitter() { wantsUpdate_ = false; }
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
  void SetDirty();
  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }
  static void DescribeFields(FieldTable<ContentSizeFitter>& f);

 private:
  void Fit(int axis);
};

}  // namespace engine
