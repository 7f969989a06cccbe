#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Log.h"
#include "platform/json/Json.h"

namespace framework {

// Records stored as scrambled JSON lines in local files: one record per line,
// appended as they come. A line is Base64 of the record's UTF-8 bytes, each
// combined by exclusive or with the key's digit (i mod 10), followed by an
// empty line. The scrambling keeps the text from casual reading; it is no cipher.
class JsonTextUtil {
 public:
  // The scrambling key (10 ASCII digits) from the application configuration.
  static std::string PLAYER_DATA_ENCRYPT_KEY();

  // Appends one line for the JSON text; nothing for an empty path or text.
  // Returns false (with a log line) when the file cannot be written.
  static bool Add(const std::string& path, std::string_view text);
  template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view>)
  static bool Add(const std::string& path, const T& record) {
    return Add(path, engine::ToJsonText(record));
  }
  static bool WriteData(const std::string& path, std::string_view text);

  // A file holding one record; nothing when missing or unreadable (logged).
  template <class T>
  static std::optional<T> ReadText(const std::string& path) {
    return ReadTextData<T>(path);
  }
  template <class T>
  static std::optional<T> ReadTextData(const std::string& path) {
    std::optional<std::string> whole = ReadFile(path);
    if (!whole) return std::nullopt;
    std::string text;
    for (char c : *whole)
      if (c != '\n' && c != '\r') text += c;
    return DecodeRecord<T>(path, text);
  }

  // Every record of the file in order; nothing when the file is missing. A torn
  // or corrupt line is skipped with a log line and the other records are kept.
  template <class T>
  static std::optional<std::vector<T>> ReadTextToArray(const std::string& path) {
    return ReadTextDataArray<T>(path);
  }
  template <class T>
  static std::optional<std::vector<T>> ReadTextDataArray(const std::string& path) {
    std::optional<std::vector<std::string>> lines = ReadLines(path);
    if (!lines) return std::nullopt;
    std::vector<T> records;
    for (const std::string& line : *lines)
      if (std::optional<T> record = DecodeRecord<T>(path, line)) records.push_back(std::move(*record));
    return records;
  }

  static void DeleteText(const std::vector<std::string>& paths);
  static bool IsHas(const std::string& path);

  // Scramble then Base64.
  static std::string EncryptNew(std::string_view text, std::string_view key);
  // Base64-decode then unscramble; nothing when the text is not Base64.
  static std::optional<std::string> DecryptNew(std::string_view text, std::string_view key);
  // The exclusive-or step alone; its own inverse.
  static std::string Conversion(std::string_view bytes, std::string_view key);

 private:
  static std::optional<std::string> ReadFile(const std::string& path);
  // The non-empty lines of the file; nothing when it does not exist.
  static std::optional<std::vector<std::string>> ReadLines(const std::string& path);

  template <class T>
  static std::optional<T> DecodeRecord(const std::string& path, std::string_view line) {
    std::optional<std::string> text = DecryptNew(line, PLAYER_DATA_ENCRYPT_KEY());
    if (!text) {
      engine::Debug::LogError("JsonTextUtil: skipped a line of " + path + " that is not Base64");
      return std::nullopt;
    }
    T record{};
    engine::JsonResult result = engine::FromJsonText(*text, record);
    if (!result) {
      engine::Debug::LogError("JsonTextUtil: skipped a corrupt record in " + path + ": " + result.error);
      return std::nullopt;
    }
    return record;
  }
};

}  // namespace framework
