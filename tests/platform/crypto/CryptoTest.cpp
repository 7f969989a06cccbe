/*
 * Checks hashing, Base64, UTF-8 handling and the seeded random generator against fixed values and
 * edge cases. The four areas are independent and the tests share no state. Malformed input gets as
 * much attention as good input: decoding has to report it, and text functions have to carry on
 * through it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/crypto/Base64.h"
#include "platform/crypto/Md5.h"
#include "platform/crypto/Random.h"
#include "platform/crypto/Utf8.h"

using namespace engine;

TEST(Md5, MatchesRfc1321Vectors) {
  struct Case { const char* input; const char* digest; };
  for (const Case& c : {
           Case{"", "d41d8cd98f00b204e9800998ecf8427e"},
           Case{"a", "0cc175b9c0f1b6a831c399e269772661"},
           Case{"abc", "900150983cd24fb0d6963f7d28e17f72"},
           Case{"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
           Case{"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
           Case{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
                "d174ab98d277d9f5a5611c2c9f419d9f"},
           Case{"1234567890123456789012345678901234567890123456789012345678901234567890"
                "1234567890",
                "57edf4a22be3c955ac49da2e2107b67a"},
       }) {
    EXPECT_EQ(Md5::Hex(c.input), c.digest) << '"' << c.input << '"';
  }
}

TEST(Md5, DigestsRawBytesIncludingZeroAndUtf8) {
  // The length is given explicitly because a string built from the literal alone would end at the
  // zero byte.
  EXPECT_EQ(Md5::Hex(std::string("a\0b", 3)), "70350f6027bce3713f6b76473084309b");
  EXPECT_EQ(Md5::Hex("网络"), Md5::Hex("\xe7\xbd\x91\xe7\xbb\x9c"));
  // The first byte of the digest listed above for "abc". The comparison holds only if bytes are
  // unsigned; as a signed char it would be negative.
  EXPECT_EQ(Md5::Digest("abc")[0], 0x90);
}

TEST(Base64, MatchesRfc4648Vectors) {
  struct Case { const char* plain; const char* encoded; };
  for (const Case& c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                        Case{"foob", "Zm9vYg=="}, Case{"fooba", "Zm9vYmE="},
                        Case{"foobar", "Zm9vYmFy"}}) {
    EXPECT_EQ(Base64::Encode(c.plain), c.encoded);
    // Each pair is checked in both directions. The lengths 0 to 6 cover the three endings: no
    // padding, one sign and two.
    EXPECT_EQ(Base64::Decode(c.encoded), std::optional<std::string>(c.plain)) << c.encoded;
  }
}

TEST(Base64, RoundTripsEveryByteValue) {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
  // 37 leaves remainder 1 when divided by 3, so the lengths 0, 37, 74 and so on pass through each
  // padding case.
  for (size_t n = 0; n <= bytes.size(); n += 37) {
    std::string part = bytes.substr(0, n);
    EXPECT_EQ(Base64::Decode(Base64::Encode(part)), part);
  }
  // These bytes begin with two groups of six set bits, which shows that '/' is used and not the
  // '_' of the URL form.
  EXPECT_EQ(Base64::Encode("\xff\xfe"), "//4=");
}

TEST(Base64, DecodeRejectsMalformedText) {
  // In turn: a lone character, data after padding, too much padding, a line break, a leading
  // space, the two URL-form characters, two encoded texts joined together, and padding in front.
  for (const char* bad : {"Z", "Zg=a", "Z===", "Zm9v\n", " Zm9v", "Zm-v", "Zm9v_A==", "Zg==Zg==",
                          "=Zg="}) {
    EXPECT_FALSE(Base64::Decode(bad).has_value()) << '"' << bad << '"';
  }
  // Missing padding is tolerated.
  EXPECT_EQ(Base64::Decode("Zg"), std::optional<std::string>("f"));
  EXPECT_EQ(Base64::Decode("Zm8"), std::optional<std::string>("fo"));
}

TEST(Utf8, CountsAndCutsOnCodePointBoundaries) {
  const std::string text = "a网\xf0\x9f\x98\x80z";  // 1 + 3 + 4 + 1 bytes
  EXPECT_EQ(Utf8::CountCodePoints(text), 4u);
  EXPECT_EQ(Utf8::CountCodePoints(""), 0u);
  EXPECT_EQ(Utf8::Left(text, 0), "");
  EXPECT_EQ(Utf8::Left(text, 2), "a网");
  EXPECT_EQ(Utf8::Left(text, 3), "a网\xf0\x9f\x98\x80");
  EXPECT_EQ(Utf8::Left(text, 99), text);
  // The limit is in bytes here, not characters. A character that does not fit whole is dropped: 3
  // bytes would split the second one, which fills bytes 2 to 4, so only "a" is left, and the last
  // but one needs a limit of 8.
  for (auto [bytes, expected] : std::vector<std::pair<size_t, std::string>>{
           {0, ""}, {1, "a"}, {2, "a"}, {3, "a"}, {4, "a网"}, {7, "a网"}, {8, "a网\xf0\x9f\x98\x80"},
           {9, text}, {50, text}}) {
    EXPECT_EQ(Utf8::CutToBytes(text, bytes), expected) << bytes;
  }
}

TEST(Utf8, MalformedBytesCountOnceAndNeverThrow) {
  // Stray continuation, truncated lead, overlong form, surrogate.
  for (const std::string bad : {"\x80", "\xe7\xbd", "\xc0\xaf", "\xed\xa0\x80"}) {
    EXPECT_FALSE(Utf8::IsValid(bad));
    // Each bad byte counts as one character, so the count equals the size in bytes.
    EXPECT_EQ(Utf8::CountCodePoints(bad), bad.size());
  }
  EXPECT_TRUE(Utf8::IsValid("a网\xf0\x9f\x98\x80"));
  // The literal is split because "\xbda" would be read as one longer hex escape. The two stray
  // bytes use up both characters, so the "a" is cut.
  EXPECT_EQ(Utf8::Left("\xe7\xbd" "a", 2), "\xe7\xbd");
}

TEST(Utf8, ConvertsToAndFromUtf16) {
  const std::string text = "a网\xf0\x9f\x98\x80";
  std::u16string units = Utf8::ToUtf16(text);
  EXPECT_EQ(units, (std::u16string{u'a', u'\u7f51', char16_t(0xd83d), char16_t(0xde00)}));
  EXPECT_EQ(Utf8::FromUtf16(units), text);
  // What cannot be converted turns into U+FFFD in either direction; "\xef\xbf\xbd" is that
  // character in UTF-8.
  EXPECT_EQ(Utf8::ToUtf16("\x80"), std::u16string(1, u'\uFFFD'));
  EXPECT_EQ(Utf8::FromUtf16(std::u16string(1, char16_t(0xd800))), "\xef\xbf\xbd");
}

TEST(Random, SameSeedGivesSameSequence) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    int x = a.Range(0, 1000);
    EXPECT_EQ(x, b.Range(0, 1000));
    // A single draw may agree by chance under two seeds, so one difference in the hundred draws is
    // enough.
    differs |= x != c.Range(0, 1000);
  }
  EXPECT_TRUE(differs);
  // Pinned so a change of generator shows up as a change of every seeded game.
  Random pinned(7);
  EXPECT_EQ(pinned.NextUInt64(), 12923355070828475994ull);
  Random ranged(7);
  std::vector<int> draws;
  for (int i = 0; i < 5; ++i) draws.push_back(ranged.Range(0, 100));
  // Pins the mapping from raw numbers to a range as well, which could change while the raw
  // sequence stays the same.
  EXPECT_EQ(draws, (std::vector<int>{94, 74, 38, 64, 64}));
}

TEST(Random, IntRangeExcludesMaxAndCoversTheRest) {
  Random random(1);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int x = random.Range(-3, 4);
    ASSERT_GE(x, -3);
    ASSERT_LT(x, 4);
    seen.insert(x);
  }
  // The values -3 to 3 make seven, and 2000 draws are plenty to meet each of them.
  EXPECT_EQ(seen.size(), 7u);
  EXPECT_EQ(random.Range(5, 5), 5);
  // An empty or reversed range returns its first argument.
  EXPECT_EQ(random.Range(5, 2), 5);
  // This span is 2^32 - 1, too large for a 32-bit int, so the width has to be computed in a wider
  // or unsigned type.
  int wide = random.Range(INT32_MIN, INT32_MAX);
  EXPECT_LT(wide, INT32_MAX);
}

TEST(Random, FloatRangeAndValueStayInsideInclusiveBounds) {
  Random random(9);
  float lowest = 1, highest = 0;
  for (int i = 0; i < 5000; ++i) {
    float v = random.value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
    float r = random.Range(-2.5f, 7.0f);
    ASSERT_GE(r, -2.5f);
    ASSERT_LE(r, 7.0f);
    // Unlike the int form, the float form accepts reversed bounds and still returns a value
    // between them.
    float swapped = random.Range(3.0f, 1.0f);
    ASSERT_GE(swapped, 1.0f);
    ASSERT_LE(swapped, 3.0f);
  }
  // Shows that the values really spread towards both ends rather than merely staying inside the
  // bounds.
  EXPECT_LT(lowest, 0.01f);
  EXPECT_GT(highest, 0.99f);
  EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
}
