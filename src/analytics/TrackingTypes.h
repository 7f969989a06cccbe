#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace analytics {

// Event parameters: text to text, kept in the order the caller added them so
// the collector and the vendor logs see them in that order.
using EventParams = nlohmann::ordered_map<std::string, std::string>;

}  // namespace analytics
