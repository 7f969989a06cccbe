#pragma once
#include <string>
#include <vector>

#include "framework/i18n/Lang.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Text;
template <class T>
class FieldTable;
}  // namespace engine

namespace framework {

// On a text control: replaces its text (a key) by the translation and applies
// the display settings of the current language.
class LangText : public engine::Component {
 public:
  std::string text;
  std::vector<LangTextConfig> langConfigs;

  void Awake() override;
  static void DescribeFields(engine::FieldTable<LangText>& f);
};

}  // namespace framework
