#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class AndroidPluginObject;
class AndroidJavaProxy;

// One argument or result of a bridge call: null, a Java primitive, a string, a
// plugin object or a proxy implemented by the app.
class AndroidValue {
 public:
  using Object = std::shared_ptr<AndroidPluginObject>;
  using Proxy = std::shared_ptr<AndroidJavaProxy>;
  using Variant =
      std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, Object, Proxy>;

  AndroidValue() = default;
  AndroidValue(std::nullptr_t) {}
  AndroidValue(bool v) : value_(v) {}
  AndroidValue(int32_t v) : value_(v) {}
  AndroidValue(int64_t v) : value_(v) {}
  AndroidValue(long long v) : value_(static_cast<int64_t>(v)) {}
  AndroidValue(float v) : value_(v) {}
  AndroidValue(double v) : value_(v) {}
  AndroidValue(std::string v) : value_(std::move(v)) {}
  AndroidValue(std::string_view v) : value_(std::string(v)) {}
  AndroidValue(const char* v) : value_(std::string(v ? v : "")) {}
  AndroidValue(char* v) : AndroidValue(static_cast<const char*>(v)) {}
  // Any other raw pointer would quietly turn into a boolean: pass shared_ptr instead.
  template <class P>
  AndroidValue(P*) = delete;
  AndroidValue(Object v) : value_(std::move(v)) {}
  template <class P, class = std::enable_if_t<std::is_base_of_v<AndroidJavaProxy, P>>>
  AndroidValue(std::shared_ptr<P> v) : value_(Proxy(std::move(v))) {}

  const Variant& value() const { return value_; }
  bool isNull() const;
  // The Java type name, for error messages ("int", "String", "Object"...).
  std::string TypeName() const;

  // Strict reads with Java's widening rules (int to long, float to double...);
  // anything else throws AndroidJavaException naming `what`.
  bool ToBool(const std::string& what) const;
  int32_t ToInt(const std::string& what) const;
  int64_t ToLong(const std::string& what) const;
  float ToFloat(const std::string& what) const;
  double ToDouble(const std::string& what) const;
  std::string ToString(const std::string& what) const;  // null gives ""
  Object ToObject(const std::string& what) const;       // null gives an empty pointer
  Proxy ToProxy(const std::string& what) const;

 private:
  Variant value_;
};

}  // namespace engine
