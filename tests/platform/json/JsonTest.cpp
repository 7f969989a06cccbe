/*
 * Checks how records declared with the JSON_FIELDS macros travel to and from JSON. ToJsonText
 * writes a record, FromJsonText reads text and returns a JsonResult, and FromJson reads an already
 * parsed json value and throws JsonError on a mismatch. The tests build a fresh record each time,
 * so nothing carries over between them. The malformed-input table is run through both readers,
 * which must blame the same key path.
 */
#include "platform/json/Json.h"

#include <gtest/gtest.h>

using engine::FromJson;
using engine::FromJsonText;
using engine::json;
using engine::ToJsonText;

namespace records {

// The gap at 1 means the 2 in the written text can come only from the enumerator's value, not from
// its position.
enum class Kind { None = 0, Cash = 2 };

struct Base {
  int64_t userID = 0;
  std::string userType;
};
JSON_FIELDS(Base, void, userID, userType)

struct Task {
  int id = 0;
  std::string name;
  bool done = false;
};
JSON_FIELDS(Task, void, id, name, done)

struct Reply : Base {
  double money = 0;
  float rate = 0;
  int result = 1;  // a constructor default the reader must keep when the key is absent
  uint32_t count = 0;
  Kind kind = Kind::None;
  std::optional<std::string> note;
  std::vector<std::string> tags;
  std::vector<Task> tasks;
  Task current;
  std::map<std::string, int> limits;
  json extra;
};
// Naming Base as the second argument brings the inherited userID and userType into Reply's JSON,
// ahead of its own fields.
JSON_FIELDS(Reply, Base, money, rate, result, count, kind, note, tags, tasks, current, limits, extra)

struct Empty {};
JSON_FIELDS(Empty, void)

struct InClass {
  int a = 0;
  std::vector<int> b;
  // The in-class form must leave the struct an aggregate, because the writer test builds
  // InClass{3, {4, 5}} directly.
  JSON_FIELDS_IN_CLASS(InClass, void, a, b)
};

}  // namespace records

using namespace records;

TEST(Json, WriterUsesDeclarationOrderBaseFirstAndAbsentTextAsEmpty) {
  Reply r;
  r.userID = -7;
  r.money = 1.5;
  r.rate = 0.1f;
  r.kind = Kind::Cash;
  r.tags = {"a", "b"};
  r.tasks = {{1, "x", true}};
  r.current.name = "cur";
  // Fields left unset still appear: an empty note gives "", limits gives {} and extra gives null.
  // The float 0.1f widened to double is about 0.10000000149, so getting 0.1 here means floats are
  // written at float precision.
  EXPECT_EQ(ToJsonText(r),
            R"({"userID":-7,"userType":"","money":1.5,"rate":0.1,"result":1,"count":0,"kind":2,)"
            R"("note":"","tags":["a","b"],"tasks":[{"id":1,"name":"x","done":true}],)"
            R"("current":{"id":0,"name":"cur","done":false},"limits":{},"extra":null})");
  EXPECT_EQ(ToJsonText(Empty{}), "{}");
  EXPECT_EQ(ToJsonText(InClass{3, {4, 5}}), R"({"a":3,"b":[4,5]})");
}

TEST(Json, RoundTripsEveryFieldKind) {
  Reply r;
  r.userID = INT64_MIN;
  r.userType = "网络 \"quoted\"\n";
  r.money = 1234567.891;
  r.rate = 3.25f;
  r.result = -2;
  // UINT32_MAX does not fit a signed 32-bit integer, so a reader that went through int would lose
  // it.
  r.count = UINT32_MAX;
  r.kind = Kind::Cash;
  r.note = "n";
  r.tags = {"", "z"};
  r.tasks = {{1, "a", false}, {2, "b", true}};
  r.current = {9, "c", true};
  r.limits = {{"x", 1}, {"y", -1}};
  r.extra = json::parse(R"({"k":[1,"two",null]})");
  Reply back;
  ASSERT_TRUE(FromJsonText(ToJsonText(r), back));
  // Comparing texts covers all fields at once, but a value lost by the writer would be missing
  // from both sides. The direct checks below catch that for some of them.
  EXPECT_EQ(ToJsonText(back), ToJsonText(r));
  EXPECT_EQ(back.userID, INT64_MIN);
  EXPECT_EQ(back.count, UINT32_MAX);
  EXPECT_EQ(back.tasks[1].name, "b");
  EXPECT_EQ(back.extra["k"][1], "two");
}

TEST(Json, ReaderFillsByExactKeyAndLeavesTheRest) {
  Reply r;
  r.money = 9;
  r.tags = {"kept"};
  r.current.name = "keep me";
  // 3.0 is accepted for the integer count because it has no fraction, while 1.5 for userID is
  // refused in the table of malformed inputs.
  ASSERT_TRUE(FromJsonText(
      R"({"Money":5,"userType":"B","unknown":{"deep":[1]},"current":{"id":4},"count":3.0})", r));
  EXPECT_EQ(r.money, 9);  // "Money" is not "money"
  EXPECT_EQ(r.userType, "B");
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(r.count, 3u);
  EXPECT_EQ(r.tags, std::vector<std::string>{"kept"});
  EXPECT_EQ(r.current.id, 4);
  EXPECT_EQ(r.current.name, "keep me");  // nested records are filled, not replaced
}

TEST(Json, NullsLeaveFieldsAndClearTexts) {
  Reply r;
  r.money = 2;
  r.userType = "A";
  r.note = "x";
  // Null acts by field type: the number keeps its 2, the string is emptied and the optional loses
  // its value.
  ASSERT_TRUE(FromJsonText(R"({"money":null,"userType":null,"note":null,"tasks":null})", r));
  EXPECT_EQ(r.money, 2);
  EXPECT_EQ(r.userType, "");
  EXPECT_FALSE(r.note.has_value());
}

TEST(Json, MalformedInputsFailWithTheKeyAndLeaveTheRecordWhole) {
  // The key is the full path to the bad value, or empty when the top level itself is not an
  // object.
  struct Case { const char* text; const char* key; };
  // Dots join record fields and map keys, and brackets hold zero-based indexes, so the second
  // task's id is tasks[1].id. Limits follow the field's type: 9223372036854775808 is one above
  // INT64_MAX, and 3000000000 is above INT_MAX.
  for (const Case& c : {
           Case{R"({"money":"5"})", "money"},
           Case{R"({"userID":1.5})", "userID"},
           Case{R"({"userID":9223372036854775808})", "userID"},
           Case{R"({"result":3000000000})", "result"},
           Case{R"({"count":-1})", "count"},
           Case{R"({"userType":5})", "userType"},
           Case{R"({"current":{"done":1}})", "current.done"},
           Case{R"({"current":[]})", "current"},
           Case{R"({"tags":"a,b"})", "tags"},
           Case{R"({"tags":["a",2]})", "tags[1]"},
           Case{R"({"tasks":[{"id":1},{"id":"2"}]})", "tasks[1].id"},
           Case{R"({"limits":{"x":true}})", "limits.x"},
           Case{R"({"kind":"Cash"})", "kind"},
           Case{R"([1,2])", ""},
           Case{R"("text")", ""},
       }) {
    Reply r;
    // Values other than the defaults reveal a failed read that resets or overwrites the record.
    r.money = 7;
    r.userType = "keep";
    std::string expectedKey = c.key;
    engine::JsonResult result = FromJsonText(c.text, r);
    EXPECT_FALSE(result.ok()) << c.text;
    if (!expectedKey.empty()) {
      // The quotes matter: a search for "current" must not be satisfied by a message about
      // "current.done".
      EXPECT_NE(result.error.find("\"" + expectedKey + "\""), std::string::npos) << result.error;
    }
    EXPECT_EQ(r.money, 7) << c.text;
    EXPECT_EQ(r.userType, "keep") << c.text;
    // The tree reader agrees with the text reader.
    try {
      Reply fromTree;
      FromJson(json::parse(c.text), fromTree);
      // ADD_FAILURE does not return, so the remaining inputs are still tried.
      ADD_FAILURE() << "tree reader accepted " << c.text;
    } catch (const engine::JsonError& e) {
      EXPECT_EQ(e.key(), expectedKey) << c.text;
    }
  }
}

TEST(Json, MalformedTextIsAnErrorNotAThrow) {
  // Many of these faults sit under x, which Reply does not declare, so values that are skipped
  // must still be checked for syntax. 1e400 is well formed but beyond the largest double, about
  // 1.8e308.
  for (const char* text : {"", "{", R"({"money":})", R"({"a":1,})", "{'a':1}", "nul", "{}x",
                           "\xff", R"({"money":01})", R"({"money":1.})", R"({"money":-})",
                           R"({"money":.5})", R"({"money":1e})", R"({"x":"\q"})",
                           R"({"x":"\ud800"})", R"({"x":"\udc00x"})", R"({"x":"abc)",
                           "{\"x\":\"a\tb\"}", "{\"x\":\"\xc3\"}", R"({"x":[1 2]})",
                           R"({"x" 1})", R"({"x":tru})", R"({"x":{"y":}})", R"({"x":[}})",
                           R"({"tags":["a",]})", R"({} {})", R"({"money":1e400})",
                           R"({"money":-1e400})"}) {
    Reply r;
    engine::JsonResult result = FromJsonText(text, r);
    EXPECT_FALSE(result.ok()) << text;
    EXPECT_NE(result.error.find("malformed JSON"), std::string::npos) << result.error;
  }
}

TEST(Json, TextReaderDecodesEscapesAndSkipsAnyUnknownValue) {
  Reply r;
  // With 100000 nested arrays, a reader that recursed once per level could run out of stack.
  std::string deep(100000, '[');
  deep += std::string(100000, ']');
  std::string text = R"({"unknown":)" + deep +
                     R"(,"userType":"a\"\\\/\b\f\n\r\t\u00e9\u7f51\ud83d\ude00",)"
                     R"( "other" : { "k" : [ true , false , null , -1.5e3 , "s" ] } ,)"
                     R"("extra":{"k":[1,{"z":null}]}, "money" : -0.25E1 })";
  ASSERT_TRUE(FromJsonText(text, r));
  EXPECT_EQ(r.userType, "a\"\\/\b\f\n\r\t\xc3\xa9\xe7\xbd\x91\xf0\x9f\x98\x80");
  EXPECT_EQ(r.money, -2.5);
  EXPECT_EQ(r.extra["k"][1]["z"], nullptr);
  // Escaped keys match their decoded names; duplicate keys: the last one wins.
  ASSERT_TRUE(FromJsonText(R"({"user\u0054ype":"esc","money":1,"money":2})", r));
  EXPECT_EQ(r.userType, "esc");
  EXPECT_EQ(r.money, 2);
}

TEST(Json, FromJsonThrowsJsonErrorNamingTheKey) {
  Reply r;
  try {
    FromJson(json::parse(R"({"tasks":[{"name":false}]})"), r);
    FAIL() << "no error";
  } catch (const engine::JsonError& e) {
    EXPECT_EQ(e.key(), "tasks[0].name");
  }
}

TEST(Json, TextOfInvalidUtf8IsReplacedNotThrown) {
  Base b;
  // The byte 0xff cannot occur in UTF-8, so the writer puts U+FFFD (ef bf bd) in its place.
  b.userType = "\xff";
  EXPECT_EQ(ToJsonText(b), "{\"userID\":0,\"userType\":\"\xef\xbf\xbd\"}");
}
