#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace framework {

struct LocalizationItem {
  std::string key;
  std::string value;
};
JSON_FIELDS(LocalizationItem, void, key, value)

// One language file ("Lang/cn", "Lang/en").
struct LocalizationData {
  std::string fontPath;
  std::vector<LocalizationItem> items;
};
JSON_FIELDS(LocalizationData, void, fontPath, items)

// The language-names file ("Lang/name/cn").
struct LangNames {
  std::vector<std::string> names;
};
JSON_FIELDS(LangNames, void, names)

// Per-language display settings of one text control.
struct LangTextConfig {
  std::string langName;
  bool bestFit = false;
  int fontSize = 0;
  int height = 0;
};
JSON_FIELDS(LangTextConfig, void, langName, bestFit, fontSize, height)

// The text table of the app's language, read once on first use.
class Lang {
 public:
  static Lang& Instance();
  // Tests: read the tables again (for another language).
  static void ResetForTests();

  // The text for key, or key itself when the table has none.
  std::string translate(const std::string& key) const;
  const std::string& Language() const { return _language; }
  const LangNames& GetLangNames() const { return _langNames; }
  // The font file of the language, "" for the default font.
  const std::string& Font() const { return fontPath_; }

 private:
  Lang();
  std::map<std::string, std::string> localizedText;
  LangNames _langNames;
  std::string _language;
  std::string fontPath_;
};

}  // namespace framework
