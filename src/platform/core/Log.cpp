#include "platform/core/Log.h"
#include <cstdio>
namespace engine::Debug {
void Log(std::string_view t) { std::fprintf(stderr, "%.*s\n", int(t.size()), t.data()); }
void LogWarning(std::string_view t) { std::fprintf(stderr, "warning: %.*s\n", int(t.size()), t.data()); }
void LogError(std::string_view t) { std::fprintf(stderr, "error: %.*s\n", int(t.size()), t.data()); }
}
