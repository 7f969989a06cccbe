/*
 * Turns each network callback into a log line followed by a guarded call of the caller's matching
 * field. The operations share the RunGuarded template, which skips an unset field and turns a
 * thrown exception into an error log, so control returns normally to the network.
 */
#include "ads/AdShowListener.h"

#include <exception>
#include <sstream>

#include "platform/core/Log.h"

namespace ads {

namespace {

// Runs one callback field, logging instead of passing an exception on.
template <class F, class... A>
void RunGuarded(const char* name, const F& field, A&&... args) {
  // Calling an empty std::function would throw std::bad_function_call, so an unset field ends here
  // without an error being logged.
  if (!field) return;
  try {
    field(std::forward<A>(args)...);
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("AdShowListener ") + name + " callback failed: " + e.what());
  } catch (...) {
    engine::Debug::LogError(std::string("AdShowListener ") + name + " callback failed");
  }
}

}  // namespace

void AdShowListener::onAdClicked(const std::string& codeID) {
  engine::Debug::Log("onAdClicked " + codeID);
  RunGuarded("onAdClicked", onAdClickedListener, codeID);
}

void AdShowListener::onAdShow(const std::string& codeID) {
  engine::Debug::Log("onAdShow " + codeID);
  RunGuarded("onAdShow", onAdShowListener, codeID);
}

void AdShowListener::onDissmiss(const std::string& codeID) {
  engine::Debug::Log("onDissmiss " + codeID);
  RunGuarded("onDissmiss", onDissmissListener, codeID);
}

void AdShowListener::onError(const std::string& codeID, const std::string& message) {
  engine::Debug::Log("onError " + codeID + " " + message);
  RunGuarded("onError", onErrorListener, codeID, message);
}

void AdShowListener::onComplete(const std::string& codeID) {
  engine::Debug::Log("onComplete " + codeID);
  RunGuarded("onComplete", onCompleteListener, codeID);
}

void AdShowListener::onClose(const std::string& codeID, const AdInfo* ad) {
  engine::Debug::Log("onClose " + codeID);
  // Only the extra log line depends on the record. The field below runs either way and receives
  // the null pointer, so a close callback must check `ad` before reading it.
  if (ad) {
    std::ostringstream line;
    line << "onClose price:" << ad->price << " ad_source_id:" << ad->ad_source_id;
    engine::Debug::Log(line.str());
  }
  RunGuarded("onClose", onCloseListener, codeID, ad);
}

}  // namespace ads
