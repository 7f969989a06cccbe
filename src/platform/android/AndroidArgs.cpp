/*
 * Checks the position and count of a bridge call's arguments and throws AndroidJavaException
 * naming the call when they do not fit.
 */
#include "platform/android/AndroidArgs.h"

#include "platform/android/AndroidJavaException.h"

namespace engine {

const AndroidValue& AndroidArgs::at(size_t i) const {
  // Positions start at 0, so two values allow 0 and 1.
  if (i >= values_.size())
    throw AndroidJavaException(call_ + ": missing argument " + std::to_string(i));
  return values_[i];
}

void AndroidArgs::Expect(size_t count) const {
  if (values_.size() != count)
    throw AndroidJavaException(call_ + ": takes " + std::to_string(count) + " arguments, got " +
                               std::to_string(values_.size()));
}

}  // namespace engine
