#pragma once
// JSON records: a record lists its public fields once and gets a writer and a reader.
//
//   struct GCBase {};
//   JSON_FIELDS(GCBase, void)
//   struct GCNewLogin : GCBase { double money = 0; int64_t gold = 0; std::string token; };
//   JSON_FIELDS(GCNewLogin, GCBase, money, gold, token)
//
// JSON_FIELDS goes at namespace scope after the record (same namespace); inside the
// record's body use JSON_FIELDS_IN_CLASS with the same arguments. `Base` is `void`
// for a record without a JSON base.
//
// Writer: an object with the base's fields first, then the listed fields in list
// order. Absent text (std::optional<std::string> without value) is written as "";
// floats are written with their shortest decimal form ("0.1", not 0.10000000149).
// Reader: fills fields by exact key; fields without a key keep their values, keys
// without a field are ignored; a key of the wrong type is a JsonError naming the
// key ("account.tasks[2].id"). A null leaves the field as it was (text becomes "").
// Supported field types: bool, integers, enums (as their integer), float, double,
// std::string, std::optional<T>, std::vector<T>, std::map<std::string, T>,
// engine::json (kept as is) and other records.
#include <nlohmann/json.hpp>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/json/JsonTextReader.h"

namespace engine {

using json = nlohmann::ordered_json;

// A JSON value that does not fit the record field it was read into.
class JsonError : public std::runtime_error {
 public:
  JsonError(std::string key, const std::string& message)
      : std::runtime_error(message), key_(std::move(key)) {}
  // Path of the offending key, e.g. "list[1].name"; empty for the document itself.
  const std::string& key() const { return key_; }

 private:
  std::string key_;
};

// Parses a JSON text; on malformed text returns nothing and, when asked, the reason.
std::optional<json> ParseJson(std::string_view text, std::string* error = nullptr);
// Compact text (no white space); invalid UTF-8 in strings becomes U+FFFD instead of throwing.
std::string JsonText(const json& value);

namespace json_detail {

// Where a value sits in the document, for error messages.
struct Path {
  const Path* parent = nullptr;
  std::string_view key;  // an object member, when not indexed
  size_t index = 0;
  bool indexed = false;  // a list element
  std::string ToString() const;
};

[[noreturn]] void Fail(const Path& path, const char* expected, const json& found);
[[noreturn]] void FailText(const Path& path, const char* expected, std::string_view found);
const char* KindName(JsonTextReader::Kind kind);
double FloatToDouble(float value);

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsStringMap : std::false_type {};
template <class V, class C, class A>
struct IsStringMap<std::map<std::string, V, C, A>> : std::true_type {};
template <class> inline constexpr bool kAlwaysFalse = false;

// Found by argument-dependent lookup: JSON_FIELDS defines these next to the record.
template <class T>
concept Record = requires(json& j, const T& cv, T& v, const Path& p, JsonTextReader& r,
                          std::string_view key) {
  EngineJsonWrite(j, cv);
  EngineJsonRead(static_cast<const json&>(j), v, p);
  { EngineJsonReadKey(r, key, v, p) } -> std::same_as<bool>;
};

template <class T>
json Write(const T& v) {
  if constexpr (std::is_same_v<T, bool>) {
    return json(v);
  } else if constexpr (std::is_enum_v<T>) {
    return json(static_cast<std::underlying_type_t<T>>(v));
  } else if constexpr (std::is_integral_v<T>) {
    return json(v);
  } else if constexpr (std::is_same_v<T, float>) {
    return json(FloatToDouble(v));
  } else if constexpr (std::is_floating_point_v<T>) {
    return json(static_cast<double>(v));
  } else if constexpr (std::is_same_v<T, std::string>) {
    return json(v);
  } else if constexpr (std::is_same_v<T, json>) {
    return v;
  } else if constexpr (IsOptional<T>::value) {
    using V = typename T::value_type;
    if (v) return Write<V>(*v);
    return std::is_same_v<V, std::string> ? json("") : json(nullptr);
  } else if constexpr (IsVector<T>::value) {
    json list = json::array();
    for (const auto& element : v) list.push_back(Write<typename T::value_type>(element));
    return list;
  } else if constexpr (IsStringMap<T>::value) {
    json object = json::object();
    for (const auto& [key, element] : v) object[key] = Write(element);
    return object;
  } else if constexpr (Record<T>) {
    json object = json::object();
    EngineJsonWrite(object, v);
    return object;
  } else {
    static_assert(kAlwaysFalse<T>, "no JSON form for this type: list its fields with JSON_FIELDS");
  }
}

template <class T>
void ReadInteger(const json& j, T& out, const Path& path) {
  using Limits = std::numeric_limits<T>;
  if (j.is_number_unsigned()) {
    uint64_t u = j.get<uint64_t>();
    if (u > static_cast<uint64_t>(Limits::max())) Fail(path, "an integer in range", j);
    out = static_cast<T>(u);
  } else if (j.is_number_integer()) {
    int64_t i = j.get<int64_t>();
    if constexpr (std::is_unsigned_v<T>) {
      if (i < 0 || static_cast<uint64_t>(i) > static_cast<uint64_t>(Limits::max()))
        Fail(path, "an integer in range", j);
    } else {
      if (i < static_cast<int64_t>(Limits::min()) || i > static_cast<int64_t>(Limits::max()))
        Fail(path, "an integer in range", j);
    }
    out = static_cast<T>(i);
  } else if (j.is_number_float()) {
    // 3.0 is accepted as 3; 3.5 and out-of-range values are not.
    double d = j.get<double>();
    if (!std::isfinite(d) || std::trunc(d) != d || d < static_cast<double>(Limits::min()) ||
        d >= std::ldexp(1.0, Limits::digits))
      Fail(path, "an integer", j);
    out = static_cast<T>(d);
  } else {
    Fail(path, "an integer", j);
  }
}

template <class T>
void Read(const json& j, T& out, const Path& path) {
  if constexpr (std::is_same_v<T, json>) {
    out = j;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (j.is_string()) {
      out = j.get_ref<const std::string&>();
    } else if (j.is_null()) {
      out.clear();
    } else {
      Fail(path, "a text", j);
    }
  } else if constexpr (IsOptional<T>::value) {
    if (j.is_null()) {
      out.reset();
    } else {
      typename T::value_type value = out.value_or(typename T::value_type{});
      Read(j, value, path);
      out = std::move(value);
    }
  } else if (j.is_null()) {
    // Nothing to read: the field keeps its value.
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) Fail(path, "a boolean", j);
    out = j.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> raw{};
    ReadInteger(j, raw, path);
    out = static_cast<T>(raw);
  } else if constexpr (std::is_integral_v<T>) {
    ReadInteger(j, out, path);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) Fail(path, "a number", j);
    out = static_cast<T>(j.get<double>());
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) Fail(path, "a list", j);
    T list;
    list.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      typename T::value_type element{};
      Read(j[i], element, Path{&path, {}, i, true});
      list.push_back(std::move(element));
    }
    out = std::move(list);
  } else if constexpr (IsStringMap<T>::value) {
    if (!j.is_object()) Fail(path, "an object", j);
    T map;
    for (auto it = j.begin(); it != j.end(); ++it) {
      typename T::mapped_type element{};
      Read(it.value(), element, Path{&path, it.key()});
      map.emplace(it.key(), std::move(element));
    }
    out = std::move(map);
  } else if constexpr (Record<T>) {
    if (!j.is_object()) Fail(path, "an object", j);
    EngineJsonRead(j, out, path);
  } else {
    static_assert(kAlwaysFalse<T>, "no JSON form for this type: list its fields with JSON_FIELDS");
  }
}

// The same reader straight from text, value by value (no tree in between).
template <class T>
void AssignInteger(const JsonTextReader::Number& n, T& out, const Path& path) {
  using Limits = std::numeric_limits<T>;
  if (n.integer) {
    if (!n.negative) {
      if (n.magnitude > static_cast<uint64_t>(Limits::max())) FailText(path, "an integer in range", n.text);
      out = static_cast<T>(n.magnitude);
      return;
    }
    if constexpr (std::is_unsigned_v<T>) {
      if (n.magnitude != 0) FailText(path, "an integer in range", n.text);
      out = 0;
    } else {
      if (n.magnitude > static_cast<uint64_t>(Limits::max()) + 1)
        FailText(path, "an integer in range", n.text);
      out = static_cast<T>(0 - n.magnitude);
    }
    return;
  }
  double d = n.value;
  if (!std::isfinite(d) || std::trunc(d) != d || d < static_cast<double>(Limits::min()) ||
      d >= std::ldexp(1.0, Limits::digits))
    FailText(path, "an integer", n.text);
  out = static_cast<T>(d);
}

template <class T>
void ReadText(JsonTextReader& r, T& out, const Path& path) {
  using Kind = JsonTextReader::Kind;
  Kind kind = r.Peek();
  if constexpr (std::is_same_v<T, json>) {
    std::string_view text = r.SkipValue();
    out = json::parse(text.begin(), text.end());
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (kind == Kind::String) {
      r.ReadString(out);
    } else if (kind == Kind::Null) {
      r.ReadNull();
      out.clear();
    } else {
      FailText(path, "a text", KindName(kind));
    }
  } else if constexpr (IsOptional<T>::value) {
    if (kind == Kind::Null) {
      r.ReadNull();
      out.reset();
    } else {
      typename T::value_type value = out.value_or(typename T::value_type{});
      ReadText(r, value, path);
      out = std::move(value);
    }
  } else if (kind == Kind::Null) {
    r.ReadNull();  // the field keeps its value
  } else if constexpr (std::is_same_v<T, bool>) {
    if (kind != Kind::Boolean) FailText(path, "a boolean", KindName(kind));
    out = r.ReadBoolean();
  } else if constexpr (std::is_enum_v<T>) {
    if (kind != Kind::Number) FailText(path, "an integer", KindName(kind));
    std::underlying_type_t<T> raw{};
    AssignInteger(r.ReadNumber(), raw, path);
    out = static_cast<T>(raw);
  } else if constexpr (std::is_integral_v<T>) {
    if (kind != Kind::Number) FailText(path, "an integer", KindName(kind));
    AssignInteger(r.ReadNumber(), out, path);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (kind != Kind::Number) FailText(path, "a number", KindName(kind));
    out = static_cast<T>(r.ReadNumber().value);
  } else if constexpr (IsVector<T>::value) {
    if (kind != Kind::Array) FailText(path, "a list", KindName(kind));
    T list;
    for (bool more = r.BeginArray(); more; more = r.NextElement()) {
      typename T::value_type element{};
      ReadText(r, element, Path{&path, {}, list.size(), true});
      list.push_back(std::move(element));
    }
    out = std::move(list);
  } else if constexpr (IsStringMap<T>::value) {
    if (kind != Kind::Object) FailText(path, "an object", KindName(kind));
    T map;
    std::string scratch;
    for (bool more = r.BeginObject(); more; more = r.NextMember()) {
      std::string key(r.ReadKey(scratch));
      typename T::mapped_type element{};
      ReadText(r, element, Path{&path, key});
      map.insert_or_assign(std::move(key), std::move(element));
    }
    out = std::move(map);
  } else if constexpr (Record<T>) {
    if (kind != Kind::Object) FailText(path, "an object", KindName(kind));
    std::string scratch;
    for (bool more = r.BeginObject(); more; more = r.NextMember()) {
      std::string_view key = r.ReadKey(scratch);
      if (!EngineJsonReadKey(r, key, out, path)) r.SkipValue();
    }
  } else {
    static_assert(kAlwaysFalse<T>, "no JSON form for this type: list its fields with JSON_FIELDS");
  }
}

// Reads the value of `key` into the field of that name; false when no field has it.
template <class T>
bool ReadTextField(JsonTextReader& r, std::string_view key, const char* name, T& field,
                   const Path& parent) {
  if (key != name) return false;
  ReadText(r, field, Path{&parent, name});
  return true;
}

template <class Base, class T>
bool ReadTextBase(JsonTextReader& r, std::string_view key, T& v, const Path& path) {
  if constexpr (std::is_void_v<Base>) {
    return false;
  } else {
    return EngineJsonReadKey(r, key, static_cast<Base&>(v), path);
  }
}

template <class T>
void WriteField(json& j, const char* key, const T& field) {
  j[key] = Write(field);
}

template <class T>
void ReadField(const json& j, const char* key, T& field, const Path& parent) {
  auto it = j.find(key);
  if (it != j.end()) Read(*it, field, Path{&parent, key});
}

template <class Base, class T>
void WriteBase(json& j, const T& v) {
  if constexpr (!std::is_void_v<Base>) EngineJsonWrite(j, static_cast<const Base&>(v));
}

template <class Base, class T>
void ReadBase(const json& j, T& v, const Path& path) {
  if constexpr (!std::is_void_v<Base>) EngineJsonRead(j, static_cast<Base&>(v), path);
}

}  // namespace json_detail

// The JSON form of a record or value.
template <class T>
json ToJson(const T& value) {
  return json_detail::Write(value);
}

// Compact JSON text of a record or value.
template <class T>
std::string ToJsonText(const T& value) {
  return JsonText(ToJson(value));
}

// Fills `out` from `j`; throws JsonError naming the key at fault. On a throw `out`
// may be partly filled: use FromJsonText, or read into a copy, to keep it whole.
template <class T>
void FromJson(const json& j, T& out) {
  json_detail::Read(j, out, json_detail::Path{});
}

// Outcome of reading a text: empty error on success.
struct JsonResult {
  std::string error;
  bool ok() const { return error.empty(); }
  explicit operator bool() const { return ok(); }
};

// Parses `text` and fills `out`; on any failure `out` is left exactly as it was and
// the result says why (malformed text, or the key of the wrong type).
template <class T>
JsonResult FromJsonText(std::string_view text, T& out) {
  T copy = out;
  try {
    json_detail::JsonTextReader reader(text);
    json_detail::ReadText(reader, copy, json_detail::Path{});
    reader.Finish();
  } catch (const JsonError& e) {
    return {e.what()};
  } catch (const json::exception& e) {
    return {std::string("malformed JSON: ") + e.what()};
  }
  out = std::move(copy);
  return {};
}

}  // namespace engine

#define ENGINE_JSON_PARENS ()
#define ENGINE_JSON_EXPAND(...) \
  ENGINE_JSON_EXPAND4(ENGINE_JSON_EXPAND4(ENGINE_JSON_EXPAND4(ENGINE_JSON_EXPAND4(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND4(...) \
  ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND3(...) \
  ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND2(...) \
  ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND1(...) __VA_ARGS__
#define ENGINE_JSON_FOR_EACH(macro, ...) \
  __VA_OPT__(ENGINE_JSON_EXPAND(ENGINE_JSON_FOR_EACH_HELPER(macro, __VA_ARGS__)))
#define ENGINE_JSON_FOR_EACH_HELPER(macro, a1, ...) \
  macro(a1) __VA_OPT__(ENGINE_JSON_FOR_EACH_AGAIN ENGINE_JSON_PARENS(macro, __VA_ARGS__))
#define ENGINE_JSON_FOR_EACH_AGAIN() ENGINE_JSON_FOR_EACH_HELPER

#define ENGINE_JSON_WRITE_FIELD(f) ::engine::json_detail::WriteField(j, #f, v.f);
#define ENGINE_JSON_READ_FIELD(f) ::engine::json_detail::ReadField(j, #f, v.f, path);
#define ENGINE_JSON_READ_TEXT_FIELD(f) \
  if (::engine::json_detail::ReadTextField(r, key, #f, v.f, path)) return true;

#define ENGINE_JSON_FUNCTIONS(prefix, Type, Base, ...)                                  \
  prefix void EngineJsonWrite(::engine::json& j, const Type& v) {                       \
    ::engine::json_detail::WriteBase<Base>(j, v);                                       \
    ENGINE_JSON_FOR_EACH(ENGINE_JSON_WRITE_FIELD, __VA_ARGS__)                          \
  }                                                                                     \
  prefix void EngineJsonRead(const ::engine::json& j, Type& v,                          \
                             const ::engine::json_detail::Path& path) {                 \
    ::engine::json_detail::ReadBase<Base>(j, v, path);                                  \
    ENGINE_JSON_FOR_EACH(ENGINE_JSON_READ_FIELD, __VA_ARGS__)                           \
  }                                                                                     \
  prefix bool EngineJsonReadKey(::engine::json_detail::JsonTextReader& r,               \
                                std::string_view key, Type& v,                          \
                                const ::engine::json_detail::Path& path) {              \
    if (::engine::json_detail::ReadTextBase<Base>(r, key, v, path)) return true;       \
    ENGINE_JSON_FOR_EACH(ENGINE_JSON_READ_TEXT_FIELD, __VA_ARGS__)                      \
    return false;                                                                       \
  }

// At namespace scope, after the record: JSON_FIELDS(Type, Base or void, field, ...)
#define JSON_FIELDS(Type, Base, ...) ENGINE_JSON_FUNCTIONS(inline, Type, Base, __VA_ARGS__)
// Inside the record's body, same arguments.
#define JSON_FIELDS_IN_CLASS(Type, Base, ...) \
  ENGINE_JSON_FUNCTIONS(friend, Type, Base, __VA_ARGS__)
