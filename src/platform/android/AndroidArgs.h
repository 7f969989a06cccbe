#pragma once
#include <string>
#include <vector>

#include "platform/android/AndroidValue.h"

namespace engine {

// The arguments of one bridge call as a plugin stand-in sees them; the typed
// reads throw AndroidJavaException naming the call and the position.
class AndroidArgs {
 public:
  AndroidArgs(std::string call, const std::vector<AndroidValue>& values)
      : call_(std::move(call)), values_(values) {}

  size_t size() const { return values_.size(); }
  const std::string& call() const { return call_; }
  // Throws when there is no argument `i`.
  const AndroidValue& at(size_t i) const;

  bool Bool(size_t i) const { return at(i).ToBool(Where(i)); }
  int32_t Int(size_t i) const { return at(i).ToInt(Where(i)); }
  int64_t Long(size_t i) const { return at(i).ToLong(Where(i)); }
  float Float(size_t i) const { return at(i).ToFloat(Where(i)); }
  double Double(size_t i) const { return at(i).ToDouble(Where(i)); }
  std::string String(size_t i) const { return at(i).ToString(Where(i)); }
  AndroidValue::Object Object(size_t i) const { return at(i).ToObject(Where(i)); }
  AndroidValue::Proxy Proxy(size_t i) const { return at(i).ToProxy(Where(i)); }
  // Throws unless there are exactly `count` arguments.
  void Expect(size_t count) const;

 private:
  std::string Where(size_t i) const { return call_ + " argument " + std::to_string(i); }

  std::string call_;
  const std::vector<AndroidValue>& values_;
};

}  // namespace engine
