/*
 * Turns numbers and templates into display text. The money helpers treat NaN and infinity as zero,
 * scale and round the value, then print it with fixed decimals; MoneyShow trims what Money2
 * returns.
 */
#include "redpacket/common/Red2TextFormat.h"

#include <cmath>
#include <cstdio>

namespace quvi::cashRedPacket {

std::string Red2TextFormat::Fill(std::string text, const std::vector<std::string>& values) {
  for (size_t i = 0; i < values.size(); ++i) {
    const std::string placeholder = "{" + std::to_string(i) + "}";
    // The search goes on behind the inserted value, so a value that contains its own placeholder
    // can't loop forever. Later indexes still scan inserted text: "{0}" with the values "{1}" and
    // "x" ends as "x".
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + values[i].size()))
      text.replace(at, placeholder.size(), values[i]);
  }
  return text;
}

std::string Red2TextFormat::Money2(double value) {
  if (!std::isfinite(value)) value = 0;
  // Round in fen first so 0.005 shows 0.01 and -0 never shows.
  const double fen = std::round(value * 100.0);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", fen / 100.0 == 0 ? 0.0 : fen / 100.0);
  return buffer;
}

std::string Red2TextFormat::Money3(double value) {
  if (!std::isfinite(value)) value = 0;
  const double milli = std::round(value * 1000.0);
  char buffer[64];
  // Comparing with 0 turns -0 into 0: -0.0001 gives "0.000".
  std::snprintf(buffer, sizeof buffer, "%.3f", milli / 1000.0 == 0 ? 0.0 : milli / 1000.0);
  return buffer;
}

std::string Red2TextFormat::Whole(double value) {
  if (!std::isfinite(value)) return "0";
  return std::to_string(static_cast<long long>(std::trunc(value)));
}

}  // namespace quvi::cashRedPacket

namespace quvi::cashRedPacket {

std::string Red2TextFormat::MoneyShow(double value) {
  std::string text = Money2(value);
  // Drop trailing zeros of the two decimals, then a bare point.
  while (text.back() == '0') text.pop_back();
  // 3.00 is "3." by now and becomes "3"; 10.00 keeps its zero because the point stopped the loop.
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace quvi::cashRedPacket
