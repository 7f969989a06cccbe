#pragma once
#include <memory>

#include "framework/events/FEventHandler.h"
#include "framework/events/IRelease.h"

namespace framework {

// Common base of every event arity: owns the liveness token that subscription
// handles check, so a handle that outlives its event releases nothing.
class FEventRegisterBase {
 public:
  FEventRegisterBase() = default;
  FEventRegisterBase(const FEventRegisterBase&) = delete;
  FEventRegisterBase& operator=(const FEventRegisterBase&) = delete;
  virtual ~FEventRegisterBase() = default;

  // Removes every handler with this identity.
  virtual void RemoveHandlerKey(const HandlerKey& key) = 0;
  virtual size_t HandlerCount() const = 0;

  // The handle returned by Subscribe: releasing removes every copy of the handler.
  class HandlerRemover : public IRelease {
   public:
    HandlerRemover(FEventRegisterBase* source, HandlerKey value)
        : _soruce(source), alive_(source->alive_), _value(value) {}
    void Release() override {
      if (auto alive = alive_.lock()) _soruce->RemoveHandlerKey(_value);
    }

   private:
    FEventRegisterBase* _soruce;
    std::weak_ptr<bool> alive_;
    HandlerKey _value;
  };

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace framework
