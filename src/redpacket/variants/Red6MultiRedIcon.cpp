/*
 * Shows an icon for as long as the account's multipleIconSurplusTime lasts, with a countdown
 * beside it. A refresh or the Red6RedHelpShowIcon event starts the countdown, Update waits out
 * each second, and Step draws the time or hides the icon at zero. A tap opens Red6ADHelpWindow.
 */
#include "redpacket/variants/Red6MultiRedIcon.h"

#include <any>
#include <cstdio>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/RedPacketFEvent.h"
#include "redpacket/core/RedPacketWindows.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red6MultiRedIcon);

void Red6MultiRedIcon::DescribeFields(engine::FieldTable<Red6MultiRedIcon>& f) {
  f.Field("mainBtn", static_cast<engine::Ref<engine::Button> Red6MultiRedIcon::*>(&RedPacketModel::mainBtn)).Field("timeText", &Red6MultiRedIcon::timeText);
}

std::string Red6MultiRedIcon::TimeText(int seconds) {
  char text[16];
  // Hours are dropped, as the minutes wrap at 60: 125 gives "02:05", and so does 3725.
  std::snprintf(text, sizeof text, "%02d:%02d", (seconds / 60) % 60, seconds % 60);
  return text;
}

void Red6MultiRedIcon::OnCreatedAction() {
  RedPacketModel::OnCreatedAction();
  subscription_ = RedPacketFEvent::Red6RedHelpShowIcon().Subscribe({this, &Red6MultiRedIcon::StartCountdown});
}

void Red6MultiRedIcon::DestroyAction() {
  RedPacketModel::DestroyAction();
  if (subscription_) subscription_->Release();
  subscription_.reset();
}

void Red6MultiRedIcon::RefreshMainBtnState() {
  RedPacketModel::RefreshMainBtnState();
  // Runs after the base refresh, so the time left has the last word on whether the button shows.
  StartCountdown();
}

void Red6MultiRedIcon::StartCountdown() {
  if (mainBtn) mainBtn->gameObject()->SetActive(true);
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  // A restart takes the account's value again; counting down changes this copy and not the
  // account.
  remainSecond = account ? account->multipleIconSurplusTime : 0;
  if (timeText) timeText->gameObject()->SetActive(false);
  counting_ = true;
  // Called directly so that the first time shows without a second's wait, and an icon with no time
  // left is hidden at once.
  Step();
}

void Red6MultiRedIcon::Step() {
  if (remainSecond <= 0) {
    counting_ = false;
    if (timeText) timeText->gameObject()->SetActive(false);
    if (mainBtn) mainBtn->gameObject()->SetActive(false);
    return;
  }
  if (timeText) {
    timeText->gameObject()->SetActive(true);
    timeText->SetText(TimeText(remainSecond));
  }
  // Lowered after drawing: starting from 2, the text reads "00:02", then "00:01" a second later,
  // and after one more second the icon is hidden.
  --remainSecond;
  wait_ = 1;
}

void Red6MultiRedIcon::Update() {
  if (!counting_) return;
  wait_ -= engine::Time::deltaTime();
  // At most one step is taken per frame, and Step sets the wait back to a full second.
  if (wait_ <= 0) Step();
}

void Red6MultiRedIcon::MainBtnClickAction() {
  RedPacketModel::MainBtnClickAction();
  RedPacketWindows::Current().Open("Red6ADHelpWindow", std::any());
}

}  // namespace quvi::cashRedPacket
