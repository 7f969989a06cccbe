#pragma once
#include <memory>

#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace engine {

template <class T>
class FieldTable;

// A whole texture (a downloaded avatar, a rendered picture), shared with
// whoever made it.
class RawImage : public Graphic {
 public:
  const Texture* texture() const { return texture_.get(); }
  void SetTexture(std::shared_ptr<Texture> t);
  // Part of the texture shown, in 0..1 (x, y from the top-left, w, h).
  Rect uvRect() const { return uvRect_; }
  void SetUvRect(const Rect& r);
  const Texture* mainTexture() const override { return texture_.get(); }
  static void DescribeFields(FieldTable<RawImage>& f);

 protected:
  void OnPopulateMesh(UIMesh& mesh, const Rect& rect) override;

 private:
  std::shared_ptr<Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
