/*
 * Checks the collector's records in both directions: the queue line built by BatchTrackDataText
 * against the general JSON writer, and the reply parsers against good and malformed text. The
 * tests share no state.
 */
#include "analytics/CollectorRecords.h"

#include <gtest/gtest.h>

#include "platform/json/Json.h"

namespace analytics {
namespace {

TEST(CollectorRecordsTest, QueueLineMatchesTheJsonWriterForAwkwardTexts) {
  const std::vector<EventParams> cases = {
      {},
      {{"level", "1"}},
      {{"quote\"d", "back\\slash"}, {"ctl", std::string("a\x01\n\tb")}, {"cn", "提现成功"}},
      {{"bad-utf8", std::string("\xff\xfe")}, {"", ""}},
  };
  for (const auto& params : cases) {
    BatchTrackData record{"Name \"x\"", 1766740000123, EventParams(params)};
    // The parameters' text is made first and passed in; the result must equal the writer's byte
    // for byte, escapes and invalid UTF-8 included.
    EXPECT_EQ(BatchTrackDataText(record, ExtendParamsText(record.extendParams)),
              engine::JsonText(ToJson(record)));
  }
}

TEST(CollectorRecordsTest, SettingsRoundTripInKeyOrder) {
  ConfigAuthData config = ParseConfigAuthData(
      R"({"data":[{"name":"A","off":1,"id":4}],"poolSize":10,"intervalTime":20,"extra":true})");
  // The input's key order and the unknown "extra" are gone, and the absent loginRetryCount is
  // written as 0.
  EXPECT_EQ(engine::JsonText(ToJson(config)),
            R"({"intervalTime":20,"poolSize":10,"loginRetryCount":0,"data":[{"id":4,"name":"A","off":1}]})");
  EXPECT_FALSE(ParseConfigAuthData("{}").data.has_value());
}

TEST(CollectorRecordsTest, MalformedRepliesThrow) {
  for (const char* text : {"", "[]", "{\"intervalTime\":\"30\"}", "{\"data\":{}}", "{\"data\":[1]}",
                           "{\"data\":[{\"id\":\"x\"}]}", "{\"intervalTime\": "}) {
    EXPECT_ANY_THROW(ParseConfigAuthData(text)) << text;
  }
  EXPECT_ANY_THROW(ParseEventHandlerData("{\"data\":\"no\"}"));
  EXPECT_FALSE(ParseEventHandlerData("{\"data\":null}").has_value());
}

}  // namespace
}  // namespace analytics
