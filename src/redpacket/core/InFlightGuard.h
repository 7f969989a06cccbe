#pragma once
#include <functional>
#include <memory>

#include "redpacket/core/CGBase.h"

namespace quvi::cashRedPacket {

// Keeps a claim, doubling or draw control unusable from the tap (or the
// video's start) until its reply or its error arrives. Every request armed
// through it gets an error action that clears it, so no failure leaves the
// control dead. The flag is shared with the callbacks, which may outlive the
// window that owns the guard.
class InFlightGuard {
 public:
  InFlightGuard() : busy_(std::make_shared<bool>(false)) {}

  // Marks the guard busy; false (and nothing changes) when it already is.
  bool TryBegin();
  void End() { *busy_ = false; }
  bool busy() const { return *busy_; }

  // Sets the request's error action: clear the guard, then run `onError`.
  void Arm(CGBase& request, std::function<void()> onError = {}) const;
  // The action that clears the guard (for a video that fails to start).
  std::function<void()> Clearer() const;
  // Wraps a reply handler so the guard clears before it runs.
  template <class T>
  std::function<void(T&)> Clearing(std::function<void(T&)> handler) const {
    return [busy = busy_, handler = std::move(handler)](T& reply) {
      *busy = false;
      if (handler) handler(reply);
    };
  }

 private:
  std::shared_ptr<bool> busy_;
};

}  // namespace quvi::cashRedPacket
