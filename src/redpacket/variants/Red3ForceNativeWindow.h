#pragma once
#include "framework/ui/WindowBase.h"

namespace quvi::cashRedPacket {

// A window that shows only a native ad, with a close button after 3 s.
// Nothing in the app opens it.
class Red3ForceNativeWindow : public framework::WindowBase {
 public:
  void OnLoadSuccess() override;
  void OnClose() override;
};

}  // namespace quvi::cashRedPacket
