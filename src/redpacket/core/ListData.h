#pragma once
#include <map>
#include <string>
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
}

namespace quvi::cashRedPacket {

// One entry of a recycling list: its row layout, its extent along the scroll
// axis (every row uses the first entry's) and across it.
struct ListData {
  float length = 0;
  std::string loadPath;
  int index = 0;
  float otherLength = 0;
  // The row showing this entry, when the row stores itself here.
  engine::Ref<engine::GameObject> listObj;
  std::map<std::string, engine::Ref<engine::Component>> UIDic;

  ListData(std::string path, float length_) : length(length_), loadPath(std::move(path)) {}
  ListData(std::string path, float length_, float other)
      : length(length_), loadPath(std::move(path)), otherLength(other) {}

  // The component of that class on listObj (path "") or on its child at the
  // path, cached under `name`; null when listObj is not set or nothing matches.
  engine::Component* AddUIToDic(const std::string& name, const std::string& typeName, const std::string& path);
};

}  // namespace quvi::cashRedPacket
