#pragma once
#include <string>
#include <vector>

namespace quvi::cashRedPacket {

// Text helpers of the red-packet windows.
class Red2TextFormat {
 public:
  // Replaces every "{i}" with values[i]; placeholders without a value stay.
  static std::string Fill(std::string text, const std::vector<std::string>& values);
  // Two decimals, rounded half away from zero ("0.30").
  static std::string Money2(double value);
  // Three decimals, rounded half away from zero ("1.234").
  static std::string Money3(double value);
  // The whole part, truncated toward zero ("12" for 12.7).
  static std::string Whole(double value);
  // Whole numbers without decimals, else one or two ("3", "2.5", "1.25").
  static std::string MoneyShow(double value);
};

}  // namespace quvi::cashRedPacket
