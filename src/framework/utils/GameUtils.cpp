/*
 * Gathers stateless helpers over the platform's clock, random source, preference store and JSON
 * parser, plus one flag for the log state. Day arithmetic floors UTC time points to whole days,
 * and both date formats end in one shared formatter. Local times differ from UTC by the offset the
 * clock reports, added in one direction and subtracted in the other. Generated ids are written to
 * the preference store when first made, so later calls read the same text back.
 */
#include "framework/utils/GameUtils.h"

#include <cctype>
#include <cstdio>
#include <stdexcept>

#include "framework/android/DeviceUtils.h"
#include "framework/config/AppConfig.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/crypto/Md5.h"
#include "platform/crypto/Random.h"
#include "platform/json/Json.h"
#include "platform/prefs/PlayerPrefs.h"

namespace framework {

using namespace std::chrono;

namespace {

std::string TwoDigits(int64_t value) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(value));
  return buf;
}

// Expects the split its callers make: a floored day and the remainder, which is therefore never
// negative and stays below 24 hours.
std::string FormatParts(sys_days day, milliseconds timeOfDay) {
  year_month_day ymd{day};
  hh_mm_ss<milliseconds> hms{timeOfDay};
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d/%02u/%02u %02lld:%02lld:%02lld", int(ymd.year()),
                unsigned(ymd.month()), unsigned(ymd.day()), static_cast<long long>(hms.hours().count()),
                static_cast<long long>(hms.minutes().count()),
                static_cast<long long>(hms.seconds().count()));
  return buf;
}

// JSON string escaping (quotes, backslash, control characters).
void AppendEscaped(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        // The unsigned cast matters where char is signed: bytes of multi-byte UTF-8 characters
        // would be negative, pass this test and be escaped one by one. As unsigned they are 0x80
        // or more and are copied unchanged.
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(c));
          out += buf;
        } else {
          out += c;
        }
    }
  }
}

template <class Pairs>
std::string PairsToJson(const Pairs& dict) {
  std::string out = "{";
  bool first = true;
  for (const auto& [key, value] : dict) {
    if (!first) out += ",";
    first = false;
    out += '"';
    AppendEscaped(out, key);
    out += "\": \"";
    AppendEscaped(out, value);
    out += '"';
  }
  out += "}";
  return out;
}

}  // namespace

int64_t GameUtils::CurrentTimeMillis() { return engine::Clock::Current().NowMs(); }

DateTime GameUtils::ConvertTimeMillis(int64_t timeInMillis) { return DateTime{milliseconds(timeInMillis)}; }

bool GameUtils::isSameDay(int64_t timeInMillis) {
  if (timeInMillis == 0) return false;
  // floor rounds towards the past, unlike duration_cast, which rounds towards zero; a time of -1
  // ms thus falls on 1969-12-31, not on 1970-01-01.
  return floor<days>(ConvertTimeMillis(timeInMillis)) == floor<days>(ConvertTimeMillis(CurrentTimeMillis()));
}

int64_t GameUtils::getTodayZeroTime(int64_t timeInMillis) {
  int64_t t = timeInMillis == 0 ? CurrentTimeMillis() : timeInMillis;
  // For example 90000000 ms, 01:00 on 1970-01-02, floors to day 1 and returns 86400000.
  return duration_cast<milliseconds>(floor<days>(ConvertTimeMillis(t)).time_since_epoch()).count();
}

int GameUtils::GetTimeIntervalDays(DateTime oldTime, DateTime nowTime) {
  // Counts midnights crossed, not spans of 24 hours: 23:59 to 00:01 the next day gives 1, and
  // 00:01 to 23:59 of one day gives 0. The result is negative when nowTime falls on an earlier
  // date.
  return static_cast<int>((floor<days>(nowTime) - floor<days>(oldTime)).count());
}

std::string GameUtils::TimeFormat(DateTime time) {
  sys_days day = floor<days>(time);
  return FormatParts(day, time - day);
}

std::string GameUtils::TimeFormat(LocalDateTime time) {
  local_days day = floor<days>(time);
  // Rewrapping the day count as sys_days only fits the formatter's parameter type; no zone shift
  // happens, so the wall-clock values are printed as they are.
  return FormatParts(sys_days{day.time_since_epoch()}, time - day);
}

std::string GameUtils::formatLeftTime(int64_t leftTime) {
  if (leftTime < 0) leftTime = 0;
  // Hours are not reduced to days: 90061000 ms gives 25 hours, then 61000 / 60000 = 1 minute and
  // 1000 / 1000 = 1 second, so "25:01:01".
  int64_t hours = leftTime / HOUR_IN_MILLIS;
  int64_t minutes = (leftTime % HOUR_IN_MILLIS) / MINUTE_IN_MILLIS;
  int64_t seconds = (leftTime % MINUTE_IN_MILLIS) / 1000;
  return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

int32_t GameUtils::ToUnixTimestamp(DateTime target) {
  return static_cast<int32_t>(duration_cast<seconds>(target.time_since_epoch()).count());
}

int32_t GameUtils::ToUnixTimestamp(LocalDateTime target) {
  // The count is wall-clock time, so the offset has to come off: with an offset of 28800 seconds,
  // 08:00 local on 1970-01-01 becomes 0.
  int64_t localMillis = target.time_since_epoch().count();
  int64_t offsetMillis = int64_t(engine::Clock::Current().UtcOffsetSeconds()) * 1000;
  return static_cast<int32_t>((localMillis - offsetMillis) / 1000);
}

LocalDateTime GameUtils::ToLocalDateTime(int64_t unixSeconds) {
  int64_t utcMillis = unixSeconds * 1000;
  return LocalDateTime{milliseconds(utcMillis + int64_t(engine::Clock::Current().UtcOffsetSeconds()) * 1000)};
}

LocalDateTime GameUtils::LocalNow() {
  return LocalDateTime{milliseconds(engine::Clock::Current().LocalNowMs())};
}

void GameUtils::RecordTime(const std::function<void()>& action, std::string_view name) {
  // The steady clock is used because a change of the system time during the action cannot distort
  // the difference.
  auto start = steady_clock::now();
  if (action) action();
  auto elapsed = duration_cast<milliseconds>(steady_clock::now() - start).count();
  engine::Debug::Log("Execute " + std::string(name) + ": " + std::to_string(elapsed) + "ms");
}

std::string GameUtils::NewGuid() {
  engine::Random& random = engine::Random::Default();
  uint64_t hi = random.NextUInt64();
  uint64_t lo = random.NextUInt64();
  // Version 4, variant 10xx.
  hi = (hi & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;
  lo = (lo & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
  char buf[40];
  // hi supplies the groups of 8, 4 and 4 digits, lo those of 4 and 12. With four hyphens that is
  // 36 characters, which fit the buffer with the terminator. The version digit leads the third
  // group, and the variant bits make the fourth begin with 8, 9, a or b.
  std::snprintf(buf, sizeof buf, "%08llx-%04llx-%04llx-%04llx-%012llx",
                static_cast<unsigned long long>(hi >> 32), static_cast<unsigned long long>((hi >> 16) & 0xFFFF),
                static_cast<unsigned long long>(hi & 0xFFFF), static_cast<unsigned long long>(lo >> 48),
                static_cast<unsigned long long>(lo & 0xFFFFFFFFFFFFull));
  return buf;
}

std::string GameUtils::GetUDID() {
  if (engine::PlayerPrefs::HasKey(CommonUtils_UDID)) return engine::PlayerPrefs::GetString(CommonUtils_UDID, "");
  std::string udid = NewGuid() + "-" + std::to_string(CurrentTimeMillis());
  engine::PlayerPrefs::SetString(CommonUtils_UDID, udid);
  return udid;
}

std::string GameUtils::GetAccount() {
  std::string androidId = DeviceUtils::getDeviceIdfa();
  // The device id takes precedence over a stored account and is not itself written to the store.
  if (!androidId.empty()) return androidId;
  std::string stored = engine::PlayerPrefs::GetString(AccountKey, "");
  if (!stored.empty()) return stored;
  std::string guid = NewGuid();
  std::string account;
  for (char c : guid)
    if (c != '-') account += c;
  engine::PlayerPrefs::SetString(AccountKey, account);
  return account;
}

std::string GameUtils::GetUserLabel() { return engine::PlayerPrefs::GetString(UserLabelKey, ""); }

// The order and decimal form of the parts belong to the signature; changing either changes the
// digest. The time is a parameter, so a caller can sign the same value it uses elsewhere.
std::string GameUtils::GetNetSign(int64_t userID, std::string_view content, int64_t currentTimeMillis) {
  std::string text = std::to_string(userID);
  text += content;
  text += std::to_string(currentTimeMillis);
  text += AppConfig::Instance().quviMd5Key;
  return MD5Encrypt(text);
}

std::string GameUtils::MD5Encrypt(std::string_view input) {
  if (input.empty()) return "";
  return engine::Md5::Hex(input);
}

std::string GameUtils::MD5Encrypt(std::string_view input, int length) {
  std::string full = MD5Encrypt(input);
  // An empty input yields an empty digest, and the size check keeps substr(8, 16) from throwing on
  // it.
  if (length == 16 && full.size() == 32) return full.substr(8, 16);
  return full;
}

std::string GameUtils::DictionaryToJson(const StringPairs& dict) { return PairsToJson(dict); }

std::string GameUtils::DictionaryToJson(const std::map<std::string, std::string>& dict) {
  return PairsToJson(dict);
}

StringPairs GameUtils::JsonToDictionary(std::string_view jsonText) {
  StringPairs out;
  std::optional<engine::json> parsed = engine::ParseJson(jsonText);
  // Unparsable text, an array and an empty object all give the same empty list, so callers cannot
  // tell them apart.
  if (!parsed || !parsed->is_object()) return out;
  for (auto it = parsed->begin(); it != parsed->end(); ++it)
    out.emplace_back(it.key(), it.value().is_string() ? it.value().get<std::string>() : engine::JsonText(it.value()));
  return out;
}

std::string GameUtils::Capitialize(std::string_view s) {
  std::string out(s);
  // toupper is defined only for unsigned char values and EOF, hence the cast before the call.
  if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
  return out;
}

int GameUtils::compareVersion(std::string_view versionOne, std::string_view versionTwo) {
  auto split = [](std::string_view v) {
    std::vector<long long> parts;
    size_t start = 0;
    while (true) {
      size_t dot = v.find('.', start);
      std::string part(v.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
      size_t used = 0;
      long long value = 0;
      try {
        value = std::stoll(part, &used);
      } catch (const std::exception&) {
        used = 0;
      }
      // used is the number of characters stoll consumed, so "1a" is refused with 1 of 2 read. A
      // number too large for long long also ends here, because the catch resets used to 0. Empty
      // parts, as in "1..2" or an empty version, throw too.
      if (part.empty() || used != part.size())
        throw std::invalid_argument("version part is not a number: \"" + part + "\"");
      parts.push_back(value);
      if (dot == std::string_view::npos) break;
      start = dot + 1;
    }
    return parts;
  };
  std::vector<long long> a = split(versionOne), b = split(versionTwo);
  for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    // Parts compare as numbers, so "1.2" is below "1.10", and padding with 0 makes "1" equal to
    // "1.0".
    long long x = i < a.size() ? a[i] : 0, y = i < b.size() ? b[i] : 0;
    if (x > y) return 1;
    if (x < y) return -1;
  }
  return 0;
}

int GameUtils::WeightRandom(const std::vector<int>& weights) { return WeightRandom(weights, engine::Random::Default()); }

// Draws r below the sum and returns the first index whose running total exceeds it. With weights
// 1, 0, 3 the sum is 4: r = 0 gives index 0, and r = 1 to 3 gives index 2. The strict comparison
// keeps a zero weight from being picked, and with all zeros no total exceeds r = 0. Weights are
// expected to be non-negative.
int GameUtils::WeightRandom(const std::vector<int>& weights, engine::Random& random) {
  long long sum = 0;
  for (int w : weights) sum += w;
  long long r = sum > 0 ? static_cast<long long>(random.Below(static_cast<uint64_t>(sum))) : 0;
  long long total = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    total += weights[i];
    if (total > r) return static_cast<int>(i);
  }
  return -1;
}

namespace {
bool g_logState = true;
}

// Sets the local flag and the engine switch together, since LogState answers from the flag without
// asking the engine.
void GameUtils::DebugLogState(bool state) {
  g_logState = state;
  engine::Debug::SetLogEnabled(state);
}

bool GameUtils::LogState() { return g_logState; }

int GameUtils::screenBoundsWidth() { return engine::Screen::width(); }
int GameUtils::screenBoundsHeight() { return engine::Screen::height(); }

}  // namespace framework
