// Golden vectors for the byte formats of the red-packet protocol, checked
// against the client and the local server's independent implementation.
#include <gtest/gtest.h>

#include <string>

#include "platform/crypto/Md5.h"
#include "redpacket-server/ServerCodec.h"
#include "redpacket/core/CGGamePass.h"
#include "redpacket/core/RedPacketEnvironment.h"
#include "redpacket/core/RedPacketMyLangUtil.h"
#include "redpacket/core/RedPacketNetworkManager.h"
#include "RedPacketServerFixture.h"

namespace {

namespace rp = quvi::cashRedPacket;

// The two keys differ only in the case of their letters, so the vectors below also tell apart a
// codec that mixes them up.
const char* kTransportKey = "0123456789ABCDEF0123456789ABCDEF";
const char* kSignKey = "0123456789abcdef0123456789abcdef";
const int64_t kTime = 1700000000123;
// The digits of time are those of kTime, and the other values are the ones the first test sets.
// The text is compared whole, so field order and spacing count as well as the values.
const char* kBody =
    R"({"userID":100001,"userType":"B","time":1700000000123,"maxPassId":3,"playerLevel":2,"passType":0})";

// Bytes are read as unsigned char because a negative char would give a negative index into digits.
// The byte 0xE7, for example, becomes the two characters e and 7.
std::string Hex(const std::string& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out.push_back(digits[c >> 4]);
    out.push_back(digits[c & 15]);
  }
  return out;
}

class ProtocolCodec : public ::testing::Test {
 protected:
  // The reset has to come first, since it also resets the environment whose signKey and
  // currentTimeMillis are replaced here. The fixed clock keeps the expected bytes the same on each
  // run.
  void SetUp() override {
    redpacket_test::ResetRedPacketState();
    rp::RedPacketNetworkManager::SetSecretKey(kTransportKey);
    rp::RedPacketEnvironment::Instance().signKey = [] { return std::string(kSignKey); };
    rp::RedPacketEnvironment::Instance().currentTimeMillis = [] { return kTime; };
  }
  void TearDown() override { redpacket_test::ResetRedPacketState(); }
};

TEST_F(ProtocolCodec, RequestBodyAndSignatureMatchGoldenVectors) {
  rp::CGBase::UserId(100001);
  rp::CGBase::UserStrategy("B");
  auto request = std::make_shared<rp::CGGamePass>(3, 2);
  // This request is never sent, so the test fills in the common fields itself before BodyJson
  // reads them.
  request->userID = rp::CGBase::UserId();
  request->userType = rp::CGBase::UserStrategy();
  request->time = kTime;
  std::string json = engine::JsonText(request->BodyJson());
  EXPECT_EQ(json, kBody);

  // BuildHeaders gets the exact text that is encoded later, because the signature covers the body
  // as text. If no header is called sign, the string stays empty and the comparison fails.
  auto headers = rp::RedPacketNetworkManager::BuildHeaders(*request, json);
  std::string sign;
  for (auto& [name, value] : headers)
    if (name == "sign") sign = value;
  EXPECT_EQ(sign, "78d5174e40e04fe701ca6e94adca85a1");
  EXPECT_EQ(sign, rpserver::NetSign(100001, json, kTime, kSignKey));

  std::string wire = rp::RedPacketNetworkManager::MessageEncode(json, "1700000000123");
  // The encoded body is raw bytes, zero bytes included, so it is compared as hex. The server must
  // then recover the same text from the same key and timestamp.
  EXPECT_EQ(Hex(wire),
            "554878025707604e6b6c102b0c2e00317d7573447966415e5c610f2e20281773527065597f597a737959465b57775d4669677c"
            "007a6c5a360f0705320b7470457e70704f7a414e28201402711376714a53005c5b795a5f4b7e707a46507472006c6f72741b1a"
            "1928270579077f5a435c55707e43227311712601645e7f5a7209");
  EXPECT_EQ(rpserver::DecodeBody(wire, kTransportKey, "1700000000123"), std::optional<std::string>(json));
}

TEST_F(ProtocolCodec, SignatureDigestsIdBodyTimeAndKeyWithoutSeparators) {
  // user id 7, body {}, time 99; a negative id keeps its minus sign.
  EXPECT_EQ(engine::Md5::Hex(std::string("7{}99") + kSignKey), "c8414ef17b119cb86c7bd979deef2aeb");
  // The check above digests a string joined by hand. This one shows that NetSign digests the same
  // string, so a separator or another order of the parts would change the result.
  EXPECT_EQ(rpserver::NetSign(7, "{}", 99, kSignKey), "c8414ef17b119cb86c7bd979deef2aeb");
  EXPECT_EQ(rpserver::NetSign(-7, "{}", 99, kSignKey), "8025278c54b3647e4f69ba545563af38");
}

TEST_F(ProtocolCodec, ReplyIsUnscrambledWithTheServerTimestampNotTheRequestTime) {
  std::string reply = R"({"redMoney":0.25,"tip":"恭喜"})";
  // The server codec takes its key as an argument, while the client uses the one set in SetUp.
  // Both must be the same key for the decoding below to work.
  std::string wire = rpserver::EncodeBody(reply, kTransportKey, "1700000000999");
  EXPECT_EQ(Hex(wire),
            "5548784a6e6264795a0b742e26170c707d72064a7a66415e5c7e2d350a2e2a2f04587744056a5153795e0904");
  EXPECT_EQ(rp::RedPacketNetworkManager::MessageDecode(wire, "1700000000999"), std::optional<std::string>(reply));
  // A wrong timestamp may give no value or a wrong text, and the comparison accepts either.
  EXPECT_NE(rp::RedPacketNetworkManager::MessageDecode(wire, "1700000000123"), std::optional<std::string>(reply));
}

TEST_F(ProtocolCodec, ScramblingTwiceGivesBackTheText) {
  std::string base64 = rp::RedPacketNetworkManager::EncodeBase64(kBody);
  std::string twice = base64;
  rp::RedPacketMyLangUtil::ScrambleBytes(twice, "KEY1700000000123");
  // Without this check, a scramble that left the text unchanged would pass the test too.
  EXPECT_NE(twice, base64);
  rp::RedPacketMyLangUtil::ScrambleBytes(twice, "KEY1700000000123");
  EXPECT_EQ(twice, base64);

  // The UTF-16 form is its own inverse for any text, and equals the byte form on ASCII.
  std::u16string text = u"红包 0.3元 abc";
  // The text has 11 UTF-16 units and the key 8, so the round trip also covers a text longer than
  // its key.
  std::u16string key = u"2FEB59ED";
  EXPECT_EQ(rp::RedPacketMyLangUtil::Decrypt(rp::RedPacketMyLangUtil::Encrypt(text, key), key), text);
  // Base64 text is ASCII, so each byte becomes one UTF-16 unit and the two forms can be compared
  // position by position.
  std::u16string ascii(base64.begin(), base64.end());
  std::u16string units = rp::RedPacketMyLangUtil::Encrypt(ascii, u"KEY1700000000123");
  std::string bytes = base64;
  rp::RedPacketMyLangUtil::ScrambleBytes(bytes, "KEY1700000000123");
  EXPECT_EQ(std::u16string(bytes.begin(), bytes.end()), units);
}

TEST_F(ProtocolCodec, StrategyAReplacementWordUnscramblesWithItsKey) {
  // The stored word and its key belong together: changing one without the other makes this decrypt
  // to something else.
  EXPECT_EQ(rp::RedPacketMyLangUtil::Decrypt(rp::RedPacketMyLangUtil::paipai, rp::RedPacketMyLangUtil::paipaiKey),
            u"红包");
}

TEST_F(ProtocolCodec, BodiesThatAreNotScrambledBase64DoNotDecode) {
  // The third body is made by the server codec with the right key and timestamp, so it gets
  // through unscrambling and Base64. It is refused only because the bytes FF FE are not valid
  // UTF-8.
  struct Case {
    const char* name;
    std::string body;
  } cases[] = {
      {"plain text", "*** this is not base64 ***"},
      {"high bytes", std::string("\xE7\xBA\xA2\xE5\x8C\x85", 6)},
      {"base64 of invalid UTF-8", rpserver::EncodeBody(std::string("\xFF\xFE", 2), kTransportKey, "1")},
  };
  for (const Case& c : cases)
    EXPECT_FALSE(rp::RedPacketNetworkManager::MessageDecode(c.body, "1").has_value()) << c.name;
  // An empty body decodes to an empty text (nothing is queued for it).
  EXPECT_EQ(rp::RedPacketNetworkManager::MessageDecode("", "1"), std::optional<std::string>(""));
}

}  // namespace
