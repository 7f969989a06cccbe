#pragma once
#include <memory>
#include <string>

#include "framework/events/IRelease.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "redpacket/core/RedPacketModel.h"

namespace engine {
template <class T>
class FieldTable;
}

namespace quvi::cashRedPacket {

// The timed multiplier icon: counts down the account's remaining multiplier
// time as mm:ss and hides itself at the end; a tap opens the help window.
class Red6MultiRedIcon : public RedPacketModel {
 public:
  Red6MultiRedIcon() { wantsUpdate_ = true; }

  engine::Ref<engine::Text> timeText;
  int remainSecond = 0;

  bool isOpen() const override { return true; }
  void RefreshMainBtnState() override;
  void MainBtnClickAction() override;
  void OnCreatedAction() override;
  void DestroyAction() override;
  void Update() override;

  // Starts (or restarts) the one countdown of this icon.
  void StartCountdown();
  bool counting() const { return counting_; }
  // "05:09": minutes (hours dropped) and seconds.
  static std::string TimeText(int seconds);
  static void DescribeFields(engine::FieldTable<Red6MultiRedIcon>& f);

 private:
  void Step();
  std::unique_ptr<framework::IRelease> subscription_;
  bool counting_ = false;
  float wait_ = 0;
};

}  // namespace quvi::cashRedPacket
