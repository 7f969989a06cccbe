#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/events/IRelease.h"
#include "framework/ui/WindowBase.h"
#include "platform/routine/Routine.h"
#include "platform/ui/Image.h"
#include "redpacket/core/CGRed3Lottery.h"
#include "redpacket/core/CountData.h"

namespace quvi::cashRedPacket {

class Red3DrawWheelCtrl;
class Red3WheelItem;

// What the 88 and 100 draw wheels share: the server picks the prizes; a
// highlight runs three rounds plus the way to the first prize's cell in 5 s
// (smootherstep), rests 1 s, then the results window shows every prize.
// The first draw is a free single draw, later ones ten-draws.
class Red3DrawWheel : public framework::WindowBase {
 public:
  static constexpr float maxRoateTime = 5.0f;
  static constexpr float kLightInterval = 0.75f;
  static constexpr float kResultPause = 1.0f;
  static constexpr int kTimeoutMs = 5000;

  // A window dropped without closing (the window manager goes) leaves no handler behind.
  ~Red3DrawWheel() override;

  void OnLoadSuccess() override;
  void OnCreate() override;
  void RefreshData() override;
  void OnClose() override;

  // Start button.
  void RequestResult();
  void ReceiveLottery(const GCRed3Lottery& reply);
  // One frame of the highlight.
  void SpinStep(float dt);
  void TryClose();

  // Smootherstep position of the highlight at time t of the spin.
  static float Position(int startId, int endId, float t);
  // The cell of the first result's area, or `fallback` when no cell has it.
  static int TargetCell(const std::vector<int>& cellAreas, int area, int fallback);
  // The area of the first result of the reply's wheel, none without results.
  static std::optional<int> FirstResultArea(const GCRed3Lottery& reply);
  // The reply's draw counts into the account (its wheel's fields only).
  static void CopyCounts(const GCRed3Lottery& reply);
  // The result's balances into the account, without the money event.
  static void CopyResult(const GCRed3Lottery& reply);

  std::vector<Red3WheelItem*> wheelItems;
  bool isRequest = false, isStart = false, isGetReward = false;
  float rotateTimer = 0;
  int startId = 0, endId = 0, lastResult = 0;
  float currId = 0;
  std::optional<GCRed3Lottery> gcRed3Lottery;
  Red3WheelItem* lastChoseWheelItem = nullptr;
  Red3WheelItem* currChoseWheelItem = nullptr;
  bool lightState = false;
  std::vector<engine::Ref<engine::Image>> lightEffect;

 protected:
  // The wheel's own rules and texts.
  virtual int PlayType() const = 0;
  virtual const char* OpenEvent() const = 0;
  virtual const char* PlayEvent() const = 0;
  virtual CountType OwnCount() const = 0;
  virtual CountData* HubCount() const = 0;
  virtual bool IsUseOver() const = 0;
  virtual const char* TooFewText() const = 0;
  virtual int SurplusCount() const = 0;
  virtual int TotalUseCount() const = 0;
  virtual bool ClosesWhileBusy() const = 0;
  // The cells' rows (of the server tables).
  virtual std::vector<const SingleDraw88Template*> Rows() const = 0;
  virtual void RefreshGoal() {}
  virtual void RefreshRemainCount() = 0;

  Red3DrawWheelCtrl* wheelCtrl = nullptr;

 private:
  void StartSpin(const GCRed3Lottery& reply);
  void FinishSpin();
  void Select(int index);
  void RefreshTime(CountData* count);
  engine::Routine LightRoutine();
  static void OpenResults(const GCRed3Lottery& reply);
  std::unique_ptr<framework::IRelease> countSubscription_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace quvi::cashRedPacket
