/*
 * Gives the shared one-button controls their own type for this notice.
 */
#pragma once
#include "redpacket/common/Red2ConfirmWindowCtrl.h"

namespace quvi::cashRedPacket {

class Red2FirstRewardWindowCtrl : public Red2ConfirmWindowCtrl<Red2FirstRewardWindowCtrl> {};

}  // namespace quvi::cashRedPacket
