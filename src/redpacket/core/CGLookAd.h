/*
 * Declares the ad-view request, which sends the current passed id to one path for all strategies,
 * and a one-flag reply. The default constructor leaves the id at 0, so set it before sending.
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

class GCLookAd : public GCBase {
 public:
  bool hasRedPacket = false;
};
JSON_FIELDS(GCLookAd, GCBase, hasRedPacket)

class CGLookAd : public CGBase {
 public:
  explicit CGLookAd(int currentPassedID) : CGBase("look/ad/v2", false) { this->currentPassedID = currentPassedID; }
  CGLookAd() : CGBase("look/ad/v2", false) { }

  int currentPassedID = 0;

  REDPACKET_REQUEST(CGLookAd, CGBase, currentPassedID)
};

}  // namespace quvi::cashRedPacket
