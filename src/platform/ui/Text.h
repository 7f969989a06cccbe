#pragma once
#include <memory>
#include <string>

#include "platform/render/RichText.h"
#include "platform/render/TextCache.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutElement.h"

namespace engine {

template <class T>
class FieldTable;

// A label in WenQuanYi Micro Hei, rendered at the screen's pixel size and
// cached by text, size, colour and box; rich-text tags <size>, <color>, <b>.
class Text : public Graphic, public ILayoutElement {
 public:
  enum class FontStyle { Normal, Bold };
  enum class HorizontalWrapMode { Wrap, Overflow };
  enum class VerticalWrapMode { Truncate, Overflow };

  Text();
  const std::string& text() const { return text_; }
  void SetText(std::string_view t);
  int fontSize() const { return fontSize_; }
  void SetFontSize(int s);
  FontStyle fontStyle() const { return bold_ ? FontStyle::Bold : FontStyle::Normal; }
  void SetFontStyle(FontStyle s);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a);
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float s);
  bool supportRichText() const { return richText_; }
  void SetSupportRichText(bool on);
  bool resizeTextForBestFit() const { return bestFit_; }
  void SetResizeTextForBestFit(bool on);
  int resizeTextMinSize() const { return minSize_; }
  int resizeTextMaxSize() const { return maxSize_; }
  void SetResizeTextMinSize(int s);
  void SetResizeTextMaxSize(int s);
  HorizontalWrapMode horizontalOverflow() const { return hWrap_; }
  void SetHorizontalOverflow(HorizontalWrapMode m);
  VerticalWrapMode verticalOverflow() const { return vWrap_; }
  void SetVerticalOverflow(VerticalWrapMode m);

  const Texture* mainTexture() const override;
  // Preferred size in layout units: one line unwrapped, and the height
  // wrapped at the current width.
  float preferredWidth() const override;
  float preferredHeight() const override;
  float minWidth() const override { return 0; }
  float minHeight() const override { return 0; }

  static void DescribeFields(FieldTable<Text>& f);

 protected:
  void OnPopulateMesh(UIMesh& mesh, const Rect& rect) override;

 private:
  void Changed();
  TextStyle StyleAt(float scale) const;
  float LayoutScale() const;
  std::string text_;
  int fontSize_ = 36;
  bool bold_ = false;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  float lineSpacing_ = 1;
  bool richText_ = true;
  bool bestFit_ = false;
  int minSize_ = 10, maxSize_ = 40;
  HorizontalWrapMode hWrap_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode vWrap_ = VerticalWrapMode::Truncate;
  std::shared_ptr<const TextTexture> texture_;
  // Preferred sizes measured for the current text and width.
  mutable bool measured_ = false;
  mutable float measuredFor_ = -1;
  mutable float prefW_ = 0, prefH_ = 0;
};

}  // namespace engine
