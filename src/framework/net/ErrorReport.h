#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace framework {

// Sends every error and exception logged on the main thread to the
// error-report endpoint, once the remote configuration is in and switches
// reports on. Errors less than 0.1 s after the previous one are dropped.
class ErrorReport {
 public:
  static constexpr double messageUpdateSendInterval = 0.1;
  static constexpr int timeOut = 5000;
  // Setting: the endpoint's address (HTTPS, path "/MusicError").
  static constexpr const char* UrlSetting = "errorReportUrl";

  // Start-up entry: builds the device part and listens to the log.
  static void DoSomething();
  // Builds the device part of every report; false when the Android id cannot be read.
  static bool Init();
  // Stops listening (tests, exit).
  static void Stop();

  static void AddError(std::string_view condition, std::string_view stackTrace);
  // userInfo + time, condition and stack trace.
  static std::string BuildReport(std::string_view condition, std::string_view stackTrace);
  // Short frame below 32764 bytes (text + 4 zero bytes), else the long frame
  // (2 zero bytes, total length big-endian, text, 2 zero bytes).
  static std::string Frame(std::string_view report);
  // Frames the payload and posts it; returns at once, the reply is ignored.
  static void HttpPost(const std::string& url, std::string_view payload, int timeOutMs);

  static const std::string& userInfo();

 private:
  static void OnLog(std::string_view text, std::string_view stackTrace);
};

}  // namespace framework
