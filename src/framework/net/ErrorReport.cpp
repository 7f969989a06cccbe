#include "framework/net/ErrorReport.h"

#include <exception>
#include <limits>

#include "framework/android/DeviceUtils.h"
#include "framework/android/GamePlugin.h"
#include "framework/config/AppConfig.h"
#include "framework/config/GameConfigHelper.h"
#include "framework/net/ByteBuffer.h"
#include "framework/net/HTTPRequest.h"
#include "framework/utils/GameUtils.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/SystemInfo.h"

namespace framework {

namespace {

struct ReporterState {
  std::string userInfo;
  int listener = 0;
  bool listening = false;
  bool posted = false;
  int64_t lastPostTimeMs = std::numeric_limits<int64_t>::min();
};

ReporterState& State() {
  static ReporterState state;
  return state;
}

// The engine runs the reporter's start right after the first scene has loaded.
const bool kStartupHook = (engine::FrameHooks::AddStartup([] { ErrorReport::DoSomething(); },
                                                          engine::FrameHooks::kSceneLoadedOrder + 1),
                           true);

const bool kUrlDeclared = engine::Settings::Declare(ErrorReport::UrlSetting, "https://127.0.0.1:9/MusicError",
                                                    "address of the error-report endpoint (HTTPS)");

}  // namespace

const std::string& ErrorReport::userInfo() { return State().userInfo; }

bool ErrorReport::Init() {
  std::string androidId;
  try {
    androidId = DeviceUtils::getDeviceIdfa();
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("ErrorReport: cannot read the Android id: ") + e.what());
    return false;
  }
  State().userInfo = "APPIdentifier:" + GamePlugin::PackageIdentifier() + "\nAppVersion:" + engine::SystemInfo::version() +
                     "\nUDID:" + DeviceUtils::getDeviceUDID() + "\nIDFA:" + androidId +
                     "\nIMEI:" + GamePlugin::GetIMEI();
  return true;
}

void ErrorReport::DoSomething() {
  if (State().listening) return;
  if (!Init()) return;
  ReporterState& state = State();
  state.listener = engine::Debug::AddLogListener([](const engine::LogEntry& entry) {
    // Only errors logged on the main thread are reported.
    if (entry.level != engine::LogLevel::Error && entry.level != engine::LogLevel::Exception) return;
    if (!entry.mainThread) return;
    OnLog(entry.text, entry.stackTrace);
  });
  state.listening = true;
  engine::Debug::Log("错误日志汇报系统初始化");
}

void ErrorReport::Stop() {
  ReporterState& state = State();
  if (state.listening) engine::Debug::RemoveLogListener(state.listener);
  state.listening = false;
  state.posted = false;
  state.lastPostTimeMs = std::numeric_limits<int64_t>::min();
}

void ErrorReport::OnLog(std::string_view text, std::string_view stackTrace) {
  const IGameConfig* config = GameConfigHelper::Instance();
  if (!config || !config->shouldOpenErrorReport()) return;
  AddError(text, stackTrace);
}

void ErrorReport::AddError(std::string_view condition, std::string_view stackTrace) {
  ReporterState& state = State();
  int64_t now = engine::Clock::Current().NowMs();
  bool tooSoon = state.posted && now - state.lastPostTimeMs < static_cast<int64_t>(messageUpdateSendInterval * 1000);
  state.lastPostTimeMs = now;
  state.posted = true;
  if (tooSoon) return;
  std::string report = BuildReport(condition, stackTrace);
  engine::Debug::Log("错误日志汇报:" + report);
  HttpPost(engine::Settings::Get(UrlSetting), report, timeOut);
}

std::string ErrorReport::BuildReport(std::string_view condition, std::string_view stackTrace) {
  return State().userInfo + "\nTime:" + GameUtils::TimeFormat(GameUtils::LocalNow()) + "\nErrorCondition:" +
         std::string(condition) + "\nErrorStackTrace" + std::string(stackTrace) + "\n";
}

std::string ErrorReport::Frame(std::string_view report) {
  const size_t length = report.size();
  ByteBuffer buffer(length + 8);
  if (length < 32764) {
    buffer.Put(report);
    buffer.PutInt(0);
  } else {
    buffer.PutShort(0);
    buffer.PutInt(static_cast<int32_t>(length + 8));
    buffer.Put(report);
    buffer.PutShort(0);
  }
  return buffer.ToString();
}

void ErrorReport::HttpPost(const std::string& url, std::string_view payload, int timeOutMs) {
  try {
    HTTPRequest request(url, "POST", timeOutMs, [](const HTTPResponse&) {});
    request.SetPostBytes(Frame(payload));
    request.Start();
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("ErrorReport: post failed: ") + e.what());
  }
}

}  // namespace framework
