#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Listeners of a control's event (onClick, onValueChanged). Listeners added
// or removed while it fires take effect from the next Invoke.
template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;
  // Returns an id for RemoveListener.
  int AddListener(Listener fn) {
    listeners_.push_back({++lastId_, std::move(fn)});
    return lastId_;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }
  void Invoke(Args... args) {
    if (listeners_.empty()) return;
    std::vector<Entry> snapshot = listeners_;
    for (auto& e : snapshot) e.fn(args...);
  }

 private:
  struct Entry {
    int id;
    Listener fn;
  };
  std::vector<Entry> listeners_;
  int lastId_ = 0;
};

}  // namespace engine
