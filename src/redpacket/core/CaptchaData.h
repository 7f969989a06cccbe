#pragma once
#include <string>

#include "platform/json/Json.h"

namespace quvi::cashRedPacket {

// The captcha view's answer.
struct CaptchaData {
  std::string randstr;
  std::string ticket;
};
JSON_FIELDS(CaptchaData, void, randstr, ticket)

}  // namespace quvi::cashRedPacket
