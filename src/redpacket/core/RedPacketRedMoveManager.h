#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/tween/Tween.h"

namespace engine {
class Image;
class RectTransform;
template <class T>
class FieldTable;
}

namespace quvi::cashRedPacket {

enum class RedPacketMoveType { RedPacket = 0, FuLi = 1, Gold = 2 };

// Places the flying coins aim at, registered by the bars and icons that carry
// them (the last one registered and still alive is the target).
enum class RedPacketMoveTarget { MoneyBar, GoldBar, PiggyBank, Red5PacketIcon };

// The flying coins: 5 to 9 copies of a red-packet, gold or welfare icon fly on
// a quadratic Bézier curve to the balance bar, the gold bar or the piggy bank,
// then the balance is announced again so the bars count up. Each flight keeps
// its own points and end action, so overlapping flights do not steal each
// other's ending; the input mask stays up while any masked flight is running.
class RedPacketRedMoveManager : public engine::Component {
 public:
  static constexpr float kFlightTime = 1.5f;
  static constexpr float kFlightTimeStrategyF = 0.5f;

  engine::Ref<engine::Image> redPacket;
  engine::Ref<engine::Image> FuLi;
  engine::Ref<engine::Image> Gold;
  engine::Ref<engine::RectTransform> endPos;
  engine::Ref<engine::RectTransform> startPos;
  engine::Ref<engine::RectTransform> startPos2;
  std::function<void()> endAcion;

  // Made from the layout "Prefabs/RedPacketRedMoveManager" on first use.
  static RedPacketRedMoveManager* Instance();
  static bool IsInstantiated();

  void AddMoney(std::function<void()> endAction, bool isShowMask);
  void AddGold(std::function<void()> endAction);
  void AddPiggyBank(std::function<void()> endAction);
  void Move(engine::RectTransform* start, engine::RectTransform* end, std::function<void()> endAction,
            RedPacketMoveType moveType);
  // Flies with the points already set.
  void Move(RedPacketMoveType moveType);
  void SetDefaultStartPos(engine::RectTransform* start);
  engine::RectTransform* GetStartPos() const;
  // Flights under way.
  int flightsRunning() const { return flights_; }
  // Copies in the air.
  int copiesInAir() const { return copies_; }

  static void RegisterTarget(RedPacketMoveTarget kind, engine::RectTransform* target);
  // A target that is hidden is no longer aimed at (every registration of it goes).
  static void UnregisterTarget(RedPacketMoveTarget kind, engine::RectTransform* target);
  static engine::RectTransform* LastTarget(RedPacketMoveTarget kind);
  static void ClearTargetsForTests();
  // Random integers in [min, max] (tests pin it).
  static std::function<int(int min, int max)>& RandomInt();

  void Awake() override;
  void OnDestroy() override;
  static void DescribeFields(engine::FieldTable<RedPacketRedMoveManager>& f);

 private:
  struct Flight {
    engine::Ref<engine::RectTransform> start;
    engine::Ref<engine::RectTransform> end;
    std::function<void()> endAction;
    RedPacketMoveType type = RedPacketMoveType::RedPacket;
  };
  void Fly(std::shared_ptr<Flight> flight);
  void Arrive(const std::shared_ptr<Flight>& flight, engine::GameObject* copy);
  engine::Image* TemplateOf(RedPacketMoveType type) const;
  void HoldMask(bool on);

  engine::TweenPtr scale_;
  int flights_ = 0;
  int copies_ = 0;
  int maskHolds_ = 0;
};

}  // namespace quvi::cashRedPacket
