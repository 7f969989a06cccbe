#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Random;
}

namespace framework {

// A date-time in UTC, to the millisecond.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;
// A date-time on the local wall clock, to the millisecond.
using LocalDateTime = std::chrono::local_time<std::chrono::milliseconds>;
// Text pairs in insertion order (event parameters and the like).
using StringPairs = std::vector<std::pair<std::string, std::string>>;

// Shared helpers: time in milliseconds, device and account ids, the request
// signature, the user label, text helpers and weighted choice.
class GameUtils {
 public:
  // Preference keys and event names shared by several subsystems.
  static constexpr const char* CommonUtils_UDID = "__CommonUtils_UDID___";
  static constexpr const char* CommonUtils_OpenRewardAdTimes = "OpenRewardAdTimes";
  static constexpr const char* CommonUtils_TRACKIO = "TrackIOInit";
  static constexpr const char* CommonUtils_TRACKIOSEND = "TrackIOInitSend";
  static constexpr const char* CommonUtils_TrackIOFirstTime = "TrackIOFirstTime";
  static constexpr const char* CommonUtils_APPACTIVE = "APP_Active";
  static constexpr const char* CommonUtils_PlayerID = "PlayerId";
  static constexpr const char* CommonUtils_PlayerToken = "PlayerToken";
  static constexpr const char* CommonUtils_UserType = "Red_User_Type";
  static constexpr const char* CommonUtils_SubUserType = "Red_Sub_User_Type";
  static constexpr const char* AccountKey = "quvi_account";
  static constexpr const char* UserLabelKey = "userLabel";
  static constexpr int64_t DAY_IN_MILLIS = 86400000;
  static constexpr int64_t HOUR_IN_MILLIS = 3600000;
  static constexpr int64_t MINUTE_IN_MILLIS = 60000;
  static constexpr DateTime Jan1st1970{};

  // Time. Milliseconds count from 1970-01-01 00:00:00 UTC.
  static int64_t CurrentTimeMillis();
  static DateTime ConvertTimeMillis(int64_t timeInMillis);
  // False for 0; else whether the UTC date of the time is today's UTC date.
  static bool isSameDay(int64_t timeInMillis);
  // Midnight (UTC) of the day of the time, or of today for 0.
  static int64_t getTodayZeroTime(int64_t timeInMillis);
  // Whole days between the dates of two date-times, now minus old.
  static int GetTimeIntervalDays(DateTime oldTime, DateTime nowTime);
  // "yyyy/MM/dd HH:mm:ss".
  static std::string TimeFormat(DateTime time);
  static std::string TimeFormat(LocalDateTime time);
  // "HH:mm:ss" of a duration; hours may have more than two digits.
  static std::string formatLeftTime(int64_t leftTime);
  // Seconds since 1970 UTC; a local date-time is converted to UTC first.
  static int32_t ToUnixTimestamp(DateTime target);
  static int32_t ToUnixTimestamp(LocalDateTime target);
  static LocalDateTime ToLocalDateTime(int64_t unixSeconds);
  static LocalDateTime LocalNow();
  // Runs the action and logs how long it took.
  static void RecordTime(const std::function<void()>& action, std::string_view name);

  // Identifiers.
  // A GUID plus the creation time, made once and kept in the preference store.
  static std::string GetUDID();
  // The Android id when there is one, else a stored GUID (32 hex digits).
  static std::string GetAccount();
  static std::string GetUserLabel();

  // MD5 of userID, content, time and the signing key, concatenated without separators.
  static std::string GetNetSign(int64_t userID, std::string_view content, int64_t currentTimeMillis);
  // 32 lower-case hex digits of the MD5 of the UTF-8 text; "" for an empty input.
  static std::string MD5Encrypt(std::string_view input);
  // length 16: characters 8 to 23 of the 32-digit form; otherwise the 32-digit form.
  static std::string MD5Encrypt(std::string_view input, int length);

  // {"k": "v","k2": "v2"}: keys and values escaped as JSON strings.
  static std::string DictionaryToJson(const StringPairs& dict);
  static std::string DictionaryToJson(const std::map<std::string, std::string>& dict);
  // Each key of a JSON object with the text form of its value; empty for anything else.
  static StringPairs JsonToDictionary(std::string_view jsonText);
  static std::string Capitialize(std::string_view s);
  // 1, -1 or 0 comparing dotted versions part by part (missing parts are 0).
  // Throws std::invalid_argument for a part that is not a number.
  static int compareVersion(std::string_view versionOne, std::string_view versionTwo);

  // Index drawn with probability weight / sum; -1 for an empty list or all zeros.
  static int WeightRandom(const std::vector<int>& weights);
  static int WeightRandom(const std::vector<int>& weights, engine::Random& random);

  // Switches the engine's log output on or off.
  static void DebugLogState(bool state);
  static bool LogState();
  static int screenBoundsWidth();
  static int screenBoundsHeight();

  // A random GUID in its 36-character lower-case hyphenated form.
  static std::string NewGuid();
};

}  // namespace framework
