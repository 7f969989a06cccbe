/*
 * Declares the bind request, which carries one code, and its reply. The base path stays empty
 * because GetPath is overridden and builds the whole path from the strategy letter, so setting
 * `path` or `isMultiPath` has no effect here.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "redpacket/core/CGBase.h"
#include "redpacket/core/GCBase.h"

namespace quvi::cashRedPacket {

class GCBindWechat : public GCBase {
 public:
  std::string bindIcon;
  int64_t oldUserId = 0;
  std::string openId;
};
JSON_FIELDS(GCBindWechat, GCBase, bindIcon, oldUserId, openId)

class CGBindWechat : public CGBase {
 public:
  explicit CGBindWechat(const std::string& code) : CGBase("", false) { this->code = code; }
  CGBindWechat() : CGBase("", false) { }

  std::string code;

  std::string GetPath() override;
  REDPACKET_REQUEST(CGBindWechat, CGBase, code)
};

}  // namespace quvi::cashRedPacket
