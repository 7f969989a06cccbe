/*
 * Finds a row's component by class name, on the row or one child, and remembers the hit so later
 * calls skip the search.
 */
#include "redpacket/core/ListData.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace quvi::cashRedPacket {

engine::Component* ListData::AddUIToDic(const std::string& name, const std::string& typeName,
                                        const std::string& path) {
  engine::GameObject* row = listObj.get();
  if (!row) return nullptr;
  // A cached hit is returned by name alone, without comparing typeName or path, so each name must
  // stay tied to one control. An empty reference falls through to a new search.
  if (auto it = UIDic.find(name); it != UIDic.end() && it->second) return it->second.get();
  engine::GameObject* target = row;
  if (!path.empty()) {
    engine::RectTransform* child = row->transform()->Find(path);
    target = child ? child->gameObject() : nullptr;
  }
  if (!target) return nullptr;
  for (const auto& c : target->components()) {
    if (!c || !c->alive()) continue;
    std::string full = c->typeName();
    // "a::b::Text" gives "Text"; a name without "::" is used whole.
    size_t colon = full.rfind("::");
    std::string shortName = colon == std::string::npos ? full : full.substr(colon + 2);
    if (shortName == typeName || full == typeName) {
      UIDic[name] = engine::Ref<engine::Component>(c.get());
      return c.get();
    }
  }
  return nullptr;
}

}  // namespace quvi::cashRedPacket
