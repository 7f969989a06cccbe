#pragma once
#include <string>

#include "framework/singleton/TypeName.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"

namespace framework {

// Find-or-create singleton of a scene component class T (T derives from
// SingletonComponent<T>), kept across scene loads. A second component of the
// same class is removed at creation. A class that overrides Awake calls
// SingletonComponent<T>::Awake() first.
template <class T>
class SingletonComponent : public engine::Component {
 public:
  // The singleton: an existing component of T, or one made on a new object
  // named after the class.
  static T* Instance() {
    if (T* current = instance_.get()) return current;
    instance_ = engine::FindObjectOfType<T>();
    if (T* found = instance_.get()) return found;
    std::string name = ShortTypeName<T>();
    engine::Debug::Log("Create singleton object: " + name);
    engine::Ref<engine::GameObject> object = engine::GameObject::Create(name);
    object->SetTag(std::string(engine::GameObject::kPersistentTag));
    T* created = object->AddComponent<T>();
    if (!instance_) instance_ = created;
    if (!instance_) {
      engine::Debug::LogWarning("Can't find singleton object: " + name);
      engine::Debug::LogError("Can't create singleton object: " + name);
    }
    return instance_.get();
  }
  static bool IsInstantiated() { return static_cast<bool>(instance_); }

  // Runs at creation only for the component that is (or became) the singleton.
  virtual void OnCreatedValidly() {}
  void DontDestroyOnLoad() { gameObject()->SetTag(std::string(engine::GameObject::kPersistentTag)); }

  // Tests: forget the singleton (its object is left to the scene).
  static void ResetInstanceForTests() { instance_.Reset(); }

 protected:
  void Awake() override { CheckInstance(); }

 private:
  void CheckInstance() {
    T* self = static_cast<T*>(this);
    if (!instance_) {
      instance_ = self;
      DontDestroyOnLoad();
      OnCreatedValidly();
    } else if (instance_.get() == self) {
      OnCreatedValidly();
    } else {
      engine::Destroy(this);
    }
  }

  static inline engine::Ref<T> instance_;
};

}  // namespace framework
