// Every request of the catalogue, sent for every strategy letter, reaches a
// route of the local server and comes back as a record of its reply class.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RedPacketServerFixture.h"
#include "redpacket/core/CGADCount.h"
#include "redpacket/core/CGActivateReYun.h"
#include "redpacket/core/CGBindWechat.h"
#include "redpacket/core/CGBubbleRed.h"
#include "redpacket/core/CGCash.h"
#include "redpacket/core/CGCashDraw.h"
#include "redpacket/core/CGCashRecord.h"
#include "redpacket/core/CGCashTrigger.h"
#include "redpacket/core/CGConvertGold.h"
#include "redpacket/core/CGDivideRecord.h"
#include "redpacket/core/CGDoubleReward.h"
#include "redpacket/core/CGGamePass.h"
#include "redpacket/core/CGInitModel.h"
#include "redpacket/core/CGLogout.h"
#include "redpacket/core/CGLookAd.h"
#include "redpacket/core/CGLotteryTrigger.h"
#include "redpacket/core/CGMoneyRecord.h"
#include "redpacket/core/CGNewLogin.h"
#include "redpacket/core/CGRed2GetTaskReward.h"
#include "redpacket/core/CGRed2Task.h"
#include "redpacket/core/CGRed3CountRed.h"
#include "redpacket/core/CGRed3Lottery.h"
#include "redpacket/core/CGRed4Sign.h"
#include "redpacket/core/CGRed4TurnTable.h"
#include "redpacket/core/CGRed5ReceiveRed.h"
#include "redpacket/core/CGRed5RedTrigger.h"
#include "redpacket/core/CGRed6AddCashNum.h"
#include "redpacket/core/CGRed6CaptchaCheck.h"
#include "redpacket/core/CGRed6GetDaka.h"
#include "redpacket/core/CGRed6RequestRed.h"
#include "redpacket/core/CGRedRain.h"
#include "redpacket/core/CGSignTrigger.h"
#include "redpacket/core/CGWechatCash.h"

namespace {

namespace rp = quvi::cashRedPacket;
using Make = std::function<std::shared_ptr<rp::CGBase>()>;

// Returns makers instead of requests, so each request is built only when its turn comes, after
// UserId and UserStrategy are set for the current letter. The requests run in this order against
// one server and one player. A request class missing from the list is not covered, so a new one
// has to be added here. The 35 entries over six letters make 210 requests, plus one registration
// for each letter.
std::vector<Make> Catalogue() {
  return {
      [] { return std::make_shared<rp::CGRegister>(); },
      [] { return std::make_shared<rp::CGLogin>(); },
      [] { return std::make_shared<rp::CGNewLogin>(); },
      [] { return std::make_shared<rp::CGInitModel>(); },
      [] { return std::make_shared<rp::CGBindWechat>("code"); },
      [] { return std::make_shared<rp::CGBubbleRed>(1); },
      [] { return std::make_shared<rp::CGCash>(); },
      [] { return std::make_shared<rp::CGCashRecord>(); },
      [] { return std::make_shared<rp::CGCashTrigger>(0.3f, "acc", "130", "名字"); },
      [] { return std::make_shared<rp::CGLookAd>(3); },
      [] { return std::make_shared<rp::CGCashDraw>(); },
      [] { return std::make_shared<rp::CGRed4TurnTable>(); },
      [] { return std::make_shared<rp::CGConvertGold>(); },
      [] { return std::make_shared<rp::CGMoneyRecord>(); },
      [] { return std::make_shared<rp::CGDivideRecord>(); },
      [] { return std::make_shared<rp::CGLogout>(); },
      [] { return std::make_shared<rp::CGDoubleReward>(rp::DoubleRewardType::GamePass); },
      [] { return std::make_shared<rp::CGGamePass>(2, 1); },
      [] { return std::make_shared<rp::CGLotteryTrigger>(); },
      [] { return std::make_shared<rp::CGRedRain>(); },
      [] { return std::make_shared<rp::CGSignTrigger>(); },
      [] { return std::make_shared<rp::CGRed4Sign>(1); },
      [] { return std::make_shared<rp::CGRed2GetTaskReward>(1, 1); },
      [] { return std::make_shared<rp::CGRed2Task>(1); },
      [] { return std::make_shared<rp::CGRed3CountRed>(); },
      [] { return std::make_shared<rp::CGRed3Lottery>(100); },
      [] { return std::make_shared<rp::CGRed5ReceiveRed>(); },
      [] { return std::make_shared<rp::CGRed5RedTrigger>(2, true); },
      [] { return std::make_shared<rp::CGRed6AddCashNum>(); },
      [] { return std::make_shared<rp::CGRed6CaptchaCheck>("ticket", "rand"); },
      [] { return std::make_shared<rp::CGRed6GetDaka>(1); },
      [] { return std::make_shared<rp::CGRed6RequestRed>(rp::Red6DividentType::Level, 0.01, "src", 0); },
      [] { return std::make_shared<rp::CGWechatCash>(0); },
      [] { return std::make_shared<rp::CGADCount>(0.01, true, 1); },
      [] { return std::make_shared<rp::CGActivateReYun>(); },
  };
}

// Adds nothing of its own: server_ and Pump come from the base, and the class only gives the suite
// its name.
class CatalogueCoverage : public redpacket_test::RedPacketServerTest {};

TEST_F(CatalogueCoverage, EveryRequestReachesItsRouteAndFillsItsReplyForEveryLetter) {
  for (std::string letter : {"A", "B", "C", "D", "E", "F"}) {
    // Puts the letter into each failure message, since the messages below name only the request
    // type and path.
    SCOPED_TRACE(letter);
    // Server and client each hold a strategy letter. The server's is set before the registration,
    // so the reply already belongs to it, and UserStrategy gives the client the same one
    // afterwards.
    server_->SetStrategy(letter);
    // Register first so the requests carry a known player.
    auto reg = std::make_shared<rp::CGRegister>();
    // Stays 0 if no registration reply arrives, which the assertion after Pump catches.
    int64_t id = 0;
    reg->SendMessage(5000).OnReply<rp::GCRegister>([&](rp::GCRegister& r) {
      // A registration reply is expected to carry one of two account records: the id comes from
      // gcNewLoginData when that is there and otherwise from gcLoginData.
      auto account = r.gcNewLoginData();
      id = account ? account->id : r.gcLoginData()->id;
    });
    // The callback writes to the local id by reference, so the reply has to be pumped through
    // here, before id is read and while it is still in scope.
    Pump();
    ASSERT_NE(id, 0);
    // The id and the letter are static on CGBase, so setting them once serves all the requests of
    // this round.
    rp::CGBase::UserId(id);
    rp::CGBase::UserStrategy(letter);

    for (const Make& make : Catalogue()) {
      std::shared_ptr<rp::CGBase> request = make();
      std::string type = request->GetReceiveType();
      int replies = 0, failures = 0;
      // Taken before the send, so the difference after Pump counts this request alone.
      size_t before = server_->SeenCount();
      // Both handlers are attached before Pump, so neither a reply nor a failure can slip past the
      // counters.
      request->SendMessage(5000)
          .AddMessageEvent([&](rp::GCBase&) { ++replies; })
          .AddErrorAction([&] { ++failures; });
      Pump();
      // Exactly one more request must have arrived: none means it was not sent, two that it was
      // repeated. This has to be an assertion, because only then is the last entry of Seen() sure
      // to exist and to belong to this request.
      ASSERT_EQ(server_->SeenCount(), before + 1) << type;
      rpserver::SeenRequest seen = server_->Seen().back();
      // Status and kind are what the server saw, failures and replies what the client made of it,
      // so the failing line tells which end to look at.
      EXPECT_EQ(seen.status, 200) << type << " " << seen.path;
      EXPECT_FALSE(seen.kind.empty()) << type << " " << seen.path;
      EXPECT_EQ(failures, 0) << type;
      // One reply exactly: a reply handed out twice would give 2, and one that could not be turned
      // into a record would give 0.
      EXPECT_EQ(replies, 1) << type << " " << seen.path;
      // The request has to leave its sending state once it is answered.
      EXPECT_FALSE(request->isSendingMsg()) << type;
    }
  }
}

}  // namespace
