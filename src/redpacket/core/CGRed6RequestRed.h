/*
 * Holds the "/f/ad/divident" request and its wide reply, which serves several dividentType values
 * at once. SendStaticMsg stores the request in Last, and ReceiveMsg stores the reply in Instance
 * and applies it.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "redpacket/core/CGBase.h"
#include "redpacket/core/GCBase.h"
#include "redpacket/core/RedPacketEnums.h"

namespace quvi::cashRedPacket {

class GCRed6RequestRed : public GCBase {
 public:
  // Kept as an int and cast to Red6DividentType by the handler, which must cope with values it
  // doesn't know.
  int dividentType = 0;
  int currentTicket = 0;
  int dividents = 0;
  int extraDividents = 0;
  int extraTicket = 0;
  int redPoint = 0;
  int surplusTurntableNum = 0;
  int totalSignCount = 0;
  bool hadSign = false;
  std::string adTips;
  int rewardLevel = 0;
  bool isShowHelpWindow = false;
  // Applied to the account only for the PiggyBank type.
  bool canGetExtraTicket = false;
  int multipleIconSurplusTime = 0;
  bool needCaptcha = false;
  int todayRedCount = 0;
  int cumulateClockInCount = 0;

  static inline std::shared_ptr<GCRed6RequestRed> Instance;
  static void ReceiveMsg(GCRed6RequestRed& reply);
};
// A renamed member must be renamed here too.
JSON_FIELDS(GCRed6RequestRed, GCBase, dividentType, currentTicket, dividents, extraDividents, extraTicket, redPoint, surplusTurntableNum, totalSignCount, hadSign, adTips, rewardLevel, isShowHelpWindow, canGetExtraTicket, multipleIconSurplusTime, needCaptcha, todayRedCount, cumulateClockInCount)

class CGRed6RequestRed : public CGBase {
 public:

  double price = 0;
  int dividentType = 0;
  int targetId = 0;
  std::string ad_source_id;
  // The constructor leaves this alone, so a request carries 2 unless a caller changes it.
  int apiVersion = 2;

  // There is no default constructor, so each request must state its type, price, source and
  // target.
  CGRed6RequestRed(Red6DividentType type, double price, const std::string& adSourceId, int targetId)
      : CGBase("/f/ad/divident") {
    isStaicMsg = true;
    this->price = price;
    dividentType = static_cast<int>(type);
    this->targetId = targetId;
    ad_source_id = adSourceId;
  }

  static inline std::shared_ptr<CGRed6RequestRed> Last;
  // Video gate and piggy bank; a failed send raises "GamePassRedPacketOver".
  static void SendStaticMsg(Red6DividentType type, double price, const std::string& adSourceId, int targetId);
  REDPACKET_REQUEST(CGRed6RequestRed, CGBase, price, dividentType, targetId, ad_source_id, apiVersion)
};

}  // namespace quvi::cashRedPacket
