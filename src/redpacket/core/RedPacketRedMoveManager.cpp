/*
 * Flies copies of a reward image along a curve to a registered bar, then runs an end action and
 * announces the balances again. AddMoney, AddGold and AddPiggyBank pick the newest live target and
 * call Move, which packs the start, end and action into a Flight. Fly launches the copies from a
 * coroutine, and Arrive handles each landing. The manager reference and target lists are static,
 * so bars can register before a manager exists. A counter lets overlapping flights share one
 * screen mask.
 */
#include "redpacket/core/RedPacketRedMoveManager.h"

#include <map>
#include "framework/utils/BezierUtils.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/crypto/Random.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "redpacket/core/CGBase.h"
#include "redpacket/core/GCNewLogin.h"
#include "redpacket/core/RedPacketSoundEnum.h"
#include "redpacket/core/RedPacketSoundManager.h"
#include "redpacket/core/RedPacketTipsManager.h"
#include "redpacket/core/RedPacketWidgetEnv.h"

namespace quvi::cashRedPacket {

REGISTER_COMPONENT(RedPacketRedMoveManager);

namespace {
engine::Ref<RedPacketRedMoveManager>& InstanceRef() {
  static engine::Ref<RedPacketRedMoveManager> instance;
  return instance;
}

std::map<RedPacketMoveTarget, std::vector<engine::Ref<engine::RectTransform>>>& Targets() {
  static std::map<RedPacketMoveTarget, std::vector<engine::Ref<engine::RectTransform>>> targets;
  return targets;
}

// Balances announced again so the bars count up to them.
void ReapplyMoneyThenTickets() {
  if (auto account = GCNewLogin::Current()) {
    account->SetCurrentMoney(account->currentMoney, true);
    account->SetCurrentTicket(account->currentTicket, true);
  }
}
// Used when there is no bar to fly to; after a flight AddMoney announces money first.
void ReapplyTicketsThenMoney() {
  if (auto account = GCNewLogin::Current()) {
    account->SetCurrentTicket(account->currentTicket, true);
    account->SetCurrentMoney(account->currentMoney, true);
  }
}
void ReapplyGold() {
  if (auto account = GCNewLogin::Current()) account->SetCurrentGold(account->currentGold, true);
}
}  // namespace

void RedPacketRedMoveManager::DescribeFields(engine::FieldTable<RedPacketRedMoveManager>& f) {
  f.Field("redPacket", &RedPacketRedMoveManager::redPacket)
      .Field("FuLi", &RedPacketRedMoveManager::FuLi)
      .Field("Gold", &RedPacketRedMoveManager::Gold);
}

// The maximum is inclusive for callers, hence max + 1 for Range. It returns a reference, so the
// source of numbers can be replaced.
std::function<int(int, int)>& RedPacketRedMoveManager::RandomInt() {
  static std::function<int(int, int)> random = [](int min, int max) {
    return engine::Random::Default().Range(min, max + 1);
  };
  return random;
}

RedPacketRedMoveManager* RedPacketRedMoveManager::Instance() {
  auto& instance = InstanceRef();
  if (auto* current = instance.get()) return current;
  std::string error;
  engine::Ref<engine::GameObject> root = engine::Instantiate("Prefabs/RedPacketRedMoveManager", nullptr, &error);
  if (!root) {
    engine::Debug::LogError("[RedPacket] flying-coin layout missing: " + error);
    // This bare object has no template images. Fly then launches no copies but still reaches the
    // end action, so balances are announced and masks released.
    root = engine::GameObject::Create("RedPacketRedMoveManager");
  }
  root->SetTag(std::string(engine::GameObject::kPersistentTag));
  RedPacketRedMoveManager* manager = root->GetComponent<RedPacketRedMoveManager>();
  if (!manager) manager = root->AddComponent<RedPacketRedMoveManager>();
  instance = engine::Ref<RedPacketRedMoveManager>(manager);
  return manager;
}

// Unlike Instance, this never creates the manager.
bool RedPacketRedMoveManager::IsInstantiated() { return static_cast<bool>(InstanceRef()); }

void RedPacketRedMoveManager::Awake() {
  // A second manager removes itself. OnDestroy compares the reference with this, so the
  // duplicate's end does not unregister the first one.
  if (auto* current = InstanceRef().get(); current && current != this) {
    engine::Destroy(this);
    return;
  }
  InstanceRef() = engine::Ref<RedPacketRedMoveManager>(this);
  // The images serve only as templates and stay hidden; Fly activates each copy.
  for (engine::Image* t : {redPacket.get(), FuLi.get(), Gold.get()})
    if (t) t->gameObject()->SetActive(false);
  // Keeps a start point that SetDefaultStartPos has already given.
  if (!startPos2)
    if (auto* tips = RedPacketTipsManager::instance()) startPos2 = tips->redPointCenter;
}

void RedPacketRedMoveManager::OnDestroy() {
  if (InstanceRef().get() == this) InstanceRef().Reset();
  // Flights cut short can no longer release their holds, so the mask is taken down here.
  if (maskHolds_ > 0)
    if (auto* tips = RedPacketTipsManager::instance()) tips->ShowHideMask(false);
  maskHolds_ = 0;
}

void RedPacketRedMoveManager::RegisterTarget(RedPacketMoveTarget kind, engine::RectTransform* target) {
  if (target) Targets()[kind].emplace_back(target);
}

void RedPacketRedMoveManager::UnregisterTarget(RedPacketMoveTarget kind, engine::RectTransform* target) {
  // Removes each entry of this target, even if it was registered twice, and clears out dead
  // references.
  std::erase_if(Targets()[kind],
                [target](const engine::Ref<engine::RectTransform>& r) { return !r || r.get() == target; });
}

// The latest registration still alive wins: after A then B it is B, and once B is unregistered it
// is A again.
engine::RectTransform* RedPacketRedMoveManager::LastTarget(RedPacketMoveTarget kind) {
  auto& list = Targets()[kind];
  std::erase_if(list, [](const engine::Ref<engine::RectTransform>& r) { return !r; });
  return list.empty() ? nullptr : list.back().get();
}

void RedPacketRedMoveManager::ClearTargetsForTests() { Targets().clear(); }

void RedPacketRedMoveManager::SetDefaultStartPos(engine::RectTransform* start) {
  startPos2 = engine::Ref<engine::RectTransform>(start);
}

engine::RectTransform* RedPacketRedMoveManager::GetStartPos() const {
  return startPos ? startPos.get() : startPos2.get();
}

// Counts holds so that the mask goes only with the last one. Two overlapping flights give 1, 2, 1,
// 0, and the mask hides at 0.
void RedPacketRedMoveManager::HoldMask(bool on) {
  maskHolds_ += on ? 1 : -1;
  if (maskHolds_ < 0) maskHolds_ = 0;
  if (auto* tips = RedPacketTipsManager::instance()) tips->ShowHideMask(maskHolds_ > 0);
}

void RedPacketRedMoveManager::AddMoney(std::function<void()> endAction, bool isShowMask) {
  engine::RectTransform* bar = LastTarget(RedPacketMoveTarget::MoneyBar);
  if (!bar) {
    // Runs before the balances are announced, so any change the action makes to them is included.
    // The path with a flight keeps the same order.
    if (endAction) endAction();
    ReapplyTicketsThenMoney();
    return;
  }
  if (isShowMask) HoldMask(true);
  Move(startPos2.get(), bar,
       [this, isShowMask, endAction = std::move(endAction)] {
         // Released before the end action, so an action that starts another masked flight takes a
         // fresh hold.
         if (isShowMask) HoldMask(false);
         if (endAction) endAction();
         ReapplyMoneyThenTickets();
       },
       RedPacketMoveType::RedPacket);
}

void RedPacketRedMoveManager::AddGold(std::function<void()> endAction) {
  engine::RectTransform* bar = LastTarget(RedPacketMoveTarget::GoldBar);
  if (!bar) {
    if (endAction) endAction();
    ReapplyGold();
    return;
  }
  Move(startPos2.get(), bar,
       [endAction = std::move(endAction)] {
         if (endAction) endAction();
         ReapplyGold();
       },
       RedPacketMoveType::Gold);
}

void RedPacketRedMoveManager::AddPiggyBank(std::function<void()> endAction) {
  engine::RectTransform* bank = LastTarget(RedPacketMoveTarget::PiggyBank);
  if (!bank) {
    if (endAction) endAction();
    return;
  }
  // The piggy bank flight holds the mask each time, and no balance is announced after it.
  HoldMask(true);
  Move(startPos2.get(), bank,
       [this, endAction = std::move(endAction)] {
         HoldMask(false);
         if (endAction) endAction();
       },
       RedPacketMoveType::RedPacket);
}

void RedPacketRedMoveManager::Move(engine::RectTransform* start, engine::RectTransform* end,
                                   std::function<void()> endAction, RedPacketMoveType moveType) {
  startPos = engine::Ref<engine::RectTransform>(start);
  endPos = engine::Ref<engine::RectTransform>(end);
  endAcion = std::move(endAction);
  Move(moveType);
}

// Copies the shared fields into a Flight of its own, so a later Move cannot redirect copies
// already under way. The exchange empties endAcion, so one action belongs to one flight.
void RedPacketRedMoveManager::Move(RedPacketMoveType moveType) {
  auto flight = std::make_shared<Flight>();
  flight->start = startPos;
  flight->end = endPos;
  flight->endAction = std::exchange(endAcion, nullptr);
  flight->type = moveType;
  Fly(std::move(flight));
}

engine::Image* RedPacketRedMoveManager::TemplateOf(RedPacketMoveType type) const {
  switch (type) {
    case RedPacketMoveType::FuLi: return FuLi.get();
    case RedPacketMoveType::Gold: return Gold.get();
    default: return redPacket.get();
  }
}

void RedPacketRedMoveManager::Fly(std::shared_ptr<Flight> flight) {
  // Counted before the coroutine starts. Either the routine's end or the failed-start branch takes
  // it back.
  ++flights_;
  // The lambda captures nothing on purpose: its parameters are copied into the coroutine frame,
  // while captures would vanish with the lambda when Fly returns and the routine is still
  // suspended.
  auto routine = [](engine::Ref<RedPacketRedMoveManager> self, std::shared_ptr<Flight> f) -> engine::Routine {
    int count = RandomInt()(5, 9);
    // Read once, so the copies and the final wait share one flight time.
    float flightTime = CGBase::UserStrategy() == "F" ? kFlightTimeStrategyF : kFlightTime;
    for (int i = 0; i < count; ++i) {
      co_await engine::WaitForSeconds(0.1);
      // The manager, both ends and the template are looked up again after each wait, since any of
      // them may have been destroyed meanwhile.
      RedPacketRedMoveManager* m = self.get();
      if (!m) co_return;
      engine::RectTransform* start = f->start ? f->start.get() : m->startPos2.get();
      engine::RectTransform* end = f->end.get();
      engine::Image* source = m->TemplateOf(f->type);
      // Leaves the loop but not the routine, so the end action still runs and its mask hold is
      // released.
      if (!start || !end || !source) break;
      engine::Ref<engine::GameObject> copy = engine::Instantiate(source->gameObject(), m->transform());
      if (!copy) break;
      engine::RectTransform* t = copy->transform();
      t->SetLocalRotation(0);
      t->SetLocalScale(1);
      copy->SetActive(true);
      engine::Vector2 from = start->position();
      engine::Vector2 to = end->position();
      t->SetPosition(from);
      ++m->copies_;
      engine::DOScale(t, 0.5f, 1.5f);
      // The curve bends through the middle of the screen, a little to either side.
      float unit = static_cast<float>(engine::Screen::height()) / 10.f;
      // On a 1080 x 1920 screen the unit is 192, so x is 540 plus -2 to 1 units, from 156 to 732,
      // and y is 960.
      engine::Vector2 control(static_cast<float>(engine::Screen::width()) / 2.f +
                                  static_cast<float>(RandomInt()(-2, 1)) * unit,
                              static_cast<float>(engine::Screen::height()) / 2.f);
      std::vector<engine::Vector2> path = framework::BezierUtils::GetBeizerList(from, control, to, 10);
      engine::GameObject* raw = copy.get();
      // Completion goes through the manager reference, so a landing after the manager is gone does
      // nothing.
      engine::DOPath(t, std::move(path), flightTime)
          ->SetEase(engine::Ease::InOutQuad)
          ->OnComplete([self, f, raw] {
            if (auto* mm = self.get()) mm->Arrive(f, raw);
          });
    }
    // Waits out the last copy's flight. With 5 copies the launches end after about 0.5 s, and the
    // end action follows one flight time later.
    co_await engine::WaitForSeconds(flightTime);
    RedPacketRedMoveManager* m = self.get();
    if (m) --m->flights_;
    if (f->endAction) {
      auto action = std::move(f->endAction);
      // A moved-from std::function may still hold something, so it is cleared explicitly to keep
      // the action from running twice.
      f->endAction = nullptr;
      action();
    }
  };
  // The flight is copied, not moved, because the branch below still needs its end action if the
  // start fails.
  engine::Coroutine started = StartCoroutine(routine(engine::Ref<RedPacketRedMoveManager>(this), flight));
  if (!started) {
    // The manager cannot run routines (inactive): finish at once rather than never.
    --flights_;
    if (flight->endAction) flight->endAction();
  }
}

void RedPacketRedMoveManager::Arrive(const std::shared_ptr<Flight>& flight, engine::GameObject* copy) {
  // Copies land about 0.1 s apart and flights can overlap, so a new pulse starts only when none is
  // active. It grows the target to 1.1 and back to 1.0 in 0.05 s.
  if (engine::RectTransform* end = flight->end.get(); end && !(scale_ && scale_->IsActive())) {
    auto seq = engine::DOTween::Sequence();
    seq->Append(engine::DOScale(end, 1.1f, 0.025f)->SetEase(engine::Ease::Linear));
    seq->Append(engine::DOScale(end, 1.0f, 0.025f)->SetEase(engine::Ease::Linear));
    scale_ = seq;
  }
  if (copy) {
    engine::Destroy(copy);
    --copies_;
  }
  // Later copies of this flight start from the default point.
  flight->start.Reset();
  // GetStartPos falls back to the default point from here on.
  startPos.Reset();
  RedPacketSoundManager::Instance().PlaySound(RedPacketSoundManager::getDiamondReward, 1);
  RedPacketWidgetEnv::Instance().onPlaySound(static_cast<int>(RedPacketSoundEnum::GetRedPacket));
}

}  // namespace quvi::cashRedPacket
