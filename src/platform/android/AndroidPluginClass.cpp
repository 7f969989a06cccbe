/*
 * Static members of a plugin class are stored by name here and run on request. The registration
 * methods fill the maps and return the class, so they can be chained; CallStatic and Construct
 * look up a function and run it through Guarded, which AndroidPluginObject and AndroidJavaProxy
 * use as well. One mutex covers both maps and the constructor, and it is held for lookups and
 * stores but not while plugin code runs.
 */
#include "platform/android/AndroidPluginClass.h"

#include "platform/android/AndroidJavaException.h"
#include "platform/android/AndroidPluginObject.h"

namespace engine {

AndroidPluginClass& AndroidPluginClass::StaticMethod(const std::string& method, StaticFn fn) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Registering a name again replaces the earlier function; a call already running keeps its own
  // copy.
  methods_[method] = std::move(fn);
  return *this;
}

AndroidPluginClass& AndroidPluginClass::StaticField(const std::string& field, AndroidValue value) {
  std::lock_guard<std::mutex> lock(mutex_);
  fields_[field] = std::move(value);
  return *this;
}

AndroidPluginClass& AndroidPluginClass::Constructor(ConstructorFn fn) {
  std::lock_guard<std::mutex> lock(mutex_);
  constructor_ = std::move(fn);
  return *this;
}

AndroidValue AndroidPluginClass::Guarded(const std::string& call,
                                         const std::function<AndroidValue()>& fn) {
  try {
    return fn();
  } catch (const AndroidJavaException&) {
    // Already the bridge's own type, so it passes unchanged; a nested bridge call keeps its first
    // message instead of gaining a prefix at each level.
    throw;
  } catch (const std::exception& e) {
    throw AndroidJavaException(call + " failed: " + e.what());
  }
}

AndroidValue AndroidPluginClass::CallStatic(const std::string& method,
                                            const std::vector<AndroidValue>& args) const {
  StaticFn fn;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = methods_.find(method);
    // Copied so the function can run after the lock is released and may itself use this class.
    if (it != methods_.end()) fn = it->second;
  }
  std::string call = name_ + "." + method;
  if (!fn) throw AndroidJavaException("java.lang.NoSuchMethodError: no static method " + call);
  return Guarded(call, [&] { return fn(AndroidArgs(call, args)); });
}

AndroidValue AndroidPluginClass::GetStatic(const std::string& field) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = fields_.find(field);
  if (it == fields_.end())
    throw AndroidJavaException("java.lang.NoSuchFieldError: no static field " + name_ + "." + field);
  return it->second;
}

void AndroidPluginClass::SetStatic(const std::string& field, AndroidValue value) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = fields_.find(field);
  if (it == fields_.end())
    throw AndroidJavaException("java.lang.NoSuchFieldError: no static field " + name_ + "." + field);
  // Only a field registered through StaticField can be set. The new value may have another type,
  // as nothing compares it with the old one.
  it->second = std::move(value);
}

std::shared_ptr<AndroidPluginObject> AndroidPluginClass::Construct(
    const std::vector<AndroidValue>& args) const {
  ConstructorFn fn;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    fn = constructor_;
  }
  std::string call = name_ + ".<init>";
  if (!fn) throw AndroidJavaException("java.lang.NoSuchMethodError: no constructor " + call);
  std::shared_ptr<AndroidPluginObject> object;
  // Guarded passes back only an AndroidValue, so the object leaves through the captured variable
  // and the empty value is ignored.
  Guarded(call, [&] {
    object = fn(AndroidArgs(call, args));
    return AndroidValue();
  });
  if (!object) throw AndroidJavaException(call + " made no object");
  return object;
}

}  // namespace engine
