/*
 * Publishes the size overrides under their data names and asks for a new layout on request.
 */
#include "platform/ui/LayoutElement.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/LayoutRebuilder.h"

namespace engine {

REGISTER_COMPONENT(LayoutElement);

void LayoutElement::DescribeFields(FieldTable<LayoutElement>& f) {
  f.Field("ignoreLayout", &LayoutElement::ignoreLayout)
      .Field("minWidth", &LayoutElement::minWidthValue)
      .Field("minHeight", &LayoutElement::minHeightValue)
      .Field("preferredWidth", &LayoutElement::preferredWidthValue)
      .Field("preferredHeight", &LayoutElement::preferredHeightValue)
      .Field("flexibleWidth", &LayoutElement::flexibleWidthValue)
      .Field("flexibleHeight", &LayoutElement::flexibleHeightValue)
      .Field("layoutPriority", &LayoutElement::priority);
}

// The values are plain members, so changing one triggers nothing by itself; enabling and disabling
// already call this.
void LayoutElement::SetDirty() { LayoutRebuilder::MarkLayoutForRebuild(transform()); }

}  // namespace engine
