/*
 * Registers JSON setters for the fields a linear layout group has, as a template so that one body
 * serves each T with these members. The setters assign the members directly and do not call
 * SetDirty themselves.
 */
#pragma once
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/UIFields.h"

namespace engine {

// Layout fields shared by the horizontal and vertical groups.
template <class T>
void DescribeLinearGroup(FieldTable<T>& f) {
  using J = nlohmann::ordered_json;
  f.Setter("padding", [](T& g, const J& v) {
     // [left, right, top, bottom] or one number for all four.
     if (v.is_number()) {
       // A single 8 gives 8 on all four sides, so horizontal() and vertical() both return 16.
       float p = v.get<float>();
       g.padding = {p, p, p, p};
     } else if (v.is_array() && v.size() == 4) {
       // The order is that of RectOffset's members, which this aggregate assignment relies on.
       g.padding = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
     } else {
       // Any other shape throws before padding is assigned, so the old value stays.
       throw std::runtime_error("expected [left, right, top, bottom]");
     }
   })
      .Setter("childAlignment", [](T& g, const J& v) {
        g.childAlignment = ui_fields::Enum<TextAnchor>(
            v, {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"});
      })
      .Setter("spacing", [](T& g, const J& v) { g.spacing = v.get<float>(); })
      .Setter("childForceExpandWidth", [](T& g, const J& v) { g.childForceExpandWidth = v.get<bool>(); })
      .Setter("childForceExpandHeight", [](T& g, const J& v) { g.childForceExpandHeight = v.get<bool>(); })
      .Setter("childControlWidth", [](T& g, const J& v) { g.childControlWidth = v.get<bool>(); })
      .Setter("childControlHeight", [](T& g, const J& v) { g.childControlHeight = v.get<bool>(); })
      .Setter("reverseArrangement", [](T& g, const J& v) { g.reverseArrangement = v.get<bool>(); });
}


}  // namespace engine
