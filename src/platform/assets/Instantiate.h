#pragma once
#include <string>
#include <string_view>

#include "platform/assets/LayoutAsset.h"
#include "platform/core/Ref.h"

namespace engine {

class GameObject;
class RectTransform;

// Builds a layout under parent (a root when null). The tree is assembled
// inactive, its fields set and its references bound, then activated, so
// every Awake sees its fields. Any error (a missing node, an unknown
// component or field, a bad value) fails the whole load: nothing is left
// behind, the message names the asset and the field, and null comes back.
Ref<GameObject> Instantiate(const LayoutAsset& layout, RectTransform* parent,
                            std::string* error = nullptr);
// By asset path ("UI/Red2TipsWindow").
Ref<GameObject> Instantiate(std::string_view path, RectTransform* parent,
                            std::string* error = nullptr);
// A copy of an object that was built from a layout (a template in a
// window), rebuilt from the same layout node.
Ref<GameObject> Instantiate(GameObject* original, RectTransform* parent,
                            std::string* error = nullptr);

}  // namespace engine
