#include "redpacket/common/Red2NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace quvi::cashRedPacket {

std::string Red2NumberText::General(double value) {
  if (!std::isfinite(value)) return "0";
  char text[64];
  // The shortest of 1..15 significant digits that reads back as the value,
  // so 0.1 + 0.2 shows "0.3" and not its binary tail.
  for (int digits = 1; digits <= 15; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    if (std::strtod(text, nullptr) == value) return text;
  }
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

}  // namespace quvi::cashRedPacket
