/*
 * Turns its object a little each frame by lowering an angle in proportion to elapsed time, so the
 * speed does not depend on the frame rate.
 */
#include "redpacket/core/RedPacketSelfRotate.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(RedPacketSelfRotate);

void RedPacketSelfRotate::DescribeFields(engine::FieldTable<RedPacketSelfRotate>& f) {
  f.Field("rotateSpeed", &RedPacketSelfRotate::rotateSpeed);
}

void RedPacketSelfRotate::Update() {
  rotateCount -= engine::Time::deltaTime() * rotateSpeed;
  transform()->SetLocalRotation(rotateCount);
  // Adding a full turn leaves the orientation unchanged and stops the float from growing until
  // small steps lose precision.
  if (rotateCount < -360) rotateCount += 360;
}

}  // namespace quvi::cashRedPacket
