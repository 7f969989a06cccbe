#pragma once

namespace quvi::cashRedPacket {

// Sounds the red-packet core asks the game to play.
enum class RedPacketSoundEnum { GetRedPacket = 0 };

}  // namespace quvi::cashRedPacket
