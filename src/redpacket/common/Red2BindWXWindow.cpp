/*
 * Offers the WeChat login and the two legal pages. OnLoadSuccess sets the consent line and
 * attaches handlers that keep no pointer to the window. OnBind tracks the tap, then either starts
 * the login through the hub's services or opens a tip asking the player to install WeChat.
 */
#include "redpacket/common/Red2BindWXWindow.h"

#include "framework/android/GamePlugin.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowRegistry.h"
#include "platform/core/Log.h"
#include "redpacket/common/Red2BindWXWindowCtrl.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/Red2TipsWindowParameterBase.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/RedPacketHubServices.h"
#include "redpacket/core/RedPacketWindows.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(Red2BindWXWindow);

namespace {
// Searching backwards from position 0 can match only at the start, so this is a prefix test. An
// empty address fails it and ends in the warning.
void OpenPage(const std::string& url, const std::string& title) {
  // Only web addresses reach the web view; a setting holding anything else is refused.
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
    engine::Debug::LogWarning("[RedPacket] no web address for " + title + "; page not opened");
    return;
  }
  framework::GamePlugin::openWebView(url, title);
}
}  // namespace

void Red2BindWXWindow::OnLoadSuccess() {
  WindowBase::OnLoadSuccess();
  ctrl = Ctrl<Red2BindWXWindowCtrl>();
  if (!ctrl) return;
  // The colour tags only tint the document names; the two buttons below open the pages.
  if (ctrl->xieYitips)
    ctrl->xieYitips->SetText("登录代表同意 <color=#6893D6>《隐私政策》</color>与<color=#6893D6>《用户协议》</color>");
  if (ctrl->bindBtn) ctrl->bindBtn->onClick.AddListener([] { OnBind(); });
  // The address is read at the click, so a value configured after loading is used.
  if (ctrl->yinsiBtn)
    ctrl->yinsiBtn->onClick.AddListener([] { OpenPage(RedPacketGlobalConfig::yinsizhenceUrl, "隐私政策"); });
  if (ctrl->xieyiBtn)
    ctrl->xieyiBtn->onClick.AddListener([] { OpenPage(RedPacketGlobalConfig::yonghuxieyiUrl, "用户协议"); });
  if (ctrl->closeBtn)
    ctrl->closeBtn->onClick.AddListener([] { framework::GameUIManager::GetInstance()->CloseUI<Red2BindWXWindow>(); });
}

void Red2BindWXWindow::OnBind() {
  if (auto* hub = GlobalRedPacketManager::Instance()) hub->DataTracking("BindWeChatClick");
  RedPacketHubServices& services = RedPacketHubServices::Instance();
  // A service may be unset; a missing install check counts as not installed and leads to the tip.
  if (services.isWeChatInstalled && services.isWeChatInstalled()) {
    if (services.weChatLogin) services.weChatLogin(kLoginState);
    return;
  }
  RedPacketWindows::Current().Open("Red2TipsWindow", Red2TipsWindowParameterBase("请先安装微信", ""));
}

}  // namespace quvi::cashRedPacket
