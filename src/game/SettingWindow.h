#pragma once
#include "platform/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}

namespace game {

class BackgroundMusic;

// The settings panel: the music and sound switches, restart and close.
class SettingWindow : public engine::Component {
 public:
  void Awake() override;
  // Shows the stored switches.
  void Refresh();
  void ToggleMusic();
  void ToggleSound();

  engine::Button* bgmBtn = nullptr;
  engine::Button* soundBtn = nullptr;
  engine::Button* resetBtn = nullptr;
  engine::Button* closeBtn = nullptr;
  engine::Text* bgmText = nullptr;
  engine::Text* soundText = nullptr;
  engine::Image* bgmImg = nullptr;
  engine::Image* soundImg = nullptr;
  // The round knobs of the two switches: at the right end when on, the left when off.
  engine::RectTransform* bgmKnob = nullptr;
  engine::RectTransform* soundKnob = nullptr;
  engine::GameObject* mAnimRoot = nullptr;
  BackgroundMusic* music = nullptr;
  static constexpr const char* ktext = "开";
  static constexpr const char* gtext = "关";
  static constexpr const char* kSwitchSprites[2] = {"switch_off", "switch_on"};
  // Knob centre from the switch's left edge, off and on.
  static constexpr float kKnobX[2] = {38, 112};
};

}  // namespace game
