/*
 * Builds GameObject trees from JSON layout nodes and records which node each object came from, so
 * that it can be built again. The Instantiate overloads pick an asset and a node for the free
 * Build, which makes an inactive root and runs a Builder over the node. Builder sets plain values
 * while it walks but queues references, and BindAll resolves those once the whole tree exists. On
 * success the sources go into the shared Sources() table and the root gets its active flag; on
 * failure the tree is destroyed.
 */
#include "platform/assets/Instantiate.h"

#include <unordered_map>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

using json = nlohmann::ordered_json;

// Where an object built from a layout came from, so it can be copied.
struct Source {
  // Owns the JSON tree that node points into; without it node would dangle once the asset is
  // released.
  std::shared_ptr<const LayoutAsset> asset;
  const json* node;
  Ref<GameObject> object;
};
// One table for all builds, keyed by KeyOf. An entry can outlive its object until Build prunes it,
// so check object before using one.
std::unordered_map<uint64_t, Source>& Sources() {
  static std::unordered_map<uint64_t, Source> s;
  return s;
}
// Slot in the high 32 bits, generation in the low: slot 3, generation 2 gives 0x0000000300000002.
// A slot reused with a new generation gets a different key and does not find the old object's
// entry.
uint64_t KeyOf(const GameObject* go) {
  return uint64_t(go->handleSlot()) << 32 | go->handleGeneration();
}

// The root under construction (its "active" flag waits for the end).
const GameObject* build_root_ = nullptr;

// A reference field waiting for BindAll. The Refs let BindAll notice that the component or the
// root has gone in the meantime.
struct Binding {
  Ref<Component> component;
  const ComponentType* type;
  std::string field;
  json paths;
  Ref<RectTransform> root;
  std::string where;
};

// Paths starting with "./" are relative to the node that holds the component;
// the others to the layout's root.
bool Relative(const json& paths) {
  auto rel = [](const json& p) { return p.is_string() && p.get<std::string>().rfind("./", 0) == 0; };
  if (paths.is_string()) return rel(paths);
  // A list counts as relative only if every entry starts with "./"; a mixed or empty one is
  // resolved from the root.
  if (!paths.is_array() || paths.empty()) return false;
  for (auto& p : paths)
    if (!rel(p)) return false;
  return true;
}

// Call only when Relative(paths) holds: two characters are dropped without a check, so "./Icon"
// becomes "Icon".
json StripRelative(const json& paths) {
  if (paths.is_string()) return paths.get<std::string>().substr(2);
  json out = json::array();
  for (auto& p : paths) out.push_back(p.get<std::string>().substr(2));
  return out;
}

// Builds the nodes of one layout asset. A prefab gets an inner Builder, since errors and sources
// name the asset they belong to; its bindings, sources and held layouts then move to the outer
// one, so a single BindAll covers the whole tree.
class Builder {
 public:
  Builder(std::shared_ptr<const LayoutAsset> asset) : asset_(std::move(asset)) {}

  bool Build(const json& node, GameObject& go, RectTransform& bindRoot, const std::string& where,
             int depth);
  bool BindAll();
  std::string error;
  std::vector<Source> sources;

 private:
  // Keeps the first error only, and returns false so that callers can return its result directly.
  bool Fail(const std::string& where, const std::string& what) {
    if (error.empty()) error = asset_->path + ": " + (where.empty() ? "" : where + ": ") + what;
    return false;
  }
  bool ApplyRect(const json& r, RectTransform& t, const std::string& where);
  bool AddComponents(const json& list, GameObject& go, RectTransform& bindRoot, const std::string& where);
  bool ApplySets(const json& sets, GameObject& go, const std::string& where);
  std::shared_ptr<const LayoutAsset> asset_;
  std::vector<Binding> bindings_;
  std::vector<std::shared_ptr<const LayoutAsset>> held_;
};

// A lone number fills both axes: 2 gives (2, 2).
bool ReadVec2(const json& v, Vector2& out) {
  if (v.is_number()) {
    out = {v.get<float>(), v.get<float>()};
    return true;
  }
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
  out = {v[0].get<float>(), v[1].get<float>()};
  return true;
}

// Anchors are fractions of the parent with y growing upward, so "top" has y 1. An axis is
// stretched where min and max differ. For an unknown name the outputs stay untouched.
bool Preset(const std::string& name, Vector2& amin, Vector2& amax) {
  static const struct {
    const char* name;
    float x0, y0, x1, y1;
  } kPresets[] = {
      {"center", 0.5f, 0.5f, 0.5f, 0.5f},   {"top", 0.5f, 1, 0.5f, 1},
      {"bottom", 0.5f, 0, 0.5f, 0},         {"left", 0, 0.5f, 0, 0.5f},
      {"right", 1, 0.5f, 1, 0.5f},          {"top-left", 0, 1, 0, 1},
      {"top-right", 1, 1, 1, 1},            {"bottom-left", 0, 0, 0, 0},
      {"bottom-right", 1, 0, 1, 0},         {"stretch", 0, 0, 1, 1},
      {"stretch-top", 0, 1, 1, 1},          {"stretch-middle", 0, 0.5f, 1, 0.5f},
      {"stretch-bottom", 0, 0, 1, 0},       {"stretch-left", 0, 0, 0, 1},
      {"stretch-center", 0.5f, 0, 0.5f, 1}, {"stretch-right", 1, 0, 1, 1},
  };
  for (auto& p : kPresets)
    if (name == p.name) {
      amin = {p.x0, p.y0};
      amax = {p.x1, p.y1};
      return true;
    }
  return false;
}

// Keys are applied in file order, which ordered_json keeps, so a later key can override what an
// earlier one set.
bool Builder::ApplyRect(const json& r, RectTransform& t, const std::string& where) {
  if (!r.is_object()) return Fail(where, "\"rect\" is not an object");
  for (auto& [key, v] : r.items()) {
    Vector2 p;
    if (key == "anchor") {
      Vector2 a0, a1;
      if (!v.is_string() || !Preset(v.get<std::string>(), a0, a1))
        return Fail(where, "rect.anchor: unknown preset " + v.dump());
      t.SetAnchors(a0, a1);
      // Stretched axes fill the parent unless a size says otherwise.
      Vector2 sd = t.sizeDelta();
      // "stretch-top" runs from (0, 1) to (1, 1), so x is cleared and y keeps its size. A "size"
      // read earlier is overwritten too: on a stretched axis it counts only after "anchor".
      if (a0.x != a1.x) sd.x = 0;
      if (a0.y != a1.y) sd.y = 0;
      t.SetSizeDelta(sd);
    } else if (key == "rotation") {
      if (!v.is_number()) return Fail(where, "rect.rotation: not a number");
      t.SetLocalRotation(v.get<float>());
    } else if (key == "margin") {
      // [left, top, right, bottom] insets from the anchors.
      if (!v.is_array() || v.size() != 4) return Fail(where, "rect.margin: want [left, top, right, bottom]");
      for (auto& n : v)
        if (!n.is_number()) return Fail(where, "rect.margin: want [left, top, right, bottom]");
      // Right and top are negated to point inward from the upper corner: [10, 20, 30, 40] gives
      // offsets min (10, 40) and max (-30, -20).
      t.SetOffsetMin({v[0].get<float>(), v[3].get<float>()});
      t.SetOffsetMax({-v[2].get<float>(), -v[1].get<float>()});
    } else if (!ReadVec2(v, p)) {
      return Fail(where, "rect." + key + ": want [x, y], got " + v.dump());
    } else if (key == "anchorMin") {
      t.SetAnchorMin(p);
    } else if (key == "anchorMax") {
      t.SetAnchorMax(p);
    } else if (key == "pivot") {
      t.SetPivot(p);
    } else if (key == "pos") {
      t.SetAnchoredPosition(p);
    } else if (key == "size") {
      t.SetSizeDelta(p);
    } else if (key == "scale") {
      t.SetLocalScale(p);
    } else if (key == "offsetMin") {
      t.SetOffsetMin(p);
    } else if (key == "offsetMax") {
      t.SetOffsetMax(p);
    } else {
      return Fail(where, "rect has no field \"" + key + "\"");
    }
  }
  return true;
}

// Values are set at once, but references are queued, since the nodes they name may not be built
// yet.
bool Builder::AddComponents(const json& list, GameObject& go, RectTransform& bindRoot,
                            const std::string& where) {
  if (!list.is_array()) return Fail(where, "\"components\" is not a list");
  for (const json& c : list) {
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
      return Fail(where, "component without \"type\"");
    std::string typeName = c["type"].get<std::string>();
    const ComponentType* type = ComponentRegistry::Find(typeName);
    if (!type) return Fail(where, "unknown component \"" + typeName + "\"");
    Component* comp = type->AddTo(go);
    if (!comp) return Fail(where, "component \"" + typeName + "\" could not be added");
    for (auto& [key, v] : c.items()) {
      if (key == "type") continue;
      if (key == "enabled") {
        if (!v.is_boolean()) return Fail(where, typeName + ".enabled: not true or false");
        comp->SetEnabled(v.get<bool>());
        continue;
      }
      const ComponentField* f = type->FindField(key);
      if (!f) return Fail(where, typeName + " has no field \"" + key + "\"");
      if (f->kind == ComponentField::Kind::Value) {
        std::string err;
        if (!type->SetField(*comp, key, v, err)) return Fail(where, err);
      } else {
        if (Relative(v))
          bindings_.push_back({Ref<Component>(comp), type, key, StripRelative(v), Ref<RectTransform>(go.transform()), where});
        else
          bindings_.push_back({Ref<Component>(comp), type, key, v, Ref<RectTransform>(&bindRoot), where});
      }
    }
  }
  return true;
}

// "Path/To/Node/Type.field": value, path relative to the node.
bool Builder::ApplySets(const json& sets, GameObject& go, const std::string& where) {
  if (!sets.is_object()) return Fail(where, "\"set\" is not an object");
  for (auto& [key, v] : sets.items()) {
    size_t slash = key.rfind('/');
    // Searching from the last slash on allows dots in node names. "Panel/Title/Text.color" splits
    // into path "Panel/Title", type "Text" and field "color".
    size_t dot = key.find('.', slash == std::string::npos ? 0 : slash);
    if (dot == std::string::npos) return Fail(where, "set \"" + key + "\": want \"path/Type.field\"");
    std::string path = slash == std::string::npos ? "" : key.substr(0, slash);
    std::string typeName = key.substr(slash == std::string::npos ? 0 : slash + 1,
                                      dot - (slash == std::string::npos ? 0 : slash + 1));
    std::string field = key.substr(dot + 1);
    RectTransform* target = go.transform()->Find(path);
    if (!target) return Fail(where, "set \"" + key + "\": no node \"" + path + "\"");
    GameObject* tg = target->gameObject();
    if (typeName == "GameObject" && field == "active") {
      if (!v.is_boolean()) return Fail(where, "set \"" + key + "\": not true or false");
      tg->SetActive(v.get<bool>());
      continue;
    }
    if (typeName == "RectTransform") {
      // Wrapped as a one-field rect object, so a set goes through the same keys and checks as
      // "rect".
      if (!ApplyRect(json{{field, v}}, *target, where + "/" + path)) return false;
      continue;
    }
    const ComponentType* type = ComponentRegistry::Find(typeName);
    if (!type) return Fail(where, "set \"" + key + "\": unknown component \"" + typeName + "\"");
    // Neither loop breaks on a match, so among several components of the type the last live one is
    // taken.
    Component* comp = nullptr;
    for (const auto& c : tg->components())
      if (c->alive() && c->typeName() == typeName) comp = c.get();
    if (!comp) {
      // Registered names are unqualified class names; compare through the registry.
      for (const auto& c : tg->components())
        if (c->alive() && ComponentRegistry::Find(c->typeName()) == type) comp = c.get();
    }
    if (!comp) return Fail(where, "set \"" + key + "\": node \"" + path + "\" has no " + typeName);
    const ComponentField* f = type->FindField(field);
    if (!f) return Fail(where, "set \"" + key + "\": " + typeName + " has no field \"" + field + "\"");
    if (f->kind == ComponentField::Kind::Value) {
      std::string err;
      if (!type->SetField(*comp, field, v, err)) return Fail(where, "set \"" + key + "\": " + err);
    } else {
      // Other paths start at the node that holds the "set", not at the layout's root as in
      // AddComponents. This binding is queued after a prefab's own for the same field and so is
      // applied later, but the prefab's path must still resolve.
      if (Relative(v))
        bindings_.push_back({Ref<Component>(comp), type, field, StripRelative(v), Ref<RectTransform>(target), where});
      else
        bindings_.push_back({Ref<Component>(comp), type, field, v, Ref<RectTransform>(go.transform()), where});
    }
  }
  return true;
}

// The order is prefab, own fields, components, children, "into", then "set", whatever their order
// in the JSON, so later steps can override or reach what earlier ones made. The caller has already
// created go.
bool Builder::Build(const json& node, GameObject& go, RectTransform& bindRoot,
                    const std::string& where, int depth) {
  // Only prefab inclusion raises depth; children pass it on unchanged. Without the limit a prefab
  // that includes itself would recurse without end.
  if (depth > 64) return Fail(where, "layout nested too deeply (a prefab including itself?)");
  if (!node.is_object()) return Fail(where, "node is not an object");
  sources.push_back({asset_, &node, Ref<GameObject>(&go)});
  RectTransform* ownRoot = &bindRoot;
  if (node.contains("prefab")) {
    const json& p = node["prefab"];
    if (!p.is_string()) return Fail(where, "\"prefab\" is not a path");
    auto prefab = Resources::LoadLayout(p.get<std::string>());
    if (!prefab) return Fail(where, "prefab \"" + p.get<std::string>() + "\" not found");
    held_.push_back(prefab);
    // The prefab is built into go itself, so its root and the including node are one object, and
    // the node's fields below overwrite the prefab's.
    Builder inner(prefab);
    // The prefab's own references bind inside the prefab.
    if (!inner.Build(prefab->root, go, *go.transform(), "", depth + 1)) {
      // Errors chain from the outer layout to the inner one, as in "UI/Shop: Row: in UI/Item:
      // ...".
      error = asset_->path + ": " + where + ": in " + inner.error;
      return false;
    }
    for (auto& b : inner.bindings_) bindings_.push_back(std::move(b));
    for (auto& s : inner.sources) sources.push_back(std::move(s));
    for (auto& h : inner.held_) held_.push_back(std::move(h));
    // The node itself is copied from the including layout, with its overrides: its entry
    // goes last so it wins over the prefab root's.
    sources.push_back({asset_, &node, Ref<GameObject>(&go)});
    ownRoot = &bindRoot;
  }
  for (auto& [key, v] : node.items()) {
    if (key == "name") {
      if (!v.is_string()) return Fail(where, "\"name\" is not text");
      go.SetName(v.get<std::string>());
    } else if (key == "active") {
      if (!v.is_boolean()) return Fail(where, "\"active\" is not true or false");
      // The root's flag is applied after the build.
      if (&go != build_root_) go.SetActive(v.get<bool>());
    } else if (key == "tag") {
      if (!v.is_string()) return Fail(where, "\"tag\" is not text");
      go.SetTag(v.get<std::string>());
    } else if (key == "rect") {
      if (!ApplyRect(v, *go.transform(), where)) return false;
    } else if (key != "components" && key != "children" && key != "prefab" && key != "set" &&
               key != "comment" && key != "into") {
      return Fail(where, "unknown node field \"" + key + "\"");
    }
  }
  if (node.contains("components") && !AddComponents(node["components"], go, *ownRoot, where))
    return false;
  // A child is created under its parent before it is built, so it is part of the inactive tree
  // from the start.
  auto addChildren = [&](const json& kids, GameObject& under, const std::string& at) {
    if (!kids.is_array()) return Fail(at, "\"children\" is not a list");
    for (const json& k : kids) {
      std::string name = k.is_object() && k.contains("name") && k["name"].is_string()
                             ? k["name"].get<std::string>()
                             : "?";
      Ref<GameObject> child = GameObject::Create(name, &under);
      if (!child) return Fail(at, "could not create child " + name);
      if (!Build(k, *child, *ownRoot, at.empty() ? name : at + "/" + name, depth)) return false;
    }
    return true;
  };
  if (node.contains("children") && !addChildren(node["children"], go, where)) return false;
  // Children placed inside a node of a prefab instance ("into": {"Content": [...]}).
  if (node.contains("into")) {
    // Runs after "children", so a path may also name one of this node's own children. The added
    // nodes bind to the including layout's root, not to the prefab's.
    const json& into = node["into"];
    if (!into.is_object()) return Fail(where, "\"into\" is not an object");
    for (auto& [path, kids] : into.items()) {
      RectTransform* t = go.transform()->Find(path);
      if (!t) return Fail(where, "into: no node \"" + path + "\"");
      if (!addChildren(kids, *t->gameObject(), where.empty() ? path : where + "/" + path)) return false;
    }
  }
  if (node.contains("set") && !ApplySets(node["set"], go, where)) return false;
  return true;
}

// Needs the finished tree, so it runs once, on the outermost builder. The first reference that
// fails ends it and with it the whole load.
bool Builder::BindAll() {
  for (Binding& b : bindings_) {
    Component* c = b.component.get();
    RectTransform* root = b.root.get();
    if (!c || !root) return Fail(b.where, "object vanished while loading");
    std::string err;
    if (!b.type->BindField(*c, b.field, b.paths, *root, err)) return Fail(b.where, err);
  }
  return true;
}

}  // namespace

namespace {

Ref<GameObject> Build(std::shared_ptr<const LayoutAsset> asset, const json& node,
                             RectTransform* parent, std::string* error) {
  std::string name = node.is_object() && node.contains("name") && node["name"].is_string()
                         ? node["name"].get<std::string>()
                         : asset->path;
  Ref<GameObject> root = GameObject::Create(name, parent ? parent->gameObject() : nullptr);
  root->SetActive(false);
  // Saved and put back, so a build started during another one leaves the outer root in place. It
  // is restored before the activation below, which can run component code that starts builds of
  // its own.
  const GameObject* outer = build_root_;
  build_root_ = root.get();
  Builder b(asset);
  bool ok = b.Build(node, *root, *root->transform(), "", 0) && b.BindAll();
  build_root_ = outer;
  if (!ok) {
    Debug::LogError("layout load failed: " + b.error);
    if (error) *error = b.error;
    DestroyImmediate(root.get());
    return nullptr;
  }
  auto& sources = Sources();
  // Entries of dead objects are dropped only once the table has passed 4096; live ones stay, so it
  // can grow beyond that.
  if (sources.size() > 4096) std::erase_if(sources, [](const auto& kv) { return !kv.second.object; });
  for (Source& s : b.sources)
    if (GameObject* g = s.object.get()) sources[KeyOf(g)] = std::move(s);
  bool active = !node.contains("active") || !node["active"].is_boolean() || node["active"].get<bool>();
  // Activation comes after the sources are stored, so code that it runs can already copy objects
  // of this tree.
  root->SetActive(active);
  if (error) error->clear();
  return root;
}

}  // namespace

Ref<GameObject> Instantiate(const LayoutAsset& layout, RectTransform* parent, std::string* error) {
  // The sources table keeps pointers into the JSON after this call, so the build needs a copy it
  // owns instead of the caller's layout.
  auto asset = std::make_shared<LayoutAsset>(layout);
  return Build(asset, asset->root, parent, error);
}

Ref<GameObject> Instantiate(std::string_view path, RectTransform* parent, std::string* error) {
  auto asset = Resources::LoadLayout(path);
  if (!asset) {
    if (error) *error = std::string(path) + ": layout not found or not JSON";
    return nullptr;
  }
  return Build(asset, asset->root, parent, error);
}

// Rebuilds from JSON, not from the live object: changes made at run time, or by a "set" on an
// enclosing node, are not carried over. The copy acts as the layout root, so paths without "./" in
// its node are resolved from the copy, not from the window around the original.
Ref<GameObject> Instantiate(GameObject* original, RectTransform* parent, std::string* error) {
  if (!original) {
    if (error) *error = "nothing to copy";
    return nullptr;
  }
  auto it = Sources().find(KeyOf(original));
  if (it == Sources().end() || !it->second.object) {
    std::string e = "cannot copy " + original->name() + ": it was not built from a layout";
    Debug::LogError(e);
    if (error) *error = e;
    return nullptr;
  }
  // Copied out of the table because Build changes that table, while the node and its asset must
  // stay valid until the build ends.
  Source s = it->second;
  return Build(s.asset, *s.node, parent, error);
}

}  // namespace engine
