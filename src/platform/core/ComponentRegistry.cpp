/*
 * Keeps a table of component types by name, creates components from it and fills their fields from
 * JSON. SetField hands a value to the field's setter, while BindField first turns paths into
 * objects under a given root and hands those to the field's binder. Each refuses fields meant for
 * the other. Failure is a false return with the reason in error, which is left untouched on
 * success.
 */
#include "platform/core/ComponentRegistry.h"

#include <map>

#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

std::map<std::string, std::unique_ptr<ComponentType>, std::less<>>& Types() {
  // Built on first use and never freed, so types can register during static initialisation in any
  // order and the table still exists during exit.
  static auto* types = new std::map<std::string, std::unique_ptr<ComponentType>, std::less<>>();
  return *types;
}

}  // namespace

const ComponentField* ComponentType::FindField(std::string_view name) const {
  // AddField keeps names unique, so the first match is the only one.
  for (const auto& f : fields_)
    if (f.name == name) return &f;
  return nullptr;
}

void ComponentType::AddField(ComponentField field) {
  for (auto& f : fields_)
    if (f.name == field.name) {
      // Adding a name again replaces the field in its old position.
      f = std::move(field);
      return;
    }
  fields_.push_back(std::move(field));
}

bool ComponentType::SetField(Component& c, std::string_view field,
                             const nlohmann::ordered_json& value, std::string& error) const {
  const ComponentField* f = FindField(field);
  if (!f) {
    error = name_ + " has no field " + std::string(field);
    return false;
  }
  if (f->kind != ComponentField::Kind::Value) {
    error = name_ + "." + f->name + " is bound by path, not set by value";
    return false;
  }
  try {
    // A setter may throw, as JSON conversions do on a wrong type; the caller then gets an error
    // text in place of the exception.
    f->set(c, value);
  } catch (const std::exception& e) {
    error = name_ + "." + f->name + ": bad value " + value.dump() + " (" + e.what() + ")";
    return false;
  }
  return true;
}

bool ComponentType::BindField(Component& c, std::string_view field,
                              const nlohmann::ordered_json& paths, RectTransform& root,
                              std::string& error) const {
  const ComponentField* f = FindField(field);
  if (!f) {
    error = name_ + " has no field " + std::string(field);
    return false;
  }
  if (f->kind == ComponentField::Kind::Value) {
    error = name_ + "." + f->name + " is a value, not bound by path";
    return false;
  }
  std::vector<std::string> list;
  // The JSON shape must fit the kind: a string for Reference, an array for ReferenceList. A lone
  // string is not taken as a list of one, while an empty array passes and binds no targets.
  if (f->kind == ComponentField::Kind::Reference && paths.is_string()) {
    list.push_back(paths.get<std::string>());
  } else if (f->kind == ComponentField::Kind::ReferenceList && paths.is_array()) {
    for (const auto& p : paths) {
      if (!p.is_string()) {
        error = name_ + "." + f->name + ": path list holds a non-text " + p.dump();
        return false;
      }
      list.push_back(p.get<std::string>());
    }
  } else {
    error = name_ + "." + f->name + ": want " +
            (f->kind == ComponentField::Kind::Reference ? "a path" : "a list of paths") +
            ", got " + paths.dump();
    return false;
  }
  std::vector<GameObject*> targets;
  for (const auto& p : list) {
    // Every path is resolved before bind runs, so a missing object fails the call with the
    // component still unchanged.
    RectTransform* t = root.Find(p);
    if (!t) {
      error = name_ + "." + f->name + ": no object at path \"" + p + "\"";
      return false;
    }
    targets.push_back(t->gameObject());
  }
  if (!f->bind(c, targets)) {
    error = name_ + "." + f->name + ": an object at " + paths.dump() +
            " lacks the component the field wants";
    return false;
  }
  return true;
}

ComponentType& ComponentRegistry::Register(std::string name,
                                           std::function<Component*(GameObject&)> create) {
  auto& types = Types();
  auto it = types.find(name);
  if (it != types.end()) {
    Debug::LogWarning("component type " + name + " registered twice; the last one wins");
    // Destroys the earlier ComponentType, so references from Register and pointers from Find for
    // this name end here.
    it->second = std::make_unique<ComponentType>(name, std::move(create));
    return *it->second;
  }
  auto type = std::make_unique<ComponentType>(name, std::move(create));
  // Taken before the move. The map holds a unique_ptr, so the object keeps its address and the
  // returned reference stays good as other types are added.
  ComponentType& ref = *type;
  types.emplace(std::move(name), std::move(type));
  return ref;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
  auto& types = Types();
  auto it = types.find(name);
  return it == types.end() ? nullptr : it->second.get();
}

Component* ComponentRegistry::Create(std::string_view name, GameObject& go) {
  const ComponentType* type = Find(name);
  if (!type) {
    // Unknown names are logged with the object's name, and go is left as it was.
    Debug::LogError("unknown component type " + std::string(name) + " on " + go.name());
    return nullptr;
  }
  return type->AddTo(go);
}

std::vector<std::string> ComponentRegistry::Names() {
  std::vector<std::string> out;
  // The map is ordered by key, so the names come out sorted.
  for (auto& [name, type] : Types()) out.push_back(name);
  return out;
}

namespace detail {
std::string UnqualifiedName(std::string_view name) {
  // Cuts after the last "::": "engine::ui::Button" gives "Button", and a name without "::" comes
  // back whole.
  size_t colon = name.rfind("::");
  return std::string(colon == std::string_view::npos ? name : name.substr(colon + 2));
}
}  // namespace detail

}  // namespace engine
