/*
 * Tests how logged errors become framed reports and when they are posted to a local endpoint.
 * Settings supply the app and device identity, the endpoint address comes from another setting,
 * and DoSomething() starts the reporting. After that, logging an error is enough to send one,
 * provided the remote configuration allows it and the error passes the thread and spacing rules.
 * Delivery is asynchronous, so the tests drain the HTTP client before they count.
 */
#include "framework/net/ErrorReport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "error-endpoint/ErrorEndpoint.h"
#include "framework/FrameworkTestEnv.h"
#include "framework/config/DefaultGameConfig.h"
#include "framework/config/GameConfigHelper.h"
#include "platform/core/SystemInfo.h"
#include "platform/net/HttpClient.h"
// The platform tests' certificate maker, compiled into this test program too.
#include "platform/net/TestCertificates.cpp"

using framework::ErrorReport;

namespace {

class ErrorReportTest : public testenv::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    engine::Settings::Set("app.identifier", "com.hexmerge.test");
    engine::Settings::Set("app.version", "1.2.3");
    engine::Settings::Set("device.udid", "udid-42");
    // System values are cached, so the cache has to be dropped after the settings change, or
    // reports could carry older values.
    engine::SystemInfo::ResetCache();
    // Has no effect until a test hands config_ to SetGameConfig().
    config_.openErrorReport = true;
  }
  void TearDown() override {
    ErrorReport::Stop();
    // The HTTP client is shared between tests. A CA file left in place would make the test that
    // expects an untrusted certificate accept it.
    engine::HttpClient::Instance().SetCaFile("");
    engine::SystemInfo::ResetCache();
    FrameworkTest::TearDown();
  }
  framework::DefaultGameConfig config_;
};

std::string Bytes(const std::string& s, size_t from, size_t n) { return s.substr(from, n); }

}  // namespace

TEST_F(ErrorReportTest, FrameBoundaries) {
  struct Case {
    size_t length;
    size_t framed;
    // A short report gets four zero bytes after it: 32763 + 4 = 32767, the largest signed 16-bit
    // value. One byte more switches to the long form, which adds six bytes in front and two
    // behind: 32764 + 8 = 32772.
    bool longForm;
  } cases[] = {{100, 104, false}, {32763, 32767, false}, {32764, 32772, true}, {40000, 40008, true}};
  for (const Case& c : cases) {
    std::string report(c.length, 'r');
    std::string frame = ErrorReport::Frame(report);
    ASSERT_EQ(frame.size(), c.framed) << c.length;
    if (!c.longForm) {
      EXPECT_EQ(Bytes(frame, 0, c.length), report);
      EXPECT_EQ(Bytes(frame, c.length, 4), std::string(4, '\0'));
    } else {
      // The length written in the long form counts the whole frame, with its own header and
      // trailer, and goes out high byte first.
      uint32_t total = uint32_t(c.length + 8);
      std::string head = {'\0', '\0', char(total >> 24), char(total >> 16), char(total >> 8), char(total)};
      EXPECT_EQ(Bytes(frame, 0, 6), head);
      EXPECT_EQ(Bytes(frame, 6, c.length), report);
      EXPECT_EQ(Bytes(frame, c.length + 6, 2), std::string(2, '\0'));
    }
    EXPECT_EQ(tools::ErrorEndpoint::Unframe(frame), report) << c.length;
  }
  std::string frame = ErrorReport::Frame(std::string(40000, 'x'));
  // 40000 + 8 = 40008, which is 0x9C48. The explicit size of 6 is needed because the text starts
  // with zero bytes, where a plain C string would end.
  EXPECT_EQ(Bytes(frame, 0, 6), std::string("\x00\x00\x00\x00\x9C\x48", 6));
}

TEST_F(ErrorReportTest, ReportTextIsExact) {
  ASSERT_TRUE(ErrorReport::Init());
  // Labels without a value, here IDFA and IMEI, are still written, so the layout stays the same.
  EXPECT_EQ(ErrorReport::userInfo(), "APPIdentifier:com.hexmerge.test\nAppVersion:1.2.3\nUDID:udid-42\nIDFA:\nIMEI:");
  // The test clock reads 2026-01-01 00:00 UTC in a UTC+8 zone.
  EXPECT_EQ(ErrorReport::BuildReport("NullReference", "at A.B()\nat C.D()"),
            "APPIdentifier:com.hexmerge.test\nAppVersion:1.2.3\nUDID:udid-42\nIDFA:\nIMEI:"
            "\nTime:2026/01/01 08:00:00\nErrorCondition:NullReference\nErrorStackTraceat A.B()\nat C.D()\n");
}

// Posted over HTTPS to the local endpoint, trusted only through the test CA.
TEST_F(ErrorReportTest, ErrorsReachTheEndpointOverVerifiedHttps) {
  // The certificate is issued for the address the endpoint is reached at, so the host check can
  // pass as well as the chain check.
  auto certs = testing_net::MakeTestCertificates(stateDir_.string(), "endpoint", "IP:127.0.0.1");
  tools::ErrorEndpoint endpoint(certs.serverCertFile, certs.serverKeyFile);
  ASSERT_TRUE(endpoint.Start());
  engine::Settings::Set(ErrorReport::UrlSetting, endpoint.Url());
  engine::HttpClient::Instance().SetCaFile(certs.caFile);
  // Needed for anything to be sent: without a remote configuration that switches reports on,
  // errors are dropped.
  framework::GameConfigHelper::SetGameConfig(&config_);

  testenv::LogCapture log;
  ErrorReport::DoSomething();
  EXPECT_TRUE(log.Has("错误日志汇报系统初始化"));
  engine::Debug::LogError("level table is broken");
  ASSERT_TRUE(engine::HttpClient::Instance().DeliverAll(std::chrono::seconds(10)));
  auto reports = endpoint.Reports();
  ASSERT_EQ(reports.size(), 1u);
  // The report is an optional value and must be present before the lines below dereference it.
  ASSERT_TRUE(reports[0].report);
  EXPECT_NE(reports[0].report->find("\nErrorCondition:level table is broken\nErrorStackTrace"), std::string::npos);
  EXPECT_TRUE(reports[0].report->starts_with("APPIdentifier:com.hexmerge.test\n"));
  endpoint.Stop();
}

TEST_F(ErrorReportTest, UntrustedCertificateSendsNothing) {
  auto certs = testing_net::MakeTestCertificates(stateDir_.string(), "endpoint", "IP:127.0.0.1");
  tools::ErrorEndpoint endpoint(certs.serverCertFile, certs.serverKeyFile);
  ASSERT_TRUE(endpoint.Start());
  // Same setup as the test above except that no CA file is set, so the certificate cannot be
  // verified and no report may arrive.
  engine::Settings::Set(ErrorReport::UrlSetting, endpoint.Url());
  framework::GameConfigHelper::SetGameConfig(&config_);
  ErrorReport::DoSomething();
  engine::Debug::LogError("boom");
  // Waits for the attempt to finish, so that a count of zero does not merely mean that it was read
  // too early.
  engine::HttpClient::Instance().DeliverAll(std::chrono::seconds(10));
  EXPECT_EQ(endpoint.Count(), 0u);
  endpoint.Stop();
}

TEST_F(ErrorReportTest, OnlyMainThreadErrorsWithReportsSwitchedOnAndSpacedOut) {
  tools::ErrorEndpoint endpoint;  // plain HTTP: this test counts what is sent
  ASSERT_TRUE(endpoint.Start());
  engine::Settings::Set(ErrorReport::UrlSetting, endpoint.Url());
  ErrorReport::DoSomething();
  // Returns the running total, not the number since the last call, which is why the later
  // expectations read 1 and then 2.
  auto sent = [&] {
    engine::HttpClient::Instance().DeliverAll(std::chrono::seconds(10));
    return endpoint.Count();
  };

  engine::Debug::LogError("before the remote configuration");
  EXPECT_EQ(sent(), 0u);
  framework::DefaultGameConfig off;
  framework::GameConfigHelper::SetGameConfig(&off);
  engine::Debug::LogError("reports switched off");
  EXPECT_EQ(sent(), 0u);

  framework::GameConfigHelper::SetGameConfig(&config_);
  engine::Debug::LogWarning("a warning");
  engine::Debug::Log("a plain line");
  EXPECT_EQ(sent(), 0u);
  // Joining first makes sure that the worker has logged its error before the count is taken.
  std::thread([] { engine::Debug::LogError("from a worker"); }).join();
  EXPECT_EQ(sent(), 0u);

  // The test has not advanced the clock since the errors refused above, so those must not count
  // for the spacing.
  engine::Debug::LogError("first");  // sent
  clock_.AdvanceMs(50);
  engine::Debug::LogError("second");  // 50 ms later: dropped, time restamped
  clock_.AdvanceMs(80);
  engine::Debug::LogError("third");  // 80 ms after the second: dropped
  EXPECT_EQ(sent(), 1u);
  // Counted from the first error, the others come at 50, 130 and 280 ms. The gap runs from the
  // previous error even if that one was dropped: 130 - 50 = 80 is too short, 280 - 130 = 150 is
  // enough.
  clock_.AdvanceMs(150);
  engine::Debug::LogException(std::runtime_error("fourth"));
  EXPECT_EQ(sent(), 2u);
  auto reports = endpoint.Reports();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_NE(reports[0].report->find("ErrorCondition:first\n"), std::string::npos);
  EXPECT_NE(reports[1].report->find("fourth"), std::string::npos);
  endpoint.Stop();
}
