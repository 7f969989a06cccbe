/*
 * Checks the general helpers for signatures, ids, time, JSON text, versions, weighted choice and
 * curves against fixed values. Time comes from the fixture's clock and stored ids from
 * PlayerPrefs, so the cases can move the clock or erase the store and see what is made anew. Most
 * other helpers depend on their arguments alone.
 */
#include "framework/utils/GameUtils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <stdexcept>

#include "framework/FrameworkTestEnv.h"
#include "framework/utils/BezierUtils.h"
#include "platform/crypto/Random.h"

using framework::GameUtils;

namespace {
class GameUtilsTest : public testenv::FrameworkTest {};
}  // namespace

// The request signature: md5(userID + content + time + signing key), pinned by
// digests made outside the program with the key of data/Configs/AppConfig.json.
TEST_F(GameUtilsTest, NetSignGoldenVectors) {
  // The cases cover what could change the hashed text: a minus sign, an id too large for 32 bits,
  // and content outside ASCII, which is hashed as its UTF-8 bytes.
  struct Case {
    int64_t user;
    std::string content;
    int64_t time;
    std::string sign;
  } cases[] = {
      {7, "{}", 99, "a745490c02cb7b6fb15ad5391fe359dc"},
      {-7, "{}", 99, "96edeb4ed78d08466cf71028efc7b589"},
      {123456789012, "{\"a\":\"红包\"}", 1767225600000, "7850e6617158147a09dc6aa24379a9a2"},
  };
  for (const Case& c : cases) EXPECT_EQ(GameUtils::GetNetSign(c.user, c.content, c.time), c.sign) << c.content;
}

TEST_F(GameUtilsTest, Md5Forms) {
  EXPECT_EQ(GameUtils::MD5Encrypt("hello"), "5d41402abc4b2a76b9719d911017c592");
  // Length 16 is the middle of the full digest, characters 9 to 24. Another length, such as 8,
  // falls back to all 32, and empty input gives an empty text and not the digest of nothing.
  EXPECT_EQ(GameUtils::MD5Encrypt("hello", 16), "bc4b2a76b9719d91");
  EXPECT_EQ(GameUtils::MD5Encrypt("hello", 8), "5d41402abc4b2a76b9719d911017c592");
  EXPECT_EQ(GameUtils::MD5Encrypt(""), "");
}

TEST_F(GameUtilsTest, UdidIsMadeOnceAndRemadeAfterErase) {
  clock_.SetNowMs(1767225600123);
  std::string udid = GameUtils::GetUDID();
  EXPECT_TRUE(std::regex_match(udid, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}-1767225600123")))
      << udid;
  // The id ends in the time it was made. With the clock moved on, an id made anew would end in
  // 605123, so equality proves that the stored one was returned.
  clock_.AdvanceMs(5000);
  EXPECT_EQ(GameUtils::GetUDID(), udid);
  engine::PlayerPrefs::DeleteAll();
  std::string again = GameUtils::GetUDID();
  EXPECT_NE(again, udid);
  EXPECT_TRUE(again.ends_with("-1767225605123"));
}

TEST_F(GameUtilsTest, AccountWithoutAndroidIdIsAStoredGuid) {
  // The desktop has no Android id, so the account is a stored 32-digit GUID.
  std::string account = GameUtils::GetAccount();
  EXPECT_TRUE(std::regex_match(account, std::regex("[0-9a-f]{32}"))) << account;
  EXPECT_EQ(GameUtils::GetAccount(), account);
  EXPECT_EQ(engine::PlayerPrefs::GetString("quvi_account"), account);
}

TEST_F(GameUtilsTest, TimeTexts) {
  // Milliseconds below a full second are dropped, not rounded: 5999 ms shows as 05. Hours do not
  // wrap into days, so 123 hours stay 123.
  EXPECT_EQ(GameUtils::formatLeftTime(3600000 + 2 * 60000 + 5000 + 999), "01:02:05");
  EXPECT_EQ(GameUtils::formatLeftTime(0), "00:00:00");
  EXPECT_EQ(GameUtils::formatLeftTime(123LL * 3600000), "123:00:00");
  // ConvertTimeMillis takes milliseconds and ToLocalDateTime takes seconds. 45296000 ms are 12 h,
  // 34 min and 56 s.
  EXPECT_EQ(GameUtils::TimeFormat(GameUtils::ConvertTimeMillis(1767225600000 + 45296000)), "2026/01/01 12:34:56");
  EXPECT_EQ(GameUtils::TimeFormat(GameUtils::Jan1st1970), "1970/01/01 00:00:00");
  // UTC+8: the same instant reads eight hours later on the local clock.
  EXPECT_EQ(GameUtils::TimeFormat(GameUtils::ToLocalDateTime(1767225600)), "2026/01/01 08:00:00");
  EXPECT_EQ(GameUtils::ToUnixTimestamp(GameUtils::ToLocalDateTime(1767225600)), 1767225600);
  EXPECT_EQ(GameUtils::ToUnixTimestamp(GameUtils::ConvertTimeMillis(1767225600999)), 1767225600);
}

TEST_F(GameUtilsTest, DayHelpers) {
  // At this instant the UTC+8 clock already reads 07:00 on January 2. The results below hold only
  // if days are cut at UTC midnight.
  clock_.SetNowMs(1767225600000 + 23 * 3600000);  // 2026-01-01 23:00 UTC
  EXPECT_FALSE(GameUtils::isSameDay(0));
  EXPECT_TRUE(GameUtils::isSameDay(1767225600000));
  EXPECT_FALSE(GameUtils::isSameDay(1767225600000 - 1));
  // Here 0 stands for the current time, while isSameDay above takes 0 as the instant in 1970.
  EXPECT_EQ(GameUtils::getTodayZeroTime(0), 1767225600000);
  EXPECT_EQ(GameUtils::getTodayZeroTime(1767225600000 + 5), 1767225600000);
  // The two instants lie 1 ms apart but on either side of midnight, so the result counts calendar
  // days and not spans of 24 hours.
  EXPECT_EQ(GameUtils::GetTimeIntervalDays(GameUtils::ConvertTimeMillis(1767225600000 + 86399999),
                                           GameUtils::ConvertTimeMillis(1767225600000 + 86400000)),
            1);
}

TEST_F(GameUtilsTest, DictionaryToJsonKeepsSpacingAndEscapes) {
  EXPECT_EQ(GameUtils::DictionaryToJson(framework::StringPairs{{"k", "v"}}), "{\"k\": \"v\"}");
  EXPECT_EQ(GameUtils::DictionaryToJson(framework::StringPairs{{"level", "3"}, {"pos", "home"}}),
            "{\"level\": \"3\",\"pos\": \"home\"}");
  EXPECT_EQ(GameUtils::DictionaryToJson(framework::StringPairs{}), "{}");
  // Quotes, backslashes and control characters are escaped, so the text stays JSON.
  std::string text = GameUtils::DictionaryToJson(framework::StringPairs{{"a\"b", "c\\d\n\x01"}});
  EXPECT_EQ(text, "{\"a\\\"b\": \"c\\\\d\\n\\u0001\"}");
  auto back = GameUtils::JsonToDictionary(text);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].first, "a\"b");
  EXPECT_EQ(back[0].second, "c\\d\n\x01");
  // Numbers and booleans come back as their text, and the pairs keep the order of the input.
  EXPECT_EQ(GameUtils::JsonToDictionary("{\"n\": 5, \"b\": true, \"s\": \"x\"}"),
            (framework::StringPairs{{"n", "5"}, {"b", "true"}, {"s", "x"}}));
  EXPECT_TRUE(GameUtils::JsonToDictionary("not json").empty());
}

TEST_F(GameUtilsTest, TextHelpers) {
  EXPECT_EQ(GameUtils::Capitialize("debug"), "Debug");
  EXPECT_EQ(GameUtils::Capitialize(""), "");
  // Parts compare as numbers, so 1.10 is above 1.9, and a part that is absent counts as 0.
  struct {
    const char* a;
    const char* b;
    int expected;
  } versions[] = {{"1.2", "1.2.0", 0}, {"1.10", "1.9", 1}, {"1.9", "1.10", -1}, {"2", "1.99.99", 1}, {"0.0.1", "0.0.1", 0}};
  for (const auto& v : versions) EXPECT_EQ(GameUtils::compareVersion(v.a, v.b), v.expected) << v.a << " vs " << v.b;
  EXPECT_THROW(GameUtils::compareVersion("1.x", "1.0"), std::invalid_argument);
}

TEST_F(GameUtilsTest, WeightRandomNeverPicksZeroWeights) {
  // The fixed seed makes the run repeatable. Two equal weights over 2000 draws give about 1000
  // each, so 850 leaves ample room.
  engine::Random random(42);
  std::map<int, int> seen;
  for (int i = 0; i < 2000; ++i) ++seen[GameUtils::WeightRandom({0, 5, 0, 5}, random)];
  // The size is checked before seen[1] and seen[3] are read, because operator[] would add an
  // absent key.
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_GT(seen[1], 850);
  EXPECT_GT(seen[3], 850);
  EXPECT_EQ(GameUtils::WeightRandom({}, random), -1);
  EXPECT_EQ(GameUtils::WeightRandom({0, 0}, random), -1);
  EXPECT_EQ(GameUtils::WeightRandom({0, 0, 7}, random), 2);
}

TEST(BezierUtilsTest, QuadraticList) {
  struct P {
    float x = 0, y = 0;
    P operator+(const P& o) const { return {x + o.x, y + o.y}; }
    P operator*(float s) const { return {x * s, y * s}; }
  };
  // The list leaves out the start point and takes t = i/n for i from 1 to n. One point is
  // therefore the end itself; with two, the first is at t = 0.5, where y = 2 * 0.5 * 0.5 * 10 = 5.
  auto one = framework::BezierUtils::GetBeizerList(P{0, 0}, P{5, 10}, P{10, 0}, 1);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_FLOAT_EQ(one[0].x, 10);
  EXPECT_FLOAT_EQ(one[0].y, 0);
  auto two = framework::BezierUtils::GetBeizerList(P{0, 0}, P{5, 10}, P{10, 0}, 2);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_FLOAT_EQ(two[0].x, 5);
  EXPECT_FLOAT_EQ(two[0].y, 5);
  EXPECT_TRUE(framework::BezierUtils::GetBeizerList(P{}, P{}, P{}, 0).empty());
  auto cubic = framework::BezierUtils::CalculateCubicBezierPoint(0.5f, P{0, 0}, P{0, 8}, P{8, 8}, P{8, 0});
  EXPECT_FLOAT_EQ(cubic.x, 4);
  EXPECT_FLOAT_EQ(cubic.y, 6);
}
