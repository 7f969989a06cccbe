/*
 * Listener calls are dispatched by method name to handlers kept in a map under a mutex, with
 * failures reported as AndroidJavaException.
 */
#include "platform/android/AndroidJavaProxy.h"

#include "platform/android/AndroidJavaException.h"
#include "platform/android/AndroidPluginClass.h"

namespace engine {

void AndroidJavaProxy::Handle(const std::string& method, Handler handler) {
  std::lock_guard<std::mutex> lock(mutex_);
  handlers_[method] = std::move(handler);
}

AndroidValue AndroidJavaProxy::Invoke(const std::string& method,
                                      const std::vector<AndroidValue>& args) {
  Handler handler;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = handlers_.find(method);
    // The handler is copied out so that it runs without the lock; it may then call Handle or
    // Invoke on this same proxy without deadlock.
    if (it != handlers_.end()) handler = it->second;
  }
  std::string call = interface_ + "." + method;
  if (!handler) throw AndroidJavaException("java.lang.NoSuchMethodError: no method " + call);
  return AndroidPluginClass::Guarded(call, [&] { return handler(AndroidArgs(call, args)); });
}

}  // namespace engine
