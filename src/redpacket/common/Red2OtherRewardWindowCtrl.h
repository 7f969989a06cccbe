/*
 * Gives the result dialog its own type of the confirm control.
 */
#pragma once
#include "redpacket/common/Red2ConfirmWindowCtrl.h"

namespace quvi::cashRedPacket {

class Red2OtherRewardWindowCtrl : public Red2ConfirmWindowCtrl<Red2OtherRewardWindowCtrl> {};

}  // namespace quvi::cashRedPacket
