#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/ui/WindowBase.h"

namespace quvi::cashRedPacket {

class GCConvertGold;
class Red2ConvertGoldWindowCtrl;

// Turns the whole gold balance into cash at the configured rate.
class Red2ConvertGoldWindow : public framework::WindowBase {
 public:
  void OnLoadSuccess() override;
  void OnClose() override;

  // A gold amount as general number text.
  static std::string goldShow(int64_t gold);
  // The convertible cash as general number text (single precision).
  static std::string CanConvertText(float money);

  void RefreshAmounts();
  void OnConvert();
  void ReceiveConvert(GCConvertGold& reply);

  Red2ConvertGoldWindowCtrl* ctrl = nullptr;
  bool isRequest = false;  // a conversion is in flight

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace quvi::cashRedPacket
