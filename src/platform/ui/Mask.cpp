/*
 * Registers the Mask component and exposes showMaskGraphic to field data.
 */
#include "platform/ui/Mask.h"

#include "platform/core/ComponentRegistry.h"

namespace engine {

REGISTER_COMPONENT(Mask);

void Mask::DescribeFields(FieldTable<Mask>& f) { f.Field("showMaskGraphic", &Mask::showMaskGraphic); }

}  // namespace engine
