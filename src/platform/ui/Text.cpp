/*
 * Turns a string and its style into one textured quad, and measures that string for layout.
 * Setters that affect its size call Changed, which drops the cached height and marks mesh and
 * layout dirty; the mesh rebuild then takes a texture from TextCache. Drawing and measuring share
 * StyleAt, which converts font sizes from canvas units to pixels, and the results are divided by
 * the same scale to get back.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/render/Font.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Material.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFields.h"

namespace engine {

REGISTER_COMPONENT(Text);

// fontStyle and bold write the same flag, so whichever is applied later wins.
void Text::DescribeFields(FieldTable<Text>& f) {
  using J = nlohmann::ordered_json;
  f.Setter("text", [](Text& t, const J& v) {
     if (!v.is_string()) throw std::runtime_error("expected a string");
     t.SetText(v.get<std::string>());
   })
      .Setter("fontSize", [](Text& t, const J& v) { t.SetFontSize(int(ui_fields::Number(v))); })
      .Setter("color", [](Text& t, const J& v) { t.SetColor(ui_fields::ColorValue(v)); })
      .Setter("fontStyle", [](Text& t, const J& v) {
        t.SetFontStyle(ui_fields::Enum<FontStyle>(v, {"Normal", "Bold"}));
      })
      .Setter("bold", [](Text& t, const J& v) {
        t.SetFontStyle(v.get<bool>() ? FontStyle::Bold : FontStyle::Normal);
      })
      .Setter("alignment", [](Text& t, const J& v) {
        // The names are matched by position, so this list has to keep the enumerator order of
        // TextAnchor.
        t.SetAlignment(ui_fields::Enum<TextAnchor>(
            v, {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"}));
      })
      .Setter("lineSpacing", [](Text& t, const J& v) { t.SetLineSpacing(ui_fields::Number(v)); })
      .Setter("richText", [](Text& t, const J& v) { t.SetSupportRichText(v.get<bool>()); })
      .Setter("bestFit", [](Text& t, const J& v) { t.SetResizeTextForBestFit(v.get<bool>()); })
      .Setter("minSize", [](Text& t, const J& v) { t.SetResizeTextMinSize(int(ui_fields::Number(v))); })
      .Setter("maxSize", [](Text& t, const J& v) { t.SetResizeTextMaxSize(int(ui_fields::Number(v))); })
      .Setter("horizontalOverflow", [](Text& t, const J& v) {
        t.SetHorizontalOverflow(ui_fields::Enum<HorizontalWrapMode>(v, {"Wrap", "Overflow"}));
      })
      .Setter("verticalOverflow", [](Text& t, const J& v) {
        t.SetVerticalOverflow(ui_fields::Enum<VerticalWrapMode>(v, {"Truncate", "Overflow"}));
      })
      .Setter("raycastTarget", [](Text& t, const J& v) { t.SetRaycastTarget(v.get<bool>()); })
      .Setter("material", [](Text& t, const J& v) {
        if (!v.is_string() || !t.SetMaterial(v.get<std::string>()))
          throw std::runtime_error("unknown material");
      });
}

Text::Text() { SetRaycastTarget(false); }

void Text::Changed() {
  measured_ = false;
  SetVerticesDirty();
  SetLayoutDirty();
}

void Text::SetText(std::string_view t) {
  if (t == text_) return;
  text_.assign(t);
  Changed();
}
void Text::SetFontSize(int s) {
  // Clamped before the comparison, so repeating an out-of-range size does not trigger a rebuild.
  s = std::clamp(s, 1, 500);
  if (s != fontSize_) fontSize_ = s, Changed();
}
void Text::SetFontStyle(FontStyle s) {
  bool b = s == FontStyle::Bold;
  if (b != bold_) bold_ = b, Changed();
}
void Text::SetAlignment(TextAnchor a) {
  // Alignment moves the glyphs inside the box but not the preferred size, so the layout and the
  // cached height are kept.
  if (a != alignment_) alignment_ = a, SetVerticesDirty();
}
void Text::SetLineSpacing(float s) {
  if (s != lineSpacing_) lineSpacing_ = s, Changed();
}
void Text::SetSupportRichText(bool on) {
  if (on != richText_) richText_ = on, Changed();
}
void Text::SetResizeTextForBestFit(bool on) {
  if (on != bestFit_) bestFit_ = on, Changed();
}
void Text::SetResizeTextMinSize(int s) {
  if (s != minSize_) minSize_ = std::max(1, s), Changed();
}
void Text::SetResizeTextMaxSize(int s) {
  if (s != maxSize_) maxSize_ = std::max(1, s), Changed();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
  if (m != hWrap_) hWrap_ = m, Changed();
}
void Text::SetVerticalOverflow(VerticalWrapMode m) {
  if (m != vWrap_) vWrap_ = m, Changed();
}

TextStyle Text::StyleAt(float scale) const {
  TextStyle s;
  // Rounded to whole pixels, at least 1: size 36 at scale 1.5 becomes 54.
  s.size = std::max(1, int(std::lround(float(fontSize_) * scale)));
  Color c = color();
  if (greyed()) {
    // Weighted brightness: pure red (1, 0, 0) turns into grey 0.3.
    float l = c.r * 0.3f + c.g * 0.59f + c.b * 0.11f;
    c = {l, l, l, c.a};
  }
  // The style is opaque and the alpha goes into the vertex colour in OnPopulateMesh, so labels
  // that differ only in alpha ask for the same texture.
  s.color = c.WithAlpha(1);
  s.bold = bold_;
  s.richText = richText_;
  s.alignment = alignment_;
  s.lineSpacing = lineSpacing_;
  s.wrap = hWrap_ == HorizontalWrapMode::Wrap;
  s.truncate = vWrap_ == VerticalWrapMode::Truncate;
  s.bestFit = bestFit_;
  s.minSize = std::max(1, int(std::lround(float(minSize_) * scale)));
  s.maxSize = std::max(1, int(std::lround(float(maxSize_) * scale)));
  s.tagScale = scale;
  return s;
}

float Text::LayoutScale() const {
  if (pixelScale() > 0) return pixelScale();
  Canvas* c = canvas();
  return c ? c->scaleFactor() : 1.f;
}

// The pointer is borrowed: texture_ keeps the shared entry alive until a mesh rebuild replaces it.
// Null before the first build.
const Texture* Text::mainTexture() const { return texture_ ? texture_->texture.get() : nullptr; }

void Text::OnPopulateMesh(UIMesh& mesh, const Rect& r) {
  float k = pixelScale() > 0 ? pixelScale() : 1;
  texture_ = TextCache::Get().Acquire(text_, StyleAt(k), r.width * k, r.height * k);
  if (!texture_->texture) return;
  // The offsets count pixels from the top left corner, while y grows upwards here, hence the
  // subtraction from yMax.
  float x0 = r.xMin() + texture_->offsetX / k;
  float y1 = r.yMax() - texture_->offsetY / k;
  float x1 = x0 + float(texture_->width) / k;
  float y0 = y1 - float(texture_->height) / k;
  // Snap to whole pixels in canvas space so glyphs map 1:1.
  x0 = std::round(x0 * k) / k;
  y1 = std::round(y1 * k) / k;
  // The far edges are derived from the snapped corner, not rounded themselves, which keeps the
  // quad exactly as many pixels wide and high as the texture. At k = 1.5, x0 = 10.5 is pixel
  // 15.75, snaps to 16 and becomes 10.667.
  x1 = x0 + float(texture_->width) / k;
  y0 = y1 - float(texture_->height) / k;
  Color c = tint();
  c.a *= color().a;
  mesh.AddQuad(x0, y0, x1, y1, 0, 0, 1, 1, Color32::From(c));
}

float Text::preferredWidth() const {
  float k = LayoutScale();
  TextStyle s = StyleAt(k);
  // Measured unwrapped at the set font size, in a box too large to matter. A content width of 101
  // pixels at k = 2 is 50.5 units, rounded up to 51 so the text still fits.
  s.wrap = false;
  s.bestFit = false;
  auto lay = LayoutText(text_, s, 1e6f, 1e6f, Font::Get().measurer());
  return std::ceil(lay.contentWidth / k);
}

float Text::preferredHeight() const {
  // Reads the current width, so the width has to be laid out before the height is asked for.
  float w = transform()->rect().width;
  if (measured_ && measuredFor_ == w) return prefH_;
  float k = LayoutScale();
  TextStyle s = StyleAt(k);
  s.truncate = false;
  s.bestFit = false;
  auto lay = LayoutText(text_, s, w * k, 1e6f, Font::Get().measurer());
  measured_ = true;
  measuredFor_ = w;
  prefH_ = std::ceil(lay.contentHeight / k);
  return prefH_;
}

}  // namespace engine
