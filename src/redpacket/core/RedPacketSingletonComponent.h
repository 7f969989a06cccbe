#pragma once
#include <mutex>
#include <string>
#include <typeinfo>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"

namespace quvi::cashRedPacket {

// The locked singleton base of the red-packet components: Instance() takes
// the existing component of class T, or makes a persistent object
// "(singleton) <class name>" carrying one. Once the component has been
// destroyed (the application quitting) it answers none instead of making a
// new one. T derives from engine::Component and calls MarkCreated from its
// Awake and MarkDestroyed from its OnDestroy (done by RedPacketSingletonBase).
template <class T>
class RedPacketSingletonComponent {
 public:
  static T* Instance(const std::string& className) {
    if (destroyed_) {
      engine::Debug::LogWarning("[Singleton] Instance '" + className +
                                "' already destroyed on application quit. Won't create again - returning null.");
      return nullptr;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    if (T* known = instance_.get()) return known;
    std::vector<T*> found = engine::GameObject::FindObjectsOfType<T>(true);
    if (!found.empty()) {
      if (found.size() > 1)
        engine::Debug::LogError(
            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening "
            "the scene might fix it.");
      instance_ = found.front();
      return found.front();
    }
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("(singleton) " + className);
    object->SetTag(std::string(engine::GameObject::kPersistentTag));
    T* created = object->AddComponent<T>();
    instance_ = created;
    return created;
  }

  static void MarkCreated() { destroyed_ = false; }
  static void MarkDestroyed() {
    destroyed_ = true;
    instance_ = nullptr;
  }

 private:
  static inline std::mutex mutex_;
  static inline engine::Ref<T> instance_;
  static inline bool destroyed_ = false;
};

}  // namespace quvi::cashRedPacket
