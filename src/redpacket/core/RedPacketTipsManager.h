#pragma once
#include <string>
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
template <class T>
class FieldTable;
}

namespace quvi::cashRedPacket {

// The red-packet tip (a floating toast for network errors, ad failures and
// short notices), the strategy-E "packet waiting" fly-in and the full-screen
// input mask. One per run, on the persistent layout
// "Prefabs/RedPacketTipsManager".
class RedPacketTipsManager : public engine::Component {
 public:
  RedPacketTipsManager() { wantsUpdate_ = false; }

  float tipsWidth = 900;
  engine::Ref<engine::Text> tips;
  engine::Ref<engine::Image> tipsFather;
  engine::Ref<engine::RectTransform> redPointCenter;
  engine::Ref<engine::Image> redPacketShowAnim;
  engine::Ref<engine::GameObject> mask;
  bool tipIsPlaying = false;
  engine::SequencePtr haveOneAnim;

  static RedPacketTipsManager* instance();
  // Builds the manager from its layout when there is none yet.
  static RedPacketTipsManager* Create();
  // The toast when a manager exists, else only a log line.
  static void ShowTipsOrLog(const std::string& text);

  // Ignored while a toast is showing.
  void ShowTips(const std::string& text);
  void ShowHaveRedPacketAnim();
  void ShowHideMask(bool on);
  // The toast's background height for a text: 100, or 200 when it would not
  // fit on one line of tipsWidth.
  float TipsHeightFor(const std::string& text) const;

  void Awake() override;
  void OnDestroy() override;
  static void DescribeFields(engine::FieldTable<RedPacketTipsManager>& f);
};

}  // namespace quvi::cashRedPacket
