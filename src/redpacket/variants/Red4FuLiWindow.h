#pragma once
#include <string>
#include <vector>

#include "framework/ui/WindowBase.h"
#include "platform/core/Ref.h"

namespace quvi::cashRedPacket {

class CountData;
class GCADCount;
class Red4FuLiItem;
class Red4FuLiWindowCtrl;

// Strategy D's welfare window: the welfare level with its point bar, the
// withdrawal tiers unlocked by level, and two ad buttons with daily counts
// and cool-downs (points without a video, with an offer to double them; and
// points after a video). Points won while it is open fly to the bar first.
class Red4FuLiWindow : public framework::WindowBase {
 public:
  void OnLoadSuccess() override;
  void RefreshData() override;
  void OnClose() override;

  // The bar of a level: points needed, its text, fill and descriptions.
  struct Bar {
    int need = 0;
    std::string text, desc1, desc2;
    float fill = 0;
  };
  static Bar BarOf(int welfareLevel, int welfareExp);
  // A button's remaining text: its countdown while it runs and presses are left.
  static std::string RemainText(int count, const CountData* countdown);

  void GetOne();
  void WatchAd();
  void OnWelfareMove(const int& value);

  Red4FuLiWindowCtrl* ctrl = nullptr;
  std::vector<engine::Ref<Red4FuLiItem>> red4FuLiItems;
  bool isSendMsg = false;
  int moveManagerState = 0;  // 0 idle, 1 points flying, 2 landed
  int endExpValue = 0;

 private:
  void OnCount(CountData* const& data);
  void RefreshRemainTexts();
  void SendCount(double price, int adType);
  void ReceiveCount(GCADCount& reply);
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace quvi::cashRedPacket
