#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// A layout read from data/<path>.json ("UI/<WindowClass>", "Prefabs/<Name>"):
// a tree of nodes, each with a name, a rect, components by registered type
// with their fields, and children. Instantiate builds it.
struct LayoutAsset {
  std::string path;  // without extension, as Resources::Load takes it
  nlohmann::ordered_json root;
};

}  // namespace engine
