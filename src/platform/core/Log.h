#pragma once
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

// One logged line as listeners see it.
struct LogEntry {
  LogLevel level = LogLevel::Info;
  std::string_view text;
  // Where it was logged from, one frame a line; filled for errors and
  // exceptions only (empty for the others).
  std::string_view stackTrace;
  // Logged on the main thread (the error reporter hears only those).
  bool mainThread = true;
};

namespace Debug {

// Plain text lines to stderr and, once opened, to app.log in the state
// directory; every registered listener sees each line. Callable from any
// thread; listeners run on the thread that logged.
void Log(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);
void LogException(const std::exception& error, std::string_view context = {});
void LogException(std::exception_ptr error, std::string_view context = {});

using LogListener = std::function<void(const LogEntry& entry)>;
// Returns an id for RemoveLogListener. A line logged from inside a listener
// is written but not passed to the listeners again.
int AddLogListener(LogListener listener);
void RemoveLogListener(int id);

// Appends to this file from now on (the app opens <state>/app.log); false
// when it cannot be opened, and logging goes on to stderr only.
bool OpenLogFile(const std::string& path);
void CloseLogFile();
// Whether lines also go to stderr (tests may turn it off); default on.
void SetStderrEnabled(bool enabled);
// The engine's log switch: while off, no line is written anywhere and no
// listener hears anything (a release build without the debug meta-data).
// Default on.
void SetLogEnabled(bool enabled);
bool IsLogEnabled();

// A secret cut for log lines: its first four characters and its length.
std::string Redact(std::string_view secret);

}  // namespace Debug
}  // namespace engine
