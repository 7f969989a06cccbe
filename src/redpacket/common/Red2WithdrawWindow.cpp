/*
 * Runs the withdrawal window: tier tiles, balance, countdown panels, the explanation of the chosen
 * tier and the withdraw button. OnLoadSuccess binds buttons and events; RefreshAll redraws the
 * parts, tiles before explanation and FitPanel last. A tapped tile goes through ChooseItem to
 * RefreshExplainPlane, where ComputeExplain turns tier, account and tables into texts. Its
 * cashTips, stored on the tile, is the verdict: empty lets the withdrawal go ahead. OnWithdrawBtn
 * recomputes it before sending. Lambdas that may run late test alive_, which OnClose sets to
 * false.
 */
#include "redpacket/common/Red2WithdrawWindow.h"

#include <algorithm>
#include <map>

#include "ads/AdManager.h"
#include "framework/ui/GameUIManager.h"
#include "framework/ui/WindowRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Color.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "redpacket/common/Red2ChanceLotteryParams.h"
#include "redpacket/common/Red2HeadIcon.h"
#include "redpacket/common/Red2ProgressFill.h"
#include "redpacket/common/Red2TextFormat.h"
#include "redpacket/common/Red2WithdrawItem.h"
#include "redpacket/common/Red2WithdrawWindowCtrl.h"
#include "redpacket/core/CGBase.h"
#include "redpacket/core/CGWechatCash.h"
#include "redpacket/core/CountData.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/Red2TipsWindowParameterBase.h"
#include "redpacket/core/RedPacketFEvent.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/RedPacketMoney.h"
#include "redpacket/core/RedPacketProgress.h"
#include "redpacket/core/RedPacketUtils.h"
#include "redpacket/core/RedPacketWindows.h"

namespace quvi::cashRedPacket {

REGISTER_WINDOW(Red2WithdrawWindow);

namespace {

void Track(const std::string& name) {
  if (auto* hub = GlobalRedPacketManager::Instance()) hub->DataTracking(name);
}

void Tips(const std::string& text) {
  RedPacketWindows::Current().Open("Red2TipsWindow", Red2TipsWindowParameterBase(text, ""));
}

std::string Red(const std::string& n) { return "<color=#FF0000>" + n + "</color>"; }
std::string Red(int n) { return Red(std::to_string(n)); }
std::string Str(int n) { return std::to_string(n); }

// The panel's header and margins around its column, and its height bounds.
constexpr float kPanelFrame = 170;
constexpr float kPanelMinHeight = 900;
constexpr float kPanelMaxHeight = 1860;

// These helpers skip unset references, so callers need no test of their own for a control that the
// layout lacks.
void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}
template <class C>
void SetActive(const engine::Ref<C>& component, bool on) {
  if (component) component->gameObject()->SetActive(on);
}
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

std::shared_ptr<GCNewLogin> AccountOrEmpty() {
  // With no current account the caller gets a fresh default one and can read it without a null
  // test. Anything written to it would be lost.
  if (auto account = GCNewLogin::Current()) return account;
  return std::make_shared<GCNewLogin>();
}

// The clock-in explanation for G required days.
void ClockExplain(Red2WithdrawWindow::Explain& e, int g, const GCNewLogin& account) {
  e.clock = true;
  const int cc = account.cumulateClock;
  e.clockTitle = "已打卡" + Red(cc) + "天,连续打卡" + Str(g) + "天可提现";
  e.clockProgress = RedPacketProgress::Fill(cc, g);
  e.clockProgressText = "打卡" + Red(cc) + "/" + Str(g);
  // With 5 passes needed per clock-in and 2 counted today, left is 3; at 0 or below the day counts
  // as clocked in.
  const int left = account.perClockNeedPass - account.GetTodayClockCount();
  e.clockDesc = left < 1 ? "今日已打卡成功"
                         : Red2TextFormat::Fill(RedPacketGlobalConfig::CashDaKaTips01,
                                                {Str(account.perClockNeedPass), Str(left)});
  // An unmet count sets cashTips, which blocks the withdrawal. With g 7 and cc 3 the tip is filled
  // with 7 and 4; from cc 7 up it stays unset and the state is done.
  if (cc < g) {
    e.cashTips = Red2TextFormat::Fill(RedPacketGlobalConfig::CashDaKaTips02, {Str(g), Str(g - cc)});
    e.clockState = "未完成";
    e.clockDone = false;
  } else {
    e.clockState = "已完成";
    e.clockDone = true;
  }
}

// Strategy D's condition slot: its part text, and the blocking text when unmet.
std::string DSlot(int type, int value, const GCNewLogin& account, std::string& cashTips) {
  auto part = [&](const std::string& head, int current, const std::string& tail, const std::string& again,
                  const std::string& unit) {
    // Type 2 with value 5 and 3 videos returns 观看视频3/5次, the numbers in red, and sets 再观看2次视频后可提现.
    // A met condition leaves cashTips alone, so it cannot erase the other slot's text.
    if (value - current > 0) cashTips = again + Str(value - current) + unit;
    return head + "<color=#FF0000>" + Str(current) + "/" + Str(value) + "</color>" + tail;
  };
  switch (type) {
    case 1: return part("累计获得红包", account.totalPassCount, "", "再获得", "个红包后可提现");
    case 2: return part("观看视频", account.cashAdCount, "次", "再观看", "次视频后可提现");
    case 3: return part("连续登录", account.cumulateLoginDays, "天", "再连续登录", "天后可提现");
    case 4: return part("累计登录", account.totalLoginDays, "天", "再登录", "天后可提现");
    // Another type gives an empty part and blocks nothing.
    default: return "";
  }
}

}  // namespace

// Works in three steps: the strategy's section with its blocking text, the description below the
// tiles, then balance and tier order, which may overwrite the first step. It touches no control;
// RefreshExplainPlane puts the result on screen.
Red2WithdrawWindow::Explain Red2WithdrawWindow::ComputeExplain(const std::string& letter,
                                                               const std::vector<NewCash1Template>& tiers, int index,
                                                               const std::string& amountText,
                                                               const std::string& timeDown, const GCNewLogin& account,
                                                               const GCInitModel& tables) {
  Explain e;
  // An index outside the tiers returns the Explain with its default values.
  if (index < 0 || size_t(index) >= tiers.size()) return e;
  const NewCash1Template& tier = tiers[size_t(index)];
  const std::string title = amountText + "提现说明:";
  const bool enough = RedPacketMoney::AtLeast(account.currentMoney, tier.cashAmount);
  auto newbie = [&](const std::string& desc) {
    e.newbie = true;
    e.newbieTitle = title;
    e.newbieDesc = desc;
  };
  // Used by B's types 1 and 3, where needClock is a number of passes rather than days.
  const std::string passTexts =
      Red2TextFormat::Fill(RedPacketGlobalConfig::CashNewbieTips01 + "\n", {Red(tier.needClock)}) +
      Red2TextFormat::Fill(RedPacketGlobalConfig::CashNewbieTips02, {Red(account.totalPassCount)});

  if (letter == "B") {
    if (tier.cashType == 3) {
      if (enough) {
        newbie(passTexts);
        // With needClock 10 and 7 passes, the tip is filled with 10 and then with the 3 still
        // needed.
        if (account.totalPassCount < tier.needClock)
          e.cashTips = Red2TextFormat::Fill(RedPacketGlobalConfig::CashNewbieTips01, {Str(tier.needClock)}) +
                       Red2TextFormat::Fill(RedPacketGlobalConfig::CashNewbieTips03,
                                            {Str(tier.needClock - account.totalPassCount)});
      }
    } else if (tier.cashType == 2) {
      ClockExplain(e, tier.needClock, account);
    } else if (tier.cashType == 1 && tier.needClock >= 1) {
      newbie("新手专享," + passTexts);
      // Without cashChance rows p is 0, and a pass count of 0 or more then sets no blocking text
      // here.
      const int p = tables.cashChance && !tables.cashChance->empty() ? tables.cashChance->front().needPassCount : 0;
      if (account.totalPassCount < p)
        e.cashTips = Red2TextFormat::Fill(RedPacketGlobalConfig::CashNewbieTips04 + "\n", {Str(tier.needClock)}) +
                     Red2TextFormat::Fill(RedPacketGlobalConfig::CashNewbieTips03, {Str(p - account.totalPassCount)});
    }
  } else if (letter == "C") {
    if (tier.conditionType0 == 4) {
      if (enough) {
        // For value 2 the account's clocked list decides between ready and tomorrow. Another
        // value, say 3, blocks with 3日登录后可提现.
        if (tier.conditionValue0 == 2) {
          if (account.checkClockCashIdList(tier.GetId())) {
            newbie("可立即提现");
          } else {
            newbie("明日登录,立即提现");
            e.cashTips = "明日登录,立即提现";
          }
        } else {
          newbie(Str(tier.conditionValue0) + "日登录后可提现");
          e.cashTips = e.newbieDesc;
        }
      }
    } else if (tier.conditionType0 == 2) {
      ClockExplain(e, tier.conditionValue0, account);
    }
  } else if (letter == "D") {
    e.area = true;
    e.newbie = true;
    e.newbieTitle = "提现需求";
    // Both slots write the same cashTips, so when both are unmet the second slot's text remains.
    // The description still shows both parts, joined by a comma.
    const std::string part0 = DSlot(tier.conditionType0, tier.conditionValue0, account, e.cashTips);
    const std::string part1 = DSlot(tier.conditionType1, tier.conditionValue1, account, e.cashTips);
    if (!part0.empty() && !part1.empty())
      e.newbieDesc = part0 + "," + part1;
    else
      e.newbieDesc = part0.empty() ? part1 : part0;
    // With no part from either slot there is nothing to explain, so the flags raised above are
    // taken back.
    if (part0.empty() && part1.empty()) e.area = e.newbie = false;
  }

  // The condition description below the tiles.
  if (letter == "F") {
    e.descArea = true;
    e.descText = RedPacketGlobalConfig::red6WithDrawTips;
    // A timeDown of 2天 gives 2天后方可再次提现. The caller passes an empty string unless the tile is
    // counting down.
    if (!timeDown.empty()) e.cashTips = timeDown + "后方可再次提现";
  } else if (tables.cashConditionDesc && !tables.cashConditionDesc->empty()) {
    const auto& descs = *tables.cashConditionDesc;
    // Tiers past the last description share it: index 5 with 3 entries uses entry 2. The test for
    // an empty list above keeps size() - 1 from wrapping round.
    const size_t at = std::min(size_t(index), descs.size() - 1);
    e.descArea = true;
    e.descText = Red2TextFormat::Fill(descs[at], {Str(account.totalPassCount)});
  }

  // Balance first, then the order of the tiers.
  auto block = [&] {
    // Replaces what the strategy step wrote and drops the clock section, so that the order rule is
    // the reason shown.
    e.cashTips = "请先提现前面的档位";
    newbie(e.cashTips);
    e.area = true;
    e.clock = false;
  };
  // Tested after the strategy step so that a short balance overrides the other reasons. The area
  // is hidden, yet cashTips still reaches the player as the withdraw button's tip.
  if (!RedPacketMoney::AtLeast(account.CurrentMoney(), tier.cashAmount)) {
    e.cashTips = "余额不足";
    e.area = false;
  } else if (letter == "C") {
    const int id = tier.GetId();
    if (id == 0) {
      e.area = true;
    } else if (account.checkCashIdList(id - 1)) {
      // Just the tier directly before counts: id 3 needs id 2 withdrawn. A cashTips from the
      // condition step is kept, so the tier can still be blocked by its own condition.
      e.area = true;
    } else {
      block();
    }
  } else if (letter == "D") {
    GCInitModel& mutableTables = const_cast<GCInitModel&>(tables);
    const NewCash1Template* previous = nullptr;
    // The previous tier is looked up from the row with the same id in the tables' own list,
    // because tier belongs to the tiers argument, which may be a different list.
    for (const NewCash1Template& row : mutableTables.GetCashPage())
      if (row.GetId() == tier.GetId()) previous = mutableTables.GetLastIdTemplate(&row);
    // A tier passes if it has no previous one, if it is in the clocked list itself, or if the
    // previous one has been withdrawn.
    const bool ok = previous == nullptr || account.checkClockCashIdList(tier.GetId()) ||
                    account.checkCashIdList(previous->GetId());
    if (!ok) block();
  } else {
    // For the remaining letters, B and F among them, the area appears when there is a blocking
    // reason to show.
    e.area = !e.cashTips.empty();
  }
  return e;
}

void Red2WithdrawWindow::OnLoadSuccess() {
  WindowBase::OnLoadSuccess();
  ctrl = Ctrl<Red2WithdrawWindowCtrl>();
  ads::AdManager& ads = ads::AdManager::Instance();
  if (ads.IsShowBanner()) {
    ads.hideBanner();
    // Remembered so that OnClose brings back a banner this window hid, and not one that was
    // already off. A hidden native ad is not remembered.
    isHideBanner = true;
  }
  if (ads.IsShowingNative()) ads.hideNative();
  if (!ctrl) return;
  const bool ticket = CGBase::UserStrategy() == "F";
  const bool gold = RedPacketGlobalConfig::HaveGold();
  // One of the three balance groups is shown: tickets under F, otherwise gold with money or money
  // alone, depending on HaveGold.
  SetActive(ctrl->moneyGroup, !ticket && !gold);
  SetActive(ctrl->moneyGoldGroup, !ticket && gold);
  SetActive(ctrl->ticketGroup, ticket);
  SetText(ctrl->convertHintText, Str(RedPacketGlobalConfig::moneyToGoldRate) + "金币=1元");

  // Listeners hold a weak_ptr to the flag, so they neither keep it alive nor touch a window that
  // is gone: lock() fails after destruction, and the flag reads false after OnClose.
  std::weak_ptr<bool> alive = alive_;
  auto guarded = [this, alive](void (Red2WithdrawWindow::*step)()) {
    return [this, alive, step] {
      if (auto flag = alive.lock(); flag && *flag) (this->*step)();
    };
  };
  if (ctrl->convertBtn)
    ctrl->convertBtn->onClick.AddListener([] { RedPacketWindows::Current().Open("Red2ConvertGoldWindow", std::any()); });
  const bool showInfo = RedPacketGlobalConfig::redPacketConfig().isShowPlayerInfo;
  SetActive(ctrl->playerInfoBtn, showInfo);
  if (ctrl->playerInfoBtn)
    ctrl->playerInfoBtn->onClick.AddListener([] { RedPacketWindows::Current().Open("Red3PlayerInfoWindow", std::any()); });
  if (ctrl->backBtn)
    ctrl->backBtn->onClick.AddListener([] {
      Track("WithdrawWindowCloseBtnClick");
      framework::GameUIManager::GetInstance()->CloseUI<Red2WithdrawWindow>();
    });
  if (ctrl->bindWXBtn)
    ctrl->bindWXBtn->onClick.AddListener([] { RedPacketWindows::Current().Open("Red2BindWXWindow", std::any()); });
  if (ctrl->recordBtn)
    ctrl->recordBtn->onClick.AddListener([] {
      Track("cashRecordClick");
      RedPacketWindows::Current().Open("Red2CashRecordWindow", std::any());
    });
  if (ctrl->cashLotteryBtn)
    ctrl->cashLotteryBtn->onClick.AddListener([] {
      Track("cashLotteryBtnClick");
      // The state is cleared before the lottery window opens, so that window already finds it at
      // 0.
      if (auto* hub = GlobalRedPacketManager::Instance()) hub->haveExchangeCashState = 0;
      RedPacketWindows::Current().Open("Red2ChanceLotteryWindow", Red2ChanceLotteryParams(1));
    });
  if (ctrl->cashChanceBtn)
    ctrl->cashChanceBtn->onClick.AddListener([] {
      Track("cashChanceBtnClick");
      Tips("抱歉，您的余额不足，多多做任务积攒现金吧~");
    });
  if (ctrl->withdrawBtn) ctrl->withdrawBtn->onClick.AddListener(guarded(&Red2WithdrawWindow::OnWithdrawBtn));

  // The subscriptions call members directly, without the alive_ test. They are handed to ctrl,
  // whose RemoveAllListener OnClose calls.
  ctrl->AutoRelease(GlobalRedPacketManager::playerHeadIconChange().Subscribe({this, &Red2WithdrawWindow::RefreshAll}));
  ctrl->AutoRelease(RedPacketFEvent::CashNumChange().Subscribe({this, &Red2WithdrawWindow::RefreshAll}));
  ctrl->AutoRelease(GCNewLogin::currMoneyChange().Subscribe({this, &Red2WithdrawWindow::RefreshMoney}));
  ctrl->AutoRelease(GCNewLogin::currGoldChange().Subscribe({this, &Red2WithdrawWindow::RefreshGold}));
  ctrl->AutoRelease(RedPacketFEvent::CurrTicketChange().Subscribe({this, &Red2WithdrawWindow::RefreshTicket}));
  ctrl->AutoRelease(GlobalRedPacketManager::countEvent().Subscribe({this, &Red2WithdrawWindow::RefreshCountPlane}));

  // The tiles in layout order.
  if (ctrl->itemContainer)
    for (int i = 0; i < ctrl->itemContainer->childCount(); ++i)
      if (auto* item = ctrl->itemContainer->GetChild(i)->gameObject()->GetComponent<Red2WithdrawItem>())
        items.emplace_back(item);
}

void Red2WithdrawWindow::OnClose() {
  *alive_ = false;
  // The flag is already false here, so a late tile tap, head icon or withdrawal reply no longer
  // acts on the window.
  if (ctrl) ctrl->RemoveAllListener();
  if (isHideBanner) ads::AdManager::Instance().showBannerAd();
  // Reset so that a second OnClose would not show the banner again.
  isHideBanner = false;
  WindowBase::OnClose();
}

void Red2WithdrawWindow::RefreshData() {
  RefreshAll();
  if (auto* hub = GlobalRedPacketManager::Instance()) {
    // Must follow RefreshAll, whose RefreshSubPlanes hides both countdown groups; a countdown
    // still running puts its group back at once instead of waiting for the next count event.
    if (hub->cashChanceData && hub->cashChanceData->running()) RefreshCountPlane(hub->cashChanceData.get());
    if (hub->cashLotteryData && hub->cashLotteryData->running()) RefreshCountPlane(hub->cashLotteryData.get());
  }
}

void Red2WithdrawWindow::RefreshAll() {
  RefreshMoney();
  RefreshGold();
  RefreshTicket();
  RefreshWeChat();
  // Tiles come before the explanation, because the first automatic choice reads the id and tier
  // that Init stores on them. FitPanel goes last, as it measures the sections the earlier steps
  // have shown or hidden.
  RefreshItems();
  RefreshSubPlanes();
  RefreshExplainPlane();
  FitPanel();
}

void Red2WithdrawWindow::FitPanel() {
  // The panel grows and shrinks with the sections now shown (countdown
  // panels and explanations come and go), within the screen.
  engine::GameObject* root = panelRoot();
  engine::RectTransform* panel = root ? root->transform()->Find("Panel") : nullptr;
  engine::RectTransform* column = panel ? panel->Find("Content/Column") : nullptr;
  if (!panel || !column) return;
  auto* group = column->gameObject()->GetComponent<engine::VerticalLayoutGroup>();
  // Without a layout group on the column the gaps count as 0.
  const float spacing = group ? group->spacing : 0;
  float height = 0;
  int shown = 0;
  for (int i = 0; i < column->childCount(); ++i) {
    engine::RectTransform* child = column->GetChild(i);
    if (!child->gameObject()->activeSelf()) continue;
    height += child->sizeDelta().y;
    ++shown;
  }
  // Gaps lie between shown children: three of them at 300, 400 and 200 with spacing 20 give 900 +
  // 40 = 940.
  if (shown > 1) height += spacing * float(shown - 1);
  // The 940 of that example becomes 1110 with the frame. A column of 500 would give 670 and is
  // raised to 900, while one of 2000 is cut to 1860.
  const float framed = std::clamp(height + kPanelFrame, kPanelMinHeight, kPanelMaxHeight);
  panel->SetSizeDelta({panel->sizeDelta().x, framed});
}

void Red2WithdrawWindow::RefreshMoney() {
  if (!ctrl) return;
  const std::string text = "<size=66>￥</size>" + AccountOrEmpty()->GetCurrentMoney();
  // Both groups' texts are written, so it does not matter here which of them is visible.
  SetText(ctrl->moneyText, text);
  SetText(ctrl->moneyGoldMoneyText, text);
}

void Red2WithdrawWindow::RefreshGold() {
  if (ctrl) SetText(ctrl->goldText, AccountOrEmpty()->GetCurrentGold());
}

void Red2WithdrawWindow::RefreshTicket() {
  if (!ctrl) return;
  auto account = AccountOrEmpty();
  SetText(ctrl->ticketText, account->GetShowCurrentTicket());
  SetText(ctrl->ticketMoneyText,
          "约" + Red2TextFormat::Money3(RedPacketUtils::ChangeTicketToMoney(account->currentTicket)) + "元");
}

void Red2WithdrawWindow::RefreshWeChat() {
  if (!ctrl) return;
  auto account = AccountOrEmpty();
  // Hidden until the icon callback below turns it on, so an unbound account or one without a hub
  // shows no picture.
  SetActive(ctrl->wxHeadImage, false);
  const bool bound = account->isBindWX();
  SetActive(ctrl->bindWXBtn, !bound);
  SetText(ctrl->wxNameText, !bound ? std::string("未绑定微信")
                                    : account->nickName.empty() ? std::string("微信已绑定") : account->nickName);
  if (!bound) return;
  auto* hub = GlobalRedPacketManager::Instance();
  if (!hub) return;
  std::weak_ptr<bool> alive = alive_;
  // The callback may come after the window has closed, so it tests the flag before it touches
  // ctrl.
  hub->RefreshHeadIcon([this, alive](const engine::HttpImage* icon) {
    auto flag = alive.lock();
    if (!flag || !*flag || !ctrl || !ctrl->wxHeadImage) return;
    ctrl->wxHeadImage->gameObject()->SetActive(true);
    Red2HeadIcon::Apply(ctrl->wxHeadImage.get(), icon);
  });
}

void Red2WithdrawWindow::RefreshItems() {
  if (!ctrl) return;
  std::vector<NewCash1Template>& tiers = GCInitModel::gcInitModel().GetCashPage();
  if (tiers.empty() && items.empty()) return;
  size_t next = 0;
  std::weak_ptr<bool> alive = alive_;
  // j walks the tiers and next walks the tiles; a tier not shown in the window uses up no tile.
  // With tier 1 of 0, 1 and 2 hidden, the first two tiles get indexes 0 and 2. Tiers beyond the
  // last tile are not drawn.
  for (size_t j = 0; j < tiers.size() && next < items.size(); ++j) {
    if (!tiers[j].isShowInWithdrawWindow()) continue;
    Red2WithdrawItem* item = items[next++].get();
    if (!item) continue;
    item->gameObject()->SetActive(true);
    item->Init(int(j), 0, [this, alive](Red2WithdrawItem* chosen) {
      if (auto flag = alive.lock(); flag && *flag) ChooseItem(chosen);
    });
    // The chosen tile stays chosen across refreshes; its guide hand has
    // moved to the withdraw button.
    const bool chosen = lastChose && lastChose.get() == item;
    item->SetChoseState(chosen);
    if (chosen && item->guideHand) item->guideHand->SetActive(false);
  }
  // Tiles left over from a longer list are hidden.
  for (; next < items.size(); ++next)
    if (items[next]) items[next]->gameObject()->SetActive(false);
}

void Red2WithdrawWindow::RefreshSubPlanes() {
  if (!ctrl) return;
  SetActive(ctrl->cashLotteryGroup, false);
  SetActive(ctrl->cashChanceGroup, false);
  auto account = GCNewLogin::Current();
  // The lottery group returns just for an account with draw time left. The chance group stays
  // hidden until RefreshCountPlane shows it.
  if (!account || account->surplusCashDrawTime <= 0) return;
  if (auto* hub = GlobalRedPacketManager::Instance()) hub->InitCashLotteryData();
  SetActive(ctrl->cashLotteryGroup, true);
  SetActive(ctrl->cashLotteryGuide, account->totalCashDrawCount != 1);
}

void Red2WithdrawWindow::RefreshCountPlane(CountData* data) {
  if (!ctrl || !data) return;
  auto account = AccountOrEmpty();
  // exchangeCashTime is multiplied by 60 to match remainSeconds: 10 becomes 600, and with 150
  // seconds left the bar is filled from 450 of 600.
  const double total = double(account->exchangeCashTime) * 60.0;
  const float progress = RedPacketProgress::Fill(total - data->remainSeconds, total);
  if (data->countType == CountType::CashLottery) {
    SetText(ctrl->cashLotteryBtnText, "抽取金额");
    SetText(ctrl->cashLotteryDesc, "本次提现机会即将消失,剩余:" + data->countStr);
    if (ctrl->cashLotteryProgress) Red2ProgressFill::Set(ctrl->cashLotteryProgress.get(), progress);
    if (data->remainSeconds <= 0) {
      SetActive(ctrl->cashLotteryGroup, false);
      engine::Debug::Log("提现机会消失");
    } else {
      SetActive(ctrl->cashLotteryGroup, true);
      // The guide is hidden at a draw count of exactly 1 and shown at other counts, as in
      // RefreshSubPlanes.
      SetActive(ctrl->cashLotteryGuide, account->totalCashDrawCount != 1);
    }
  } else if (data->countType == CountType::CashChance) {
    // Without chance data on the account there is no amount to show, so the group keeps its state
    // and the panel its size.
    if (!account->cashChanceData) return;
    SetText(ctrl->cashChanceBtnText, "提现");
    SetText(ctrl->cashChanceDesc,
            "可提现" + Red2TextFormat::Money2(account->cashChanceData->count) + "元，" + data->countStr + "后消失");
    if (ctrl->cashChanceProgress) Red2ProgressFill::Set(ctrl->cashChanceProgress.get(), progress);
    const bool shown = data->remainSeconds > 0;
    SetActive(ctrl->cashChanceGroup, shown);
    if (!shown) engine::Debug::Log("提现金额归零");
  }
  // A countdown that starts or ends changes the number of shown sections, so the panel is measured
  // again.
  FitPanel();
}

void Red2WithdrawWindow::ChooseItem(Red2WithdrawItem* item) {
  // The old tile loses its look before lastChose moves on; tapping the same tile again skips this.
  // A null item clears the choice.
  if (lastChose && lastChose.get() != item) lastChose->SetChoseState(false);
  lastChose = engine::Ref<Red2WithdrawItem>(item);
  if (item) item->SetChoseState(true);
  // The tile hid its own hand in ExecuteClickAction, and this one takes over on the withdraw
  // button.
  if (ctrl) SetActive(ctrl->withdrawHand, item && item->isShowGuide);
  RefreshExplainPlane();
  FitPanel();
}

void Red2WithdrawWindow::RefreshExplainPlane() {
  if (!ctrl) return;
  if (isFirstOpen) {
    // Cleared before the automatic tap below, which comes back into this method through
    // ChooseItem; with the flag still set that would recurse without end.
    isFirstOpen = false;
    auto* hub = GlobalRedPacketManager::Instance();
    auto account = AccountOrEmpty();
    std::weak_ptr<bool> alive = alive_;
    Red2WithdrawItem* pick = nullptr;
    // First preference is the tile of the first tier that can be withdrawn. The hub's list and the
    // tile's id both hold tier indexes, so they compare directly.
    if (hub && !hub->canCashList.empty())
      for (auto& item : items)
        if (item && item->gameObject()->activeSelf() && item->id == hub->canCashList.front()) {
          pick = item.get();
          break;
        }
    // Otherwise the first visible tile whose tier is not in the withdrawn list is taken.
    if (!pick)
      for (auto& item : items)
        if (item && item->gameObject()->activeSelf() && !account->checkCashIdList(item->newCash1Template.GetId())) {
          pick = item.get();
          break;
        }
    // Chosen as if tapped: its guide hand moves to the withdraw button.
    if (pick) {
      pick->ExecuteClickAction();
      // A tile without a click action leaves lastChose empty, and the code goes on to hide the
      // explanation.
      if (lastChose) return;  // the choice refreshed the explanation
    }
  }
  SetActive(ctrl->explainPlane, false);
  SetActive(ctrl->explainDescPlane, false);
  Red2WithdrawItem* item = lastChose.get();
  if (!item) {
    SetActive(ctrl->withdrawHand, false);
    return;
  }
  // The old verdict is dropped before the new one is computed, so no outdated reason stays on the
  // tile.
  item->cashTips.clear();
  SetActive(ctrl->clockExplain, false);
  SetActive(ctrl->newbieExplain, false);
  // timeDownStr keeps its last value after the countdown ends, so it is passed on only while the
  // flag is set.
  const std::string timeDown = item->isShowTimeDown ? item->timeDownStr : std::string();
  const Explain e = ComputeExplain(CGBase::UserStrategy(), GCInitModel::gcInitModel().GetCashPage(), item->id,
                                   item->AmountDesc(), timeDown, *AccountOrEmpty(), GCInitModel::gcInitModel());
  // OnWithdrawBtn reads the verdict from the tile, not from the Explain, which ends with this
  // method.
  item->cashTips = e.cashTips;
  SetActive(ctrl->explainPlane, e.area);
  SetActive(ctrl->newbieExplain, e.newbie);
  SetText(ctrl->newbieTitle, e.newbieTitle);
  SetText(ctrl->newbieDesc, e.newbieDesc);
  SetActive(ctrl->clockExplain, e.clock);
  // The clock controls are written only when their section is shown; otherwise they keep old texts
  // while hidden.
  if (e.clock) {
    SetText(ctrl->clockTitle, e.clockTitle);
    SetText(ctrl->clockDesc, e.clockDesc);
    SetText(ctrl->clockProgressText, e.clockProgressText);
    SetText(ctrl->clockStateText, e.clockState);
    if (ctrl->clockProgress) Red2ProgressFill::Set(ctrl->clockProgress.get(), e.clockProgress);
    if (ctrl->clockStateBg)
      ctrl->clockStateBg->SetColor(engine::Color::FromHex(e.clockDone ? 0x2DB84D : 0xBDB6AE));
  }
  SetActive(ctrl->explainDescPlane, e.descArea);
  SetText(ctrl->explainDescText, e.descText);
}

void Red2WithdrawWindow::OnWithdrawBtn() {
  auto account = GCNewLogin::Current();
  Red2WithdrawItem* item = lastChose.get();
  // The tap is tracked with its state before any check, so refused taps are counted too; a
  // ChoseCash of -1 stands for no chosen tile.
  const std::map<std::string, std::string> params = {
      {"PlayerMoney", Red2TextFormat::Money2(CGBase::GetPlayerMoney())},
      {"PlayerStrategy", CGBase::UserStrategy()},
      {"ChoseCash", std::to_string(item ? item->id : -1)}};
  if (auto* hub = GlobalRedPacketManager::Instance()) hub->DataTracking("CashWindowGetCashBtnClick", &params);
  // A missing account is treated like an unbound one: both lead to the binding window, and nothing
  // is sent.
  if (!account || !account->isBindWX()) {
    RedPacketWindows::Current().Open("Red2BindWXWindow", std::any());
    return;
  }
  if (!item) {
    Tips("请先选择提现金额");
    return;
  }
  // The conditions are checked again now: the balance or the lists may have
  // changed since the tile was chosen.
  RefreshExplainPlane();
  // A reason left after the recheck is shown as a tip, and the request is not sent.
  if (!item->cashTips.empty()) {
    Tips(item->cashTips);
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  // The request carries the tier's own id, whereas item->id is its index among the tiers.
  CGWechatCash::SendStaticMsg(item->newCash1Template.GetId(), [this, alive] {
    if (auto flag = alive.lock(); !flag || !*flag) return;
    // The choice is dropped before RefreshData, so RefreshItems draws no tile as chosen and the
    // explanation hides. isFirstOpen is already false by then, so no new tile is picked and the
    // player has to choose again.
    if (lastChose) lastChose->SetChoseState(false);
    lastChose.Reset();
    if (auto* hub = GlobalRedPacketManager::Instance()) hub->RequestEveryDayTaskInfo();
    RefreshData();
  });
}

}  // namespace quvi::cashRedPacket
