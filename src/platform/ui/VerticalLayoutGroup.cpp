/*
 * Registers the vertical layout group as a component and describes its fields through the shared
 * linear-group helper.
 */
#include "platform/ui/VerticalLayoutGroup.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/LayoutGroupFields.h"

namespace engine {

REGISTER_COMPONENT(VerticalLayoutGroup);

void VerticalLayoutGroup::DescribeFields(FieldTable<VerticalLayoutGroup>& f) { DescribeLinearGroup(f); }

}  // namespace engine
