#pragma once
#include <optional>
#include <string>

#include "framework/config/AdConfig.h"

namespace ads {

// One ad network's entry of the configured ad list.
using AdConfig = framework::AdConfig;

// A text field of the record as text; an absent text reads as "".
inline const std::string& Text(const std::string& value) { return value; }
inline std::string Text(const std::optional<std::string>& value) { return value.value_or(""); }

}  // namespace ads
