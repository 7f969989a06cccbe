#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ads/AdInfo.h"

namespace ads {

// Callback signatures shared by the gateway, the strategies and the networks.
using TTListenerParams1 = std::function<void(const std::string& codeID)>;
using TTListenerParams2 = std::function<void(const std::string& codeID, const std::string& message)>;
using TTListenerParams3 = std::function<void(const std::string& codeID, const AdInfo* ad)>;

// The caller's callbacks for one show. Networks call the operations; each logs
// its name and the code id and then runs its field when it is set. A field that
// throws is logged: ad code never lets an exception reach the network or caller.
class AdShowListener {
 public:
  TTListenerParams1 onAdClickedListener;
  TTListenerParams1 onAdShowListener;
  TTListenerParams1 onDissmissListener;
  TTListenerParams2 onErrorListener;
  TTListenerParams1 onCompleteListener;
  TTListenerParams3 onCloseListener;

  void onAdClicked(const std::string& codeID);
  void onAdShow(const std::string& codeID);
  void onDissmiss(const std::string& codeID);
  void onError(const std::string& codeID, const std::string& message);
  void onComplete(const std::string& codeID);
  // `ad` may be null: a close without a revenue record.
  void onClose(const std::string& codeID, const AdInfo* ad);
};

using AdShowListenerPtr = std::shared_ptr<AdShowListener>;

}  // namespace ads
