#pragma once
#include <string_view>
namespace engine { namespace Debug {
void Log(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);
} }
