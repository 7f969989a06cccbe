/*
 * Lets a layout bind the two controls by path, after the base fields for layer, animations and
 * mask.
 */
#include "framework/ui/SimpleWindowCtrl.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace framework {

REGISTER_COMPONENT(SimpleWindowCtrl);

void SimpleWindowCtrl::DescribeFields(engine::FieldTable<SimpleWindowCtrl>& f) {
  DescribeBaseFields(f);
  f.Field("label", &SimpleWindowCtrl::label).Field("closeBtn", &SimpleWindowCtrl::closeBtn);
}

}  // namespace framework
