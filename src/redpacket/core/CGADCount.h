/*
 * Declares the ad-count request and its reply. CGADCount carries three values to "ad/counting",
 * and GCADCount brings back the ad, clock and welfare numbers that ReceiveMsg copies to the
 * account. The static `Last` links the two, since ReceiveMsg is static and has no request of its
 * own.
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

class GCADCount : public GCBase {
 public:
  int singleBSurplusCount = 0;
  int todayAdCount = 0;
  int totalAdCount = 0;
  int cashAdCount = 0;
  bool hadClock = false;
  int cumulateClock = 0;
  std::string clockedCashIdList;
  int welfareLevel = 0;
  int welfareExp = 0;
  int exp = 0;
  // ReceiveMsg does not use this member or the next five; they reach the caller through the reply
  // given to endAction.
  int multipleExp = 0;
  int adType = 0;
  int surplusCanMultipleWelfareAdCount = 0;
  int surplusNoMultipleWelfareAdCount = 0;
  int64_t surplusCanMultipleWelfareTime = 0;
  int64_t surplusNoMultipleWelfareTime = 0;
  bool needCaptcha = false;
};
JSON_FIELDS(GCADCount, GCBase, singleBSurplusCount, todayAdCount, totalAdCount, cashAdCount, hadClock, cumulateClock, clockedCashIdList, welfareLevel, welfareExp, exp, multipleExp, adType, surplusCanMultipleWelfareAdCount, surplusNoMultipleWelfareAdCount, surplusCanMultipleWelfareTime, surplusNoMultipleWelfareTime, needCaptcha)

class CGADCount : public CGBase {
 public:

  int adType = 0;
  bool isActiveClick = false;
  double price = 0;

  CGADCount(double price, bool isActiveClick, int adType) : CGBase("ad/counting") {
    // The parameters hide the members of the same name, so `this->` is needed for the assignment
    // to reach the member.
    this->price = price;
    this->isActiveClick = isActiveClick;
    this->adType = adType;
  }
  std::function<void(GCADCount&)> endAction;

  static inline std::shared_ptr<CGADCount> Last;
  // After `delay` seconds of unscaled time builds, sends and registers the request.
  static void SendStaticMessage(double price, bool isActiveClick, float delay, int adType,
                                std::function<void(GCADCount&)> endAction);
  static void ReceiveMsg(GCADCount& reply);
  // endAction is absent from this list and stays local.
  REDPACKET_REQUEST(CGADCount, CGBase, adType, isActiveClick, price)
};

}  // namespace quvi::cashRedPacket
