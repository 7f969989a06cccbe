#include "framework/i18n/Lang.h"

#include <memory>

#include "framework/config/AppConfig.h"
#include "framework/config/BuiltInText.h"
#include "platform/core/Log.h"

namespace framework {

namespace {
std::unique_ptr<Lang>& Slot() {
  static std::unique_ptr<Lang> instance;
  return instance;
}

template <class T>
bool ReadTable(const std::string& path, T& out) {
  std::optional<std::string> text = ReadBuiltInText(path);
  if (!text) return false;
  engine::JsonResult result = engine::FromJsonText(*text, out);
  if (!result) {
    engine::Debug::LogError("Lang: \"" + path + "\" is broken: " + result.error);
    return false;
  }
  return true;
}
}  // namespace

Lang& Lang::Instance() {
  if (!Slot()) Slot().reset(new Lang());
  return *Slot();
}

void Lang::ResetForTests() { Slot().reset(); }

Lang::Lang() {
  _language = AppConfig::lang();
  LocalizationData data;
  if (ReadTable("Lang/" + _language, data)) {
    for (const LocalizationItem& item : data.items) {
      if (!localizedText.emplace(item.key, item.value).second)
        engine::Debug::LogError("Lang: key \"" + item.key + "\" appears twice in Lang/" + _language);
    }
    fontPath_ = data.fontPath;
  } else {
    engine::Debug::LogError("Lang: no text table \"Lang/" + _language + "\"; texts show their keys");
  }
  if (!ReadTable("Lang/name/" + _language, _langNames)) ReadTable("Lang/name/en", _langNames);
}

std::string Lang::translate(const std::string& key) const {
  auto it = localizedText.find(key);
  return it == localizedText.end() ? key : it->second;
}

}  // namespace framework
