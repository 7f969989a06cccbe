/*
 * Registers the component and leaves the description of its fields to the helper
 * DescribeLinearGroup.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/LayoutGroupFields.h"

namespace engine {

REGISTER_COMPONENT(HorizontalLayoutGroup);


void HorizontalLayoutGroup::DescribeFields(FieldTable<HorizontalLayoutGroup>& f) { DescribeLinearGroup(f); }

}  // namespace engine
