/*
 * Fetches one Java object when the singleton is first used and sends each tip through it; when a
 * Java call throws, the tip's text goes to the log instead.
 */
#include "redpacket/core/Red2AndroidUtils.h"

#include "platform/android/AndroidJavaClass.h"
#include "platform/core/Log.h"

Red2AndroidUtils::Red2AndroidUtils() {
  try {
    javaActive = engine::AndroidJavaClass(javaClassStr).CallStatic<engine::AndroidJavaObject>(javaActiveStr);
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("[RedPacket] toast plugin unavailable: ") + e.what());
  }
}

Red2AndroidUtils& Red2AndroidUtils::Instace() {
  static Red2AndroidUtils instance;
  return instance;
}

void Red2AndroidUtils::ShowTips(const std::string& text, int type) {
  try {
    // Thrown here so that a missing object and a failed call share the handler below, which logs
    // the text.
    if (!javaActive) throw std::runtime_error("no plugin object");
    javaActive->Call("ShowTips", text, type);
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("[RedPacket] toast not shown: ") + e.what() + ": " + text);
  }
}
