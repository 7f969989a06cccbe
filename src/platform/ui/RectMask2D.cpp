/*
 * Registers the RectMask2D component, which reads no fields from data.
 */
#include "platform/ui/RectMask2D.h"

#include "platform/core/ComponentRegistry.h"

namespace engine {

REGISTER_COMPONENT(RectMask2D);

}  // namespace engine
