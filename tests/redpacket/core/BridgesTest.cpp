// The captcha, WeChat and toast bridges over their desktop stand-ins: answers
// come back by message to the named object, as the phone plugins send them.
#include <gtest/gtest.h>
#include <optional>
#include "WidgetFixture.h"
#include "platform/android/AndroidPluginRegistry.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "redpacket/core/DesktopAndroidToast.h"
#include "redpacket/core/DesktopPluginDialog.h"
#include "redpacket/core/Red2AndroidUtils.h"
#include "redpacket/core/RedPacketDesktopPlugins.h"
#include "redpacket/core/VerifyCodeSDK.h"
#include "redpacket/core/WeChatComponent.h"

namespace {
namespace rp = quvi::cashRedPacket;
using redpacket_test::WidgetTest;

// Each test starts with the desktop plugins registered and no VerifyCodeSDK instance, and the
// destructor drops the instance again. A bridge that one test made with its own plugins or
// settings is therefore not handed to the next.
class Bridges : public WidgetTest {
 protected:
  Bridges() {
    rp::RedPacketDesktopPlugins::Register();
    rp::VerifyCodeSDK::ResetInstanceForTests();
  }
  ~Bridges() override { rp::VerifyCodeSDK::ResetInstanceForTests(); }
  // Posted plugin answers arrive with the next frame.
  void Deliver() {
    // Draining first means that whatever the posted answers change is already in place when the
    // frame runs.
    engine::MainThreadQueue::Drain();
    ui().Frame();
  }
  // The name given here comes back as the component's WeChatCallObjName. While one bridge lives, a
  // second call returns a pointer to a component that is already destroyed, so such a pointer may
  // only be tested through engine::Ref.
  rp::WeChatComponent* MakeWeChat(const char* objectName) {
    auto go = engine::GameObject::Create(objectName);
    return go->AddComponent<rp::WeChatComponent>();
  }
  // Null when no dialog stands in the scene. An answered dialog is looked for again only after a
  // frame, which gives it time to go.
  static rp::DesktopPluginDialog* OpenDialog() { return engine::FindObjectOfType<rp::DesktopPluginDialog>(); }
};

TEST_F(Bridges, CaptchaDialogAnswersTheNamedObject) {
  rp::VerifyCodeSDK* sdk = rp::VerifyCodeSDK::Instance();
  ASSERT_TRUE(sdk->VerifyCodeSDKInstance);
  sdk->VerifyCallBack(R"({"randstr":"a","ticket":"b"})");  // before any ShowView: only the log line
  // The optional tells no answer at all from an answer with empty fields.
  std::optional<rp::CaptchaData> got;
  sdk->ShowView([&](const rp::CaptchaData& d) { got = d; });
  rp::DesktopPluginDialog* dialog = OpenDialog();
  ASSERT_TRUE(dialog);
  Run(0.4);
  Screenshot("captcha_dialog");
  // The click answers inside Invoke: got is read on the next line with no Deliver between, unlike
  // the automatic answers in the tests below.
  dialog->acceptBtn->onClick.Invoke();
  ASSERT_TRUE(got);
  EXPECT_FALSE(got->ticket.empty());
  EXPECT_FALSE(got->randstr.empty());
  ui().Frame();
  EXPECT_FALSE(OpenDialog());
}

TEST_F(Bridges, AMalformedCaptchaAnswerFailsTheCaptcha) {
  // With this setting the plugin answers by itself, so no dialog has to be clicked and Deliver is
  // enough.
  engine::Settings::Set(rp::RedPacketDesktopPlugins::kCaptchaSetting, "malformed");
  rp::VerifyCodeSDK* sdk = rp::VerifyCodeSDK::Instance();
  int answered = 0, failed = 0;
  sdk->ShowView([&](const rp::CaptchaData&) { ++answered; }, [&] { ++failed; });
  Deliver();
  EXPECT_EQ(answered, 0);
  EXPECT_EQ(failed, 1);
  // Without a failure action the caller still hears back, with an empty answer.
  rp::CaptchaData seen{"x", "y"};
  // seen starts as x and y, so an empty ticket afterwards shows that the callback ran.
  sdk->ShowView([&](const rp::CaptchaData& d) { seen = d; });
  Deliver();
  EXPECT_TRUE(seen.ticket.empty());
  // An array at the top level and a number in randstr are both refused, while an extra field such
  // as ret does no harm.
  EXPECT_FALSE(rp::VerifyCodeSDK::ParseAnswer("[1]"));
  EXPECT_FALSE(rp::VerifyCodeSDK::ParseAnswer(R"({"randstr":1,"ticket":"t"})"));
  EXPECT_TRUE(rp::VerifyCodeSDK::ParseAnswer(R"({"randstr":"r","ticket":"t","ret":0})"));
}

TEST_F(Bridges, WithoutThePluginTheCaptchaIsLoggedAndNothingElse) {
  // The plugin is removed before the first Instance() call, because the object made there is the
  // one whose VerifyCodeSDKInstance must come out empty.
  engine::AndroidPluginRegistry::Remove("cn.quvi.game.android.VerifyCodeSDK");
  rp::VerifyCodeSDK* sdk = rp::VerifyCodeSDK::Instance();
  EXPECT_FALSE(sdk->VerifyCodeSDKInstance);
  int answered = 0;
  sdk->ShowView([&](const rp::CaptchaData&) { ++answered; });
  Deliver();
  EXPECT_EQ(answered, 0);
  // The registry is reached through static calls and does not end with this fixture, so the
  // removed plugin is put back.
  rp::RedPacketDesktopPlugins::Register();
}

TEST_F(Bridges, WeChatLoginGoesToTheLatestCallerAndSecondBridgesGo) {
  rp::WeChatComponent* wechat = MakeWeChat("GameManagers");
  EXPECT_EQ(rp::WeChatComponent::Instance(), wechat);
  EXPECT_EQ(wechat->WeChatCallObjName, "GameManagers");
  EXPECT_TRUE(wechat->isRegisterToWechat);
  EXPECT_TRUE(wechat->IsWechatInstalled());
  rp::WeChatComponent* second = MakeWeChat("OtherLayout");
  EXPECT_EQ(rp::WeChatComponent::Instance(), wechat);
  EXPECT_FALSE(engine::Ref<rp::WeChatComponent>(second));  // destroyed at creation

  std::string first, latest;
  wechat->WeChatLogin("state", [&](const std::string& t) { first = t; });
  rp::DesktopPluginDialog* stale = OpenDialog();
  ASSERT_TRUE(stale);
  // A refusal comes through the same callback as a login token, and only the kRefusal text tells
  // them apart.
  stale->Refuse();
  ui().Frame();
  EXPECT_EQ(first, rp::RedPacketDesktopPlugins::kRefusal);

  // Two logins with no answer between them: the second callback takes the place of this one. If
  // this one still ran, first would begin with "again " and the last check would fail.
  wechat->WeChatLogin("state", [&](const std::string& t) { first = "again " + t; });
  wechat->WeChatLogin("state", [&](const std::string& t) { latest = t; });
  ui().Frame();
  Screenshot("wechat_auth");
  rp::DesktopPluginDialog* dialog = OpenDialog();
  ASSERT_TRUE(dialog);
  dialog->Accept();
  // rfind with position 0 can match only at the start, so it gives 0 when latest begins with the
  // prefix and npos otherwise.
  EXPECT_EQ(latest.rfind("desktop-wx-", 0), 0u) << latest;
  EXPECT_EQ(first, rp::RedPacketDesktopPlugins::kRefusal) << "the replaced callback hears nothing";
}

TEST_F(Bridges, WeChatNotInstalledAndAutomaticAnswersFollowTheSettings) {
  engine::Settings::Set(rp::RedPacketDesktopPlugins::kWeChatInstalledSetting, "0");
  rp::WeChatComponent* wechat = MakeWeChat("GameManagers");
  EXPECT_FALSE(wechat->IsWechatInstalled());
  std::string answer;
  wechat->WeChatLogin("s", [&](const std::string& t) { answer = t; });
  Deliver();
  EXPECT_EQ(answer, rp::RedPacketDesktopPlugins::kRefusal);

  // The same component is used on, so the changed settings have to take effect at the next login
  // and not only when a bridge is made.
  engine::Settings::Set(rp::RedPacketDesktopPlugins::kWeChatInstalledSetting, "1");
  engine::Settings::Set(rp::RedPacketDesktopPlugins::kWeChatAuthSetting, "allow");
  wechat->WeChatLogin("s", [&](const std::string& t) { answer = t; });
  Deliver();
  EXPECT_EQ(answer.rfind("desktop-wx-", 0), 0u);
  // pay starts at a value other than the expected one, so the check passes only if the callback
  // ran.
  int pay = 1;
  wechat->weChatPayCallback = [&](int code) { pay = code; };
  wechat->WeChatPay("a", "m", "p", "n", "t", "s");
  Deliver();
  EXPECT_EQ(pay, -2);
}

TEST_F(Bridges, TheNativeToastShowsOnTheDesktop) {
  Red2AndroidUtils::Instace().ShowTips("观看视频即可获得翻倍奖励", 0);
  rp::DesktopAndroidToast* toast = rp::DesktopAndroidToast::Current();
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->label->text(), "观看视频即可获得翻倍奖励");
  Run(0.3);
  Screenshot("android_toast");
  // With the 0.3 s before it this makes 2.3 s, by which time the toast must have gone by itself
  // and Current() gives null again.
  Run(2.0);
  EXPECT_FALSE(rp::DesktopAndroidToast::Current());
}

}  // namespace
