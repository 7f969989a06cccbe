#pragma once
#include <string_view>

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutElement.h"

namespace engine {

template <class T>
class FieldTable;

// A sprite (or a plain colour without one): simple, sliced (9-patch by the
// sprite's borders) or filled (horizontal, vertical, radial) by fillAmount.
class Image : public Graphic, public ILayoutElement {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  const Sprite* sprite() const { return sprite_; }
  void SetSprite(const Sprite* s);
  // By atlas name; false (and no sprite) when unknown.
  bool SetSprite(std::string_view name);

  Type type() const { return type_; }
  void SetType(Type t);
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m);
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0
  // bottom, 1 right, 2 top, 3 left. Radial180: 0 bottom, 1 left, 2 top, 3
  // right. Radial90: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right.
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int o);
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f);
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool cw);
  bool fillCenter() const { return fillCenter_; }
  void SetFillCenter(bool c);
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool p);
  // Sizes the rect transform to the sprite.
  void SetNativeSize();

  const Texture* mainTexture() const override;
  float minWidth() const override;
  float preferredWidth() const override;
  float minHeight() const override;
  float preferredHeight() const override;

  static void DescribeFields(FieldTable<Image>& f);

 protected:
  void OnPopulateMesh(UIMesh& mesh, const Rect& rect) override;

 private:
  void Simple(UIMesh& mesh, Rect r) const;
  void Sliced(UIMesh& mesh, const Rect& r) const;
  void Filled(UIMesh& mesh, Rect r) const;
  void Radial(UIMesh& mesh, const Rect& r) const;
  Rect Preserve(Rect r) const;
  const Sprite* sprite_ = nullptr;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  float fillAmount_ = 1;
  bool fillClockwise_ = true;
  bool fillCenter_ = true;
  bool preserveAspect_ = false;
};

}  // namespace engine
