/*
 * Stores a type tag beside one field per kind of value. A constructor sets the tag and its
 * matching field, and the accessors convert only between the two numeric kinds, so check type()
 * before reading.
 */
#pragma once
#include <cstdint>
#include <string>

namespace engine {

// A plain Lua value passed into or out of the sandbox: nil, boolean, integer,
// float or string.
class LuaValue {
 public:
  enum class Type { Nil, Boolean, Integer, Number, String };

  LuaValue() = default;
  LuaValue(bool value) : type_(Type::Boolean), boolean_(value) {}
  LuaValue(int value) : type_(Type::Integer), integer_(value) {}
  LuaValue(long value) : type_(Type::Integer), integer_(value) {}
  LuaValue(long long value) : type_(Type::Integer), integer_(value) {}
  LuaValue(float value) : type_(Type::Number), number_(value) {}
  LuaValue(double value) : type_(Type::Number), number_(value) {}
  LuaValue(std::string value) : type_(Type::String), string_(std::move(value)) {}
  // Without this overload a string literal would become a boolean, because pointer-to-bool is a
  // standard conversion and beats the user-defined one to std::string.
  LuaValue(const char* value) : type_(Type::String), string_(value) {}

  Type type() const { return type_; }
  bool isNil() const { return type_ == Type::Nil; }
  bool isNumber() const { return type_ == Type::Integer || type_ == Type::Number; }
  // Lua's truth: everything but nil and false is true.
  bool truthy() const { return !(type_ == Type::Nil || (type_ == Type::Boolean && !boolean_)); }
  bool boolean() const { return boolean_; }
  // A stored 2.9 reads as 2 and -2.9 as -2; nil, booleans and strings give the default 0.
  int64_t integer() const { return type_ == Type::Number ? static_cast<int64_t>(number_) : integer_; }
  double number() const { return type_ == Type::Integer ? static_cast<double>(integer_) : number_; }
  const std::string& string() const { return string_; }

 private:
  Type type_ = Type::Nil;
  bool boolean_ = false;
  int64_t integer_ = 0;
  double number_ = 0;
  std::string string_;
};

}  // namespace engine
