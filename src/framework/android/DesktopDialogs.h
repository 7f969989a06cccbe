#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Button;
class Text;
template <class T>
class FieldTable;
}  // namespace engine

namespace framework {

// The desktop's on-screen stand-ins for the plugin's toast and rating prompt.
class DesktopDialogs {
 public:
  // Shows text in a toast near the bottom for 2 s (type 0) or 3.5 s (other
  // types), replacing a toast still on screen.
  static void ShowToast(const std::string& text, int type);
  static void ShowRatingPrompt();
  // The toast or prompt on screen, if any (tests).
  static engine::GameObject* CurrentToast();
  static engine::GameObject* CurrentRatingPrompt();
};

// Removes its object after `seconds` of real time.
class DesktopToastTimer : public engine::Component {
 public:
  double hideAt = 0;
  void Update() override;
};

class DesktopRatingPromptCtrl : public engine::Component {
 public:
  engine::Ref<engine::Button> rateBtn;
  engine::Ref<engine::Button> laterBtn;
  engine::Ref<engine::Button> closeBtn;
  void Start() override;
  static void DescribeFields(engine::FieldTable<DesktopRatingPromptCtrl>& f);
};

}  // namespace framework
