#pragma once

namespace engine {

// What a component tells layout groups and fitters about its size. A value
// below 0 means "no opinion"; among the components of one object the highest
// layoutPriority with an opinion wins (LayoutElement has 1, graphics 0).
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  // Called children first before the widths (then the heights) are read.
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float minWidth() const { return -1; }
  virtual float preferredWidth() const { return -1; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return -1; }
  virtual float preferredHeight() const { return -1; }
  virtual float flexibleHeight() const { return -1; }
  virtual int layoutPriority() const { return 0; }
};

// Something that sets the sizes or positions of rect transforms (layout
// groups, content size fitters): widths first, then heights.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

}  // namespace engine
