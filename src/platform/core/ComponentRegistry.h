#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {

class RectTransform;

// One settable field of a registered component type. Value fields take a
// JSON value; reference fields are bound to objects of the layout found by
// child path (one path, or a list of paths for a list field).
struct ComponentField {
  enum class Kind { Value, Reference, ReferenceList };
  std::string name;
  Kind kind = Kind::Value;
  // Value: throws (nlohmann::json::exception or std::exception) on a value
  // of the wrong shape.
  std::function<void(Component&, const nlohmann::ordered_json&)> set;
  // Reference fields: false when a target lacks the component the field wants.
  std::function<bool(Component&, const std::vector<GameObject*>&)> bind;
};

// A component type a layout asset can name.
class ComponentType {
 public:
  ComponentType(std::string name, std::function<Component*(GameObject&)> create)
      : name_(std::move(name)), create_(std::move(create)) {}

  const std::string& name() const { return name_; }
  Component* AddTo(GameObject& go) const { return create_(go); }
  const std::vector<ComponentField>& fields() const { return fields_; }
  const ComponentField* FindField(std::string_view name) const;
  void AddField(ComponentField field);

  // Sets a value field; on failure returns false with a message naming the
  // type and field in error.
  bool SetField(Component& c, std::string_view field, const nlohmann::ordered_json& value,
                std::string& error) const;
  // Binds a reference field to the objects at paths (a string, or a list of
  // strings for a list field) under root; "" or "." is root itself. On
  // failure returns false with a message naming the field and path.
  bool BindField(Component& c, std::string_view field, const nlohmann::ordered_json& paths,
                 RectTransform& root, std::string& error) const;

 private:
  std::string name_;
  std::function<Component*(GameObject&)> create_;
  std::vector<ComponentField> fields_;
};

// Component types by name, filled by REGISTER_COMPONENT at static
// initialisation.
class ComponentRegistry {
 public:
  static ComponentType& Register(std::string name, std::function<Component*(GameObject&)> create);
  static const ComponentType* Find(std::string_view name);
  // Adds a component by type name; null (with a log line) when unknown.
  static Component* Create(std::string_view name, GameObject& go);
  static std::vector<std::string> Names();
};

namespace detail {
template <class X>
struct RefTarget : std::false_type {};
template <class U>
struct RefTarget<Ref<U>> : std::true_type {
  using type = U;
};
template <class X>
struct RefListTarget : std::false_type {};
template <class U>
struct RefListTarget<std::vector<Ref<U>>> : std::true_type {
  using type = U;
};

template <class U>
U* TargetOf(GameObject* go) {
  if (!go) return nullptr;
  if constexpr (std::is_same_v<U, GameObject>) return go;
  else return go->GetComponent<U>();
}
}  // namespace detail

// Field table of a component type, filled by its static
// DescribeFields(FieldTable<T>&) if it has one:
//
//   static void DescribeFields(engine::FieldTable<ShopWindowCtrl>& f) {
//     f.Field("closeBtn", &ShopWindowCtrl::closeBtn)   // Ref<Button>: bound by path
//      .Field("price", &ShopWindowCtrl::price);        // int: set from JSON
//   }
template <class T>
class FieldTable {
 public:
  explicit FieldTable(ComponentType& type) : type_(type) {}

  template <class M>
  FieldTable& Field(std::string name, M T::*member) {
    ComponentField f;
    f.name = std::move(name);
    if constexpr (detail::RefTarget<M>::value) {
      using U = typename detail::RefTarget<M>::type;
      f.kind = ComponentField::Kind::Reference;
      f.bind = [member](Component& c, const std::vector<GameObject*>& targets) {
        U* u = targets.empty() ? nullptr : detail::TargetOf<U>(targets.front());
        if (!u) return false;
        static_cast<T&>(c).*member = Ref<U>(u);
        return true;
      };
    } else if constexpr (detail::RefListTarget<M>::value) {
      using U = typename detail::RefListTarget<M>::type;
      f.kind = ComponentField::Kind::ReferenceList;
      f.bind = [member](Component& c, const std::vector<GameObject*>& targets) {
        M list;
        for (GameObject* g : targets) {
          U* u = detail::TargetOf<U>(g);
          if (!u) return false;
          list.emplace_back(u);
        }
        static_cast<T&>(c).*member = std::move(list);
        return true;
      };
    } else {
      f.set = [member](Component& c, const nlohmann::ordered_json& v) {
        static_cast<T&>(c).*member = v.get<M>();
      };
    }
    type_.AddField(std::move(f));
    return *this;
  }

  // A value field with its own setter (colours, enums by name, setters
  // that mark something dirty).
  FieldTable& Setter(std::string name, std::function<void(T&, const nlohmann::ordered_json&)> fn) {
    ComponentField f;
    f.name = std::move(name);
    f.set = [fn = std::move(fn)](Component& c, const nlohmann::ordered_json& v) {
      fn(static_cast<T&>(c), v);
    };
    type_.AddField(std::move(f));
    return *this;
  }

 private:
  ComponentType& type_;
};

namespace detail {
std::string UnqualifiedName(std::string_view name);

template <class T>
bool RegisterComponentType(std::string_view spelled) {
  ComponentType& type = ComponentRegistry::Register(
      UnqualifiedName(spelled), [](GameObject& go) -> Component* { return go.AddComponent<T>(); });
  if constexpr (requires(FieldTable<T>& f) { T::DescribeFields(f); }) {
    FieldTable<T> table(type);
    T::DescribeFields(table);
  }
  return true;
}
}  // namespace detail

}  // namespace engine

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)
// Registers a component type under its unqualified class name. Use once, in
// the type's .cpp file, at namespace scope.
#define REGISTER_COMPONENT(Type)                                               \
  [[maybe_unused]] static const bool ENGINE_CONCAT(registered_component_, __LINE__) = \
      ::engine::detail::RegisterComponentType<Type>(#Type)
