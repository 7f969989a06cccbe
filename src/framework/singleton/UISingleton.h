#pragma once
#include <string>

#include "framework/singleton/TypeName.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

namespace framework {

// Find-or-create singleton of the window framework's managers, kept under the
// persistent root object "UIFramework". A second component's whole object is
// destroyed at creation. A class that overrides Awake calls UISingleton<T>::Awake() first.
template <class T>
class UISingleton : public engine::Component {
 public:
  static constexpr const char* RootName = "UIFramework";

  static T* GetInstance() {
    if (!instance_) instance_ = engine::FindObjectOfType<T>();
    if (!instance_) {
      engine::Ref<engine::GameObject> object = engine::GameObject::Create(ShortTypeName<T>());
      engine::GameObject* root = engine::GameObject::Find(RootName);
      if (!root) {
        root = engine::GameObject::Create(RootName).get();
        root->SetTag(std::string(engine::GameObject::kPersistentTag));
      }
      object->transform()->SetParent(root->transform());
      T* created = object->AddComponent<T>();
      if (!instance_) instance_ = created;
    }
    return instance_.get();
  }
  // Destroys the singleton's object, if any, and forgets it.
  static void DestroyInstance() {
    if (T* current = instance_.get()) engine::Destroy(current->gameObject());
    instance_.Reset();
  }

  // Runs once, when the singleton component is created.
  virtual void Init() {}
  virtual void OnDestroyInstance() {}

 protected:
  void Awake() override {
    T* self = static_cast<T*>(this);
    if (instance_ && instance_.get() != self) {
      engine::Destroy(gameObject());
      return;
    }
    if (!instance_) instance_ = self;
    gameObject()->SetTag(std::string(engine::GameObject::kPersistentTag));
    Init();
  }
  void OnDestroy() override {
    if (instance_.get() == static_cast<T*>(this)) OnDestroyInstance();
  }

 private:
  static inline engine::Ref<T> instance_;
};

}  // namespace framework
