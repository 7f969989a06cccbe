#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "framework/events/FEventRegisterBase.h"

namespace framework {

// Subscription side of a typed event with argument types Args (zero to four
// in use). Handlers run in the order added; the same handler added twice runs
// twice; removal takes out every copy. A broadcast walks the list as it stood
// when the broadcast began: changes made by handlers apply from the next one.
template <typename... Args>
class FEventRegister : public FEventRegisterBase {
 public:
  using Handler = FEventHandler<Args...>;

  void AddEventHandler(Handler handler) {
    if (!handler) return;
    auto next = std::make_shared<std::vector<Handler>>(_delegate ? *_delegate : std::vector<Handler>{});
    next->push_back(std::move(handler));
    _delegate = std::move(next);
  }

  void RemoveEventHandler(const Handler& handler) { RemoveHandlerKey(handler.key()); }

  void RemoveHandlerKey(const HandlerKey& key) override {
    if (!_delegate) return;
    auto it = std::find_if(_delegate->begin(), _delegate->end(),
                           [&](const Handler& h) { return h.key() == key; });
    if (it == _delegate->end()) return;
    auto next = std::make_shared<std::vector<Handler>>();
    next->reserve(_delegate->size());
    for (const Handler& h : *_delegate)
      if (!(h.key() == key)) next->push_back(h);
    if (next->empty())
      _delegate.reset();
    else
      _delegate = std::move(next);
  }

  // Adds the handler and returns the handle that removes it.
  std::unique_ptr<IRelease> Subscribe(Handler handler) {
    HandlerKey key = handler.key();
    AddEventHandler(std::move(handler));
    return std::make_unique<HandlerRemover>(this, key);
  }

  size_t HandlerCount() const override { return _delegate ? _delegate->size() : 0; }

 protected:
  // Runs every handler with the arguments; a failing handler ends the
  // broadcast and its failure reaches the caller.
  void BroadCastEventImpl(const Args&... args) {
    if (!_delegate) return;
    std::shared_ptr<const std::vector<Handler>> snapshot = _delegate;
    for (const Handler& h : *snapshot) h(args...);
  }

 private:
  std::shared_ptr<const std::vector<Handler>> _delegate;
};

}  // namespace framework
