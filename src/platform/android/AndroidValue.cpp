/*
 * Checked reads of the variant behind a bridge value live here. Each To method tries the stored
 * types it accepts, from exact to widened, and otherwise calls Mismatch, which throws with the
 * caller's label and both type names.
 */
#include "platform/android/AndroidValue.h"

#include "platform/android/AndroidJavaException.h"
#include "platform/android/AndroidJavaProxy.h"
#include "platform/android/AndroidPluginObject.h"

namespace engine {

namespace {
// Being noreturn, it lets the To methods end without a return statement. A typical message is
// "Foo.GetCount result: expected int, got String".
[[noreturn]] void Mismatch(const std::string& what, const char* expected, const AndroidValue& v) {
  throw AndroidJavaException(what + ": expected " + expected + ", got " + v.TypeName());
}
}  // namespace

bool AndroidValue::isNull() const {
  if (std::holds_alternative<std::monostate>(value_)) return true;
  // Null has three forms: no value, an empty object pointer and an empty proxy pointer. An empty
  // string is not null.
  if (auto* o = std::get_if<Object>(&value_)) return !*o;
  if (auto* p = std::get_if<Proxy>(&value_)) return !*p;
  return false;
}

std::string AndroidValue::TypeName() const {
  // The case numbers are positions in AndroidValue::Variant, from monostate at 0 to Proxy at 8, so
  // reordering that list means renumbering these.
  switch (value_.index()) {
    case 0: return "null";
    case 1: return "boolean";
    case 2: return "int";
    case 3: return "long";
    case 4: return "float";
    case 5: return "double";
    case 6: return "String";
    case 7: {
      const Object& o = std::get<Object>(value_);
      return o ? o->className() : "null";
    }
    default: {
      const Proxy& p = std::get<Proxy>(value_);
      return p ? p->javaInterface() : "null";
    }
  }
}

bool AndroidValue::ToBool(const std::string& what) const {
  if (auto* b = std::get_if<bool>(&value_)) return *b;
  Mismatch(what, "boolean", *this);
}

int32_t AndroidValue::ToInt(const std::string& what) const {
  if (auto* i = std::get_if<int32_t>(&value_)) return *i;
  Mismatch(what, "int", *this);
}

int64_t AndroidValue::ToLong(const std::string& what) const {
  // An int is accepted and widened without loss; float and double are refused.
  if (auto* i = std::get_if<int32_t>(&value_)) return *i;
  if (auto* l = std::get_if<int64_t>(&value_)) return *l;
  Mismatch(what, "long", *this);
}

float AndroidValue::ToFloat(const std::string& what) const {
  if (auto* f = std::get_if<float>(&value_)) return *f;
  if (auto* i = std::get_if<int32_t>(&value_)) return static_cast<float>(*i);
  // Large whole numbers round, as in Java: 16777217 becomes 16777216.0f. A stored double is
  // refused, since that would be narrowing.
  if (auto* l = std::get_if<int64_t>(&value_)) return static_cast<float>(*l);
  Mismatch(what, "float", *this);
}

double AndroidValue::ToDouble(const std::string& what) const {
  if (auto* d = std::get_if<double>(&value_)) return *d;
  if (auto* f = std::get_if<float>(&value_)) return *f;
  if (auto* i = std::get_if<int32_t>(&value_)) return *i;
  if (auto* l = std::get_if<int64_t>(&value_)) return static_cast<double>(*l);
  Mismatch(what, "double", *this);
}

std::string AndroidValue::ToString(const std::string& what) const {
  if (auto* s = std::get_if<std::string>(&value_)) return *s;
  // Only the valueless null reads as an empty string; numbers are not formatted as text and throw.
  if (std::holds_alternative<std::monostate>(value_)) return "";
  Mismatch(what, "String", *this);
}

AndroidValue::Object AndroidValue::ToObject(const std::string& what) const {
  if (auto* o = std::get_if<Object>(&value_)) return *o;
  if (std::holds_alternative<std::monostate>(value_)) return nullptr;
  Mismatch(what, "an object", *this);
}

AndroidValue::Proxy AndroidValue::ToProxy(const std::string& what) const {
  if (auto* p = std::get_if<Proxy>(&value_)) return *p;
  if (std::holds_alternative<std::monostate>(value_)) return nullptr;
  Mismatch(what, "an interface implementation", *this);
}

}  // namespace engine
