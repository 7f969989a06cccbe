#pragma once
#include <string>

namespace quvi::cashRedPacket {

// Numbers as the server's amounts are shown in sign-in and task texts.
class Red2NumberText {
 public:
  // The shortest general form: "0.1", "3", "0.25" (up to 15 significant digits).
  static std::string General(double value);
};

}  // namespace quvi::cashRedPacket
