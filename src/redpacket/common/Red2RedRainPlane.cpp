/*
 * Runs the red rain from the countdown to the reward. Count ticks set the button's text and shake;
 * a press starts the rain and sends the request at the same time, so the falling packets and the
 * reply can finish in either order. Whichever comes last opens the reward: OpenReward when reply_
 * is already there, ReceiveReply when rewardWanted_ is set. Update creates and moves the packets,
 * and rainId_ ties a reply to the rain that asked for it.
 */
#include "redpacket/common/Red2RedRainPlane.h"

#include "platform/assets/Instantiate.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/crypto/Random.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Canvas.h"
#include "redpacket/core/CountData.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/GlobalRedPacketManager.h"
#include "redpacket/core/RedPacketGlobalConfig.h"
#include "redpacket/core/RedPacketWindows.h"
#include "redpacket/core/RedRainCountWindow.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(Red2RedRainPlane);

namespace {
constexpr int kTimeoutMs = 5000;

void Track(const std::string& name) {
  if (auto* hub = GlobalRedPacketManager::Instance()) hub->DataTracking(name);
}

void ShowRainReward(const GCRedRain& reply) {
  GlobalRedPacketManager::ShowGetRedPacketReward(reply.rainMoney, reply.bonusType, DoubleRewardType::RedRain,
                                                 reply.nextMultipleRed, nullptr, false);
}
}  // namespace

void Red2RedRainPlane::DescribeFields(engine::FieldTable<Red2RedRainPlane>& f) {
  f.Field("mainButton", &Red2RedRainPlane::mainButton)
      .Field("redPacketClone", &Red2RedRainPlane::redPacketClone)
      .Field("redRainParent", &Red2RedRainPlane::redRainParent)
      .Field("buttonTips", &Red2RedRainPlane::buttonTips)
      .Field("allParent", &Red2RedRainPlane::allParent)
      .Field("rotateAngle", &Red2RedRainPlane::rotateAngle)
      .Field("rotateDuration", &Red2RedRainPlane::rotateDuration);
}

bool Red2RedRainPlane::ShouldShow() {
  std::shared_ptr<GCNewLogin> account = GCNewLogin::Current();
  return RedPacketGlobalConfig::isOpenRedRain() && account && account->totalPassCount != 0 &&
         CGBase::GetPlayerTotalMoney() < RedPacketGlobalConfig::maxPlayerMoney;
}

void Red2RedRainPlane::Awake() {
  if (!random) random = &engine::Random::Default();
  if (mainButton) mainButton->onClick.AddListener([this] { OnPress(); });
  // The clone is just the pattern; SpawnPair activates each copy it makes.
  if (redPacketClone) redPacketClone->SetActive(false);
  // The rain falls over the whole screen: its container moves from the small
  // plane to the window's canvas, filling it with the origin at bottom centre.
  if (redRainParent) {
    if (auto* canvas = gameObject()->GetComponentInParent<engine::Canvas>()) {
      engine::RectTransform* rain = redRainParent.get();
      rain->SetParent(canvas->gameObject()->transform());
      rain->SetAnchors({0, 0}, {1, 1});
      rain->SetPivot({0.5f, 0});
      rain->SetSizeDelta({0, 0});
      rain->SetAnchoredPosition({0, 0});
      rain->SetAsLastSibling();
    }
  }
  CheckShowState();
  AutoRelease(GCNewLogin::totalPassCountChange().Subscribe({this, &Red2RedRainPlane::CheckShowState}));
  AutoRelease(GCNewLogin::currMoneyChange().Subscribe({this, &Red2RedRainPlane::CheckShowState}));
  AutoRelease(GlobalRedPacketManager::countEvent().Subscribe({this, &Red2RedRainPlane::OnCountTick}));
  if (mainButton) {
    // Endless shake: three swings of shrinking size, then a pause.
    engine::RectTransform* t = mainButton->gameObject()->transform();
    shake_ = engine::DOTween::Sequence();
    for (float f : {1.0f, 0.8f, 0.6f}) {
      // Two Yoyo loops go out and back. With the default 15 and 0.1 s the swings reach 15, 12 and
      // 9 to both sides and take 0.4, 0.32 and 0.24 s, so one round lasts 1.31 s with the pause.
      shake_->Append(engine::DORotate(t, rotateAngle * f, rotateDuration * f)->SetLoops(2, engine::LoopType::Yoyo));
      shake_->Append(engine::DORotate(t, -rotateAngle * f, rotateDuration * f)->SetLoops(2, engine::LoopType::Yoyo));
    }
    shake_->AppendInterval(0.35f);
    shake_->SetLoops(-1);
    // The liveness test holds a Ref, so once the button is destroyed it reads false instead of
    // touching a dead transform.
    shake_->SetTarget({t, [ref = engine::Ref<engine::RectTransform>(t)] { return bool(ref); }});
    // The sequence waits here until a count tick reports the countdown as over.
    shake_->Pause();
  }
}

void Red2RedRainPlane::Start() {
  GlobalRedPacketManager* hub = GlobalRedPacketManager::Instance();
  if (!hub) return;
  hub->InitRedRainData();
  // Shows the current state at once instead of waiting for the next tick; a null count is ignored
  // there.
  OnCountTick(hub->redRainCountData.get());
}

void Red2RedRainPlane::CheckShowState() {
  if (allParent) allParent->SetActive(ShouldShow());
}

void Red2RedRainPlane::SetShake(bool on) {
  if (!shake_) return;
  if (on) {
    shake_->Play();
    return;
  }
  shake_->Pause();
  // A pause can catch the button in mid-swing, so its rotation is put back to zero.
  if (mainButton) mainButton->gameObject()->transform()->SetLocalRotation(0);
}

void Red2RedRainPlane::OnCountTick(CountData* countData) {
  if (!countData || countData->countType != CountType::RedRain) return;
  if (countData->isCountOver) {
    if (buttonTips) buttonTips->SetText("点击领取");
    SetShake(true);
  } else {
    if (buttonTips) buttonTips->SetText(countData->countStr);
    SetShake(false);
  }
}

void Red2RedRainPlane::OnPress() {
  // The button stays locked for the whole rain, so a second press cannot start another one over
  // it. EndRain unlocks it; the branch for a rain that is not ready does so itself.
  if (mainButton) mainButton->SetInteractable(false);
  Track("OpenRedRainClick");
  if (!RedRainCountWindow::RainReady()) {
    RedPacketWindows::Current().Open("RedRainCountWindow", std::any());
    if (mainButton) mainButton->SetInteractable(true);
    return;
  }
  StartRain();
  // The number is copied now, because rainId_ may belong to a later rain when the reply arrives.
  const int rain = rainId_;
  engine::Ref<Red2RedRainPlane> self(this);
  auto request = std::make_shared<CGRedRain>();
  request->OnReply<GCRedRain>([self, rain](GCRedRain& reply) {
    // The balance and the next countdown are stored whatever became of the plane.
    if (auto account = GCNewLogin::Current()) {
      account->SetCurrentMoney(reply.currentMoney, true);
      account->rainWaitTime = reply.rainWaitTime;
    }
    if (auto* hub = GlobalRedPacketManager::Instance()) hub->InitRedRainData();
    if (Red2RedRainPlane* plane = self.get())
      plane->ReceiveReply(rain, reply);
    else
      ShowRainReward(reply);  // the rain is gone; its reward is still told
  });
  request->AddErrorAction([self, rain] {
    // A failure needs no handling once the plane is gone, as there is no reward to tell.
    if (Red2RedRainPlane* plane = self.get()) plane->ReceiveFailure(rain);
  });
  request->SendMessage(kTimeoutMs);
}

void Red2RedRainPlane::StartRain() {
  ClearPackets();
  if (redRainParent) redRainParent->SetAnchoredPosition({0, 0});
  // From here on a reply or failure of an earlier rain no longer matches.
  ++rainId_;
  reply_.reset();
  rainActive_ = true;
  rewardWanted_ = false;
  requestFailed_ = false;
  isStartCreateRedRain = true;
  isOpenRewardWindow = false;
  createIntervalCount = 0;
  createTimeCount = 0;
  // With both the counter and the interval at 0 the first Update creates nothing; the first pair
  // falls on the next frame, once some time has been added.
  createInterval = 0;
}

void Red2RedRainPlane::SpawnPair() {
  if (!redPacketClone || !redRainParent) return;
  const engine::Vector2 area = redRainParent->size();
  const float w = area.x, h = area.y;
  for (int i = 0; i < 2; ++i) {
    engine::Ref<engine::GameObject> obj = engine::Instantiate(redPacketClone.get(), redRainParent.get());
    if (!obj) return;
    obj->SetActive(true);
    engine::RectTransform* t = obj->transform();
    const float s = random->Range(minSize, maxSize);
    t->SetLocalScale(s);
    // One packet goes to each half: at a width of 1080 the first lands between -440 and 0, the
    // second between 0 and 440.
    const float x = i == 0 ? random->Range(-w / 2 + edgeMargin, 0.f) : random->Range(0.f, w / 2 - edgeMargin);
    const int k = random->Range(-100, 100);
    // Scatters the start heights around h, by at most 70 either way at the largest scale of 0.7,
    // so a pair does not fall as one row.
    t->SetAnchoredPosition({x, s * float(k) + h});
    if (auto* button = obj->GetComponentInChildren<engine::Button>())
      button->onClick.AddListener([this] { OpenReward(); });
    // Speeds run from about 533 to 1600 units per second, so later packets can overtake earlier
    // ones.
    redRainList.push_back({obj, random->Range(rainBaseSpeed / 1.5f, rainBaseSpeed * 2)});
  }
}

void Red2RedRainPlane::Update() {
  if (!rainActive_ || isOpenRewardWindow) return;
  const float dt = engine::Time::deltaTime();
  if (isStartCreateRedRain) {
    // Read before this frame's time is added: the frame that finds the 3 s exceeded can still
    // create a pair, and creation stops after it.
    const bool lastFrame = createTimeCount > createTime;
    if (createIntervalCount > createInterval) {
      SpawnPair();
      createIntervalCount = 0;
      createInterval = random->Range(minCreateInterval, maxCreateInterval);
    }
    createIntervalCount += dt;
    createTimeCount += dt;
    if (lastFrame) isStartCreateRedRain = false;
  }
  for (RedRainItem& item : redRainList) {
    if (!item.obj) continue;
    engine::RectTransform* t = item.obj->transform();
    engine::Vector2 p = t->anchoredPosition();
    p.y -= item.speed * dt;
    t->SetAnchoredPosition(p);
  }
  if (isStartCreateRedRain) return;
  // Once creation has ended, the last packet's way down to mid-screen ends the rain.
  const float half = redRainParent ? redRainParent->size().y / 2 : 0;
  // Tests the packet created last, not the lowest one: at a height of 1920 the rain ends when that
  // packet drops below 960. An empty list or a destroyed last packet ends it at once, so the rain
  // cannot hang.
  if (redRainList.empty() || !redRainList.back().obj ||
      redRainList.back().obj->transform()->anchoredPosition().y < half)
    OpenReward();
}

void Red2RedRainPlane::OpenReward() {
  // A tapped packet, the end of the rain and OnDisable all lead here; the flag lets just the first
  // of them through for each rain.
  if (!rainActive_ || isOpenRewardWindow) return;
  isOpenRewardWindow = true;
  isStartCreateRedRain = false;
  ClearPackets();
  if (reply_) {
    ShowReward();
  } else if (requestFailed_) {
    // The request has already failed, so the rain ends without a reward and the button is
    // unlocked.
    EndRain();
  } else {
    // This rain's reply has not come yet: its reward opens when it does.
    rewardWanted_ = true;
  }
}

void Red2RedRainPlane::ShowReward() {
  rewardWanted_ = false;
  // The rain is closed and the button unlocked before the reward is shown, so neither depends on
  // that window.
  EndRain();
  if (reply_) ShowRainReward(*reply_);
}

void Red2RedRainPlane::EndRain() {
  rainActive_ = false;
  if (mainButton) mainButton->SetInteractable(true);
}

void Red2RedRainPlane::ReceiveReply(int rain, const GCRedRain& reply) {
  if (rain != rainId_ || !rainActive_) {
    // A reply of no rain on screen: told on its own, never as another rain's.
    ShowRainReward(reply);
    return;
  }
  reply_ = reply;
  // If packets are still falling the reply is just stored, and OpenReward picks it up later.
  if (rewardWanted_) ShowReward();
}

void Red2RedRainPlane::ReceiveFailure(int rain) {
  if (rain != rainId_) return;
  // During the fall a failure is only noted and the rain plays on; if the rain was already
  // waiting, it ends here, as nothing else would unlock the button.
  requestFailed_ = true;
  if (rewardWanted_) {
    rewardWanted_ = false;
    EndRain();
  }
}

void Red2RedRainPlane::ClearPackets() {
  // Destroys the objects before the list is emptied, since the list is what keeps track of them;
  // entries whose object is already gone are skipped.
  for (RedRainItem& item : redRainList)
    if (item.obj) engine::Destroy(item.obj.get());
  redRainList.clear();
}

void Red2RedRainPlane::OnDisable() {
  // A plane hidden in the middle of a rain ends it: its packets would stand still on screen.
  if (!gameObject()->destroying() && rainActive_ && !isOpenRewardWindow) OpenReward();
}

void Red2RedRainPlane::OnDestroy() {
  ClearPackets();
  if (shake_) shake_->Kill();
  shake_.reset();
  // The balance of a reply already in is stored; a reply still on its way is
  // told by its handler. No window opens from here (the app may be closing).
  rainActive_ = false;
  // Awake may have moved the container to the canvas, out of this plane's hierarchy, so it would
  // outlive the plane if it were not destroyed here.
  if (redRainParent) engine::Destroy(redRainParent->gameObject());
  UIFEventAutoRelease::OnDestroy();
}

}  // namespace quvi::cashRedPacket
