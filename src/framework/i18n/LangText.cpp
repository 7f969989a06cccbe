#include "framework/i18n/LangText.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace framework {

REGISTER_COMPONENT(LangText);

void LangText::DescribeFields(engine::FieldTable<LangText>& f) {
  f.Field("text", &LangText::text).Setter("langConfigs", [](LangText& c, const nlohmann::ordered_json& v) {
    std::vector<LangTextConfig> configs;
    engine::FromJson(v, configs);
    c.langConfigs = std::move(configs);
  });
}

void LangText::Awake() {
  engine::Text* label = GetComponent<engine::Text>();
  if (!label) return;
  Lang& lang = Lang::Instance();
  label->SetText(lang.translate(text.empty() ? label->text() : text));
  for (const LangTextConfig& config : langConfigs) {
    if (config.langName != lang.Language()) continue;
    label->SetResizeTextForBestFit(config.bestFit);
    if (config.fontSize > 0) label->SetFontSize(config.fontSize);
    if (config.height > 0) {
      engine::Vector2 size = transform()->sizeDelta();
      transform()->SetSizeDelta(engine::Vector2(size.x, static_cast<float>(config.height)));
    }
    break;
  }
}

}  // namespace framework
