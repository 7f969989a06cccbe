// The red-packet texts and addresses the board owner writes at start: the WeChat app id
// and the policy pages of the application configuration, and the product name the
// engine reports (the setting "app.productName") in place of every "{0}" of the
// lottery rules and the cancellation text.
#include <string>

#include "framework/config/AppConfig.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/SystemInfo.h"
#include "redpacket/core/RedPacketGlobalConfig.h"

namespace app {
namespace {

// The texts of the game that have no default in the core; "{0}" is the product name.
constexpr const char* kLotteryExplain =
    "活动规则\n\n1.你可以通过领取红包获得抽奖机会，当您的领取红包数达到特殊奖励数字时（20、40、60、80等），您可以进行一次抽奖；\n2.抽奖可抽中：红包奖励、提现奖励，中的任意一个奖励；红包奖励会直接加入到您在{0}的钱包，您达到常规提现要求即可提现；\n提现奖励，您需要在提现有效时间内进行提现，只要您的{0}钱包余额足够，且在有效期内，您即可进行一次提现；\n3.每30天为一期活动，例如9月1日0点-9月30日23点59分为第一期，10月1日0点为第二期，依次类推\n4.如发现有作弊行为，{0}有权取消您的活动资格";
constexpr const char* kLogoutDesc =
    "如您注销{0}账号，您将无法再以此账号登录和使用{0}产品与服务。您注销账号后，账号内的所有数据信息（包括您所获取的红包余额）将无法恢复，请您注销前慎重考虑。\n如您经过慎重考虑后仍确定注销{0}账号，请您仔细阅读并充分理解《{0}用户账号注销协议》的内容，并请特别关注本协议中加粗形式的条款内容。在同意全部内容、且在账号符合全部注销条件后，请您按照注销操作指引进行操作。\n您勾选本注销协议并点击【确认】按钮操作的，视为您已经同意并签署和遵守本协议全部内容，本协议即具备相应的法律效力。";
constexpr const char* kRed6WithdrawTips =
    "注意事项\n\n1.特别强调：本游戏应用内无任何充值入口，不需要用户付费使用，谨防上当受骗；本游戏应用内所有活动与所发奖励，与苹果公司无任何关系\n2.由于微信提现支付需要实名制，非实名制用户账号无法支持提现，请务必将提现的微信号进行实名认证\n3.单笔提现金额最低0.3元，最高2000元\n4.提现申请通常需要1-3个工作日内审核到账，请您耐心等待\n5.如发现作弊、外挂等违规手段获取奖励，本游戏有权判定奖励无效";

std::string WithName(std::string text, const std::string& name) {
  for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + name.size()))
    text.replace(at, 3, name);
  return text;
}

const int kHook = engine::FrameHooks::AddStartup(
    [] {
      namespace rp = quvi::cashRedPacket;
      const framework::AppConfig& app = framework::AppConfig::Instance();
      rp::RedPacketGlobalConfig::WeChatAppId = app.wxAppId;
      rp::RedPacketGlobalConfig::yinsizhenceUrl = app.privacyPolicyUrl;
      rp::RedPacketGlobalConfig::yonghuxieyiUrl = app.userAgreementUrl;
      const std::string name = engine::SystemInfo::productName();
      rp::RedPacketGlobalConfig::Red2LotteryExplainDesc = WithName(kLotteryExplain, name);
      rp::RedPacketGlobalConfig::logoutWindowDesc = WithName(kLogoutDesc, name);
      rp::RedPacketGlobalConfig::red6WithDrawTips = kRed6WithdrawTips;
    },
    engine::FrameHooks::kSceneLoadedOrder - 3);

}  // namespace
}  // namespace app
