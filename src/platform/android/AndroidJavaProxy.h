#pragma once
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/android/AndroidArgs.h"
#include "platform/android/AndroidValue.h"

namespace engine {

// A Java interface implemented by the app (a listener handed to a plugin). A
// subclass names the interface and registers a handler per method:
//
//   class StateListener : public engine::AndroidJavaProxy {
//    public:
//     StateListener() : AndroidJavaProxy("cn.quvi.game.android.ApplicationStateListener") {
//       Handle("onForeground", [this](const engine::AndroidArgs&) { ...; return nullptr; });
//     }
//   };
//
// Plugin stand-ins call Invoke, possibly from another thread, as Java would; a
// handler that touches game state hands its work to the main thread.
class AndroidJavaProxy {
 public:
  using Handler = std::function<AndroidValue(const AndroidArgs&)>;

  explicit AndroidJavaProxy(std::string javaInterface) : interface_(std::move(javaInterface)) {}
  virtual ~AndroidJavaProxy() = default;

  const std::string& javaInterface() const { return interface_; }

  // Runs the handler of `method`; an unknown method throws AndroidJavaException.
  virtual AndroidValue Invoke(const std::string& method, const std::vector<AndroidValue>& args);

 protected:
  void Handle(const std::string& method, Handler handler);

 private:
  std::string interface_;
  std::mutex mutex_;
  std::map<std::string, Handler> handlers_;
};

}  // namespace engine
