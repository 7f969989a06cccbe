#pragma once
#include <string>
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Text;
template <class T>
class FieldTable;
}

namespace quvi::cashRedPacket {

// The desktop form of the Android toast: a dark pill near the bottom of the
// screen that fades after two seconds. A new toast replaces the shown one.
class DesktopAndroidToast : public engine::Component {
 public:
  DesktopAndroidToast() { wantsUpdate_ = false; }
  static constexpr float kShowSeconds = 2.f;

  engine::Ref<engine::Text> label;

  static DesktopAndroidToast* Show(const std::string& text);
  static DesktopAndroidToast* Current();

  void Awake() override;
  void OnDestroy() override;
  static void DescribeFields(engine::FieldTable<DesktopAndroidToast>& f);
};

}  // namespace quvi::cashRedPacket
