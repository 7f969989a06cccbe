#pragma once
#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace framework {

// Identity of an event handler: the object it is bound to and the function it
// calls. Two handlers are equal when both match, so a subscriber removes a
// handler by passing an equal one, not the object it added.
struct HandlerKey {
  const void* object = nullptr;
  const std::type_info* type = nullptr;
  std::array<unsigned char, 2 * sizeof(void*)> bytes{};

  bool operator==(const HandlerKey& other) const {
    if (object != other.object || bytes != other.bytes) return false;
    if (type == nullptr || other.type == nullptr) return type == other.type;
    return *type == *other.type;
  }
};

// A handler of an event with argument types Args. Made from a free function,
// from an object and one of its member functions, from an owner and a callable
// (identified by owner and callable type), or from a bare callable (unique:
// only its subscription handle can remove it).
template <typename... Args>
class FEventHandler {
 public:
  FEventHandler() = default;

  FEventHandler(void (*function)(Args...)) : fn_(function) {
    key_.type = &typeid(function);
    std::memcpy(key_.bytes.data(), &function, sizeof(function));
  }

  template <class C, class... P>
  FEventHandler(C* object, void (C::*method)(P...))
      : fn_([object, method](const Args&... args) { (object->*method)(args...); }) {
    static_assert(sizeof(method) <= sizeof(HandlerKey::bytes), "member pointer too large");
    key_.object = object;
    key_.type = &typeid(method);
    std::memcpy(key_.bytes.data(), &method, sizeof(method));
  }

  template <class F>
    requires(std::is_invocable_v<F&, const Args&...>)
  FEventHandler(const void* owner, F&& callable) : fn_(std::forward<F>(callable)) {
    key_.object = owner;
    key_.type = &typeid(std::decay_t<F>);
  }

  template <class F>
    requires(std::is_invocable_v<F&, const Args&...> &&
             !std::is_same_v<std::decay_t<F>, FEventHandler>)
  FEventHandler(F&& callable) : fn_(std::forward<F>(callable)) {
    static std::atomic<unsigned long long> next{1};
    unsigned long long id = next.fetch_add(1);
    key_.type = &typeid(FEventHandler);
    std::memcpy(key_.bytes.data(), &id, sizeof(id));
  }

  explicit operator bool() const { return static_cast<bool>(fn_); }
  void operator()(const Args&... args) const { fn_(args...); }
  const HandlerKey& key() const { return key_; }
  bool operator==(const FEventHandler& other) const { return key_ == other.key_; }

 private:
  std::function<void(const Args&...)> fn_;
  HandlerKey key_;
};

}  // namespace framework
