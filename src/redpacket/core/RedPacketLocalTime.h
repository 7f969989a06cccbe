#pragma once
#include <climits>
#include <cstdint>
#include <string>

namespace quvi::cashRedPacket {

// Local dates and times kept as text in the preference store
// ("2026-01-01 08:00:00"), as milliseconds since 1970 in the local zone.
class RedPacketLocalTime {
 public:
  static std::string Format(int64_t localMs);
  // INT64_MIN (the earliest date) for empty or malformed text.
  static int64_t Parse(const std::string& text);
};

}  // namespace quvi::cashRedPacket
