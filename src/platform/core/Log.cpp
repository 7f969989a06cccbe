/*
 * Log calls funnel into Write, which prints the line under a mutex and then hands it to a copy of
 * the listener list. The file, the stderr switch and the listeners share one state object that is
 * never freed, while the on/off switch is atomic and is tested before the lock. A thread-local
 * flag stops a listener's own log lines from reaching the listeners again.
 */
#include "platform/core/Log.h"

#include <execinfo.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/core/MainThreadQueue.h"

namespace engine::Debug {
namespace {

struct LogState {
  std::mutex mutex;
  std::FILE* file = nullptr;
  bool toStderr = true;
  std::atomic<bool> enabled{true};
  int nextId = 1;
  std::vector<std::pair<int, LogListener>> listeners;
};

LogState& State() {
  static LogState* state = new LogState();  // usable from any static destructor
  return *state;
}

thread_local bool inListener = false;
// 4u << 20 is 4194304 bytes. The size is compared only when a log file is opened, so a long run
// may grow past it.
constexpr std::uintmax_t kMaxLogBytes = 4u << 20;

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    case LogLevel::Exception: return "exception: ";
  }
  return "";
}

std::string StackTrace() {
  void* frames[32];
  int n = backtrace(frames, 32);
  char** symbols = backtrace_symbols(frames, n);
  std::string out;
  // Skip this function, Write and the Log* entry point.
  for (int i = 3; i < n; ++i) {
    out += "  at ";
    out += symbols ? symbols[i] : "?";
    out += "\n";
  }
  // backtrace_symbols returns one malloc'd block, so a single free releases all the strings; free
  // also accepts the null it returns on failure.
  std::free(symbols);
  return out;
}

void Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  if (!s.enabled.load(std::memory_order_relaxed)) return;
  std::vector<std::pair<int, LogListener>> listeners;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    const char* prefix = Prefix(level);
    if (s.toStderr) std::fprintf(stderr, "%s%.*s\n", prefix, int(text.size()), text.data());
    if (s.file) {
      std::fprintf(s.file, "%s%.*s\n", prefix, int(text.size()), text.data());
      std::fflush(s.file);
    }
    // Copied so that listeners run without the lock: one may log, or add and remove listeners,
    // without deadlocking. A listener removed meanwhile may still get this line.
    if (!inListener) listeners = s.listeners;
  }
  if (listeners.empty()) return;
  inListener = true;
  std::string trace;
  if (level == LogLevel::Error || level == LogLevel::Exception) trace = StackTrace();
  // The entry only views text and trace, so a listener that keeps them past its call must copy
  // them.
  LogEntry entry{level, text, trace, MainThreadQueue::IsMainThread()};
  for (auto& [id, fn] : listeners) {
    try {
      fn(entry);
    } catch (...) {
      // A failing listener must not take logging down with it.
    }
  }
  inListener = false;
}

}  // namespace

void Log(std::string_view t) { Write(LogLevel::Info, t); }
void LogWarning(std::string_view t) { Write(LogLevel::Warning, t); }
void LogError(std::string_view t) { Write(LogLevel::Error, t); }

void LogException(const std::exception& error, std::string_view context) {
  std::string text(context);
  if (!text.empty()) text += ": ";
  text += error.what();
  Write(LogLevel::Exception, text);
}

void LogException(std::exception_ptr error, std::string_view context) {
  if (!error) return;
  try {
    // Rethrowing is how the type behind an exception_ptr is found.
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    LogException(e, context);
  } catch (...) {
    std::string text(context);
    if (!text.empty()) text += ": ";
    Write(LogLevel::Exception, text + "unknown exception");
  }
}

int AddLogListener(LogListener listener) {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  int id = s.nextId++;
  s.listeners.emplace_back(id, std::move(listener));
  return id;
}

void RemoveLogListener(int id) {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  std::erase_if(s.listeners, [id](const auto& l) { return l.first == id; });
}

bool OpenLogFile(const std::string& path) {
  LogState& s = State();
  // Keeps one previous log once the file passes a few megabytes.
  std::error_code ec;
  // On failure, such as a file that does not exist yet, file_size returns the largest uintmax_t,
  // so the !ec test is what prevents a pointless rename.
  if (std::filesystem::file_size(path, ec) > kMaxLogBytes && !ec)
    std::filesystem::rename(path, path + ".1", ec);
  std::FILE* f = std::fopen(path.c_str(), "a");
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.file) std::fclose(s.file);
  // A failed open stores null here, after the former file was closed.
  s.file = f;
  return f != nullptr;
}

void CloseLogFile() {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
}

void SetStderrEnabled(bool enabled) {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.toStderr = enabled;
}

void SetLogEnabled(bool enabled) { State().enabled = enabled; }
bool IsLogEnabled() { return State().enabled; }

std::string Redact(std::string_view secret) {
  // Twelve characters "abcdefghijkl" give "abcd…(12)"; eight or fewer show just the length.
  std::string out(secret.substr(0, secret.size() > 8 ? 4 : 0));
  out += "…(" + std::to_string(secret.size()) + ")";
  return out;
}

}  // namespace engine::Debug
