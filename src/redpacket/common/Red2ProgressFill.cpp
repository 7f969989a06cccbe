/*
 * Applies a progress share to an image through its fill amount and, unless it is a Filled image,
 * through its horizontal anchors.
 */
#include "redpacket/common/Red2ProgressFill.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace quvi::cashRedPacket {

void Red2ProgressFill::Set(engine::Image* image, float fill) {
  if (!image) return;
  // std::clamp would let NaN through, since its comparisons with NaN are false.
  if (!std::isfinite(fill)) fill = 0;
  fill = std::clamp(fill, 0.f, 1.f);
  image->SetFillAmount(fill);
  if (image->type() == engine::Image::Type::Filled) return;
  engine::RectTransform* rect = image->gameObject()->transform();
  rect->SetAnchorMin({0, rect->anchorMin().y});
  rect->SetAnchorMax({fill, rect->anchorMax().y});
}

}  // namespace quvi::cashRedPacket
