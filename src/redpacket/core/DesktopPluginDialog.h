#pragma once
#include <functional>
#include <string>
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Button;
class Text;
template <class T>
class FieldTable;
}

namespace quvi::cashRedPacket {

// A desktop stand-in for a native plugin screen (the captcha view, the WeChat
// authorisation): a modal with an accept and a refuse button, each answering
// once and closing the dialog.
class DesktopPluginDialog : public engine::Component {
 public:
  DesktopPluginDialog() { wantsUpdate_ = false; }

  engine::Ref<engine::Button> acceptBtn;
  engine::Ref<engine::Button> refuseBtn;
  engine::Ref<engine::Text> desc;

  // Builds the layout at `path` as a root; null (logged) when it is missing.
  static DesktopPluginDialog* Open(const std::string& path, std::function<void()> onAccept,
                                   std::function<void()> onRefuse);
  void Accept();
  void Refuse();

  void Awake() override;
  static void DescribeFields(engine::FieldTable<DesktopPluginDialog>& f);

 private:
  void Answer(std::function<void()>& chosen);
  std::function<void()> onAccept_, onRefuse_;
  bool answered_ = false;
};

}  // namespace quvi::cashRedPacket
