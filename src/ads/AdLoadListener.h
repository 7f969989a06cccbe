#pragma once
#include <memory>
#include <string>

#include "ads/AdShowListener.h"

namespace ads {

// Preload callbacks. The gateway always passes an empty one.
class AdLoadListener {
 public:
  TTListenerParams1 onSuccessListener;
  TTListenerParams2 onErrorListener;

  void onSuccess(const std::string& codeID);
  void onError(const std::string& codeID, const std::string& message);
};

using AdLoadListenerPtr = std::shared_ptr<AdLoadListener>;

}  // namespace ads
