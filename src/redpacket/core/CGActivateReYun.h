/*
 * Defines a request with no body fields beyond the base ones, sent to one fixed path, and an empty
 * reply record. CGBase supplies the identity, the time stamp and the sending.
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

class GCActivateReYun : public GCBase {
 public:
};
JSON_FIELDS(GCActivateReYun, GCBase)

class CGActivateReYun : public CGBase {
 public:
  CGActivateReYun() : CGBase("/f/trackio", false) { }

  // Sends without a reply handler (nothing calls it).
  static void SendStaticMsg();
  // Written by hand without the "quvi.cashRedPacket." prefix that REDPACKET_REQUEST adds, so
  // GetReceiveType gives plain "GCActivateReYun".
  std::string RequestClassName() const override { return "CGActivateReYun"; }
  ::engine::json BodyJson() const override { return ::engine::ToJson(*this); }
  JSON_FIELDS_IN_CLASS(CGActivateReYun, CGBase)
};

}  // namespace quvi::cashRedPacket
