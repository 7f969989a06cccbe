/*
 * Pins the on-disk format of JSON record files and how they are read back. Add appends one encoded
 * record per call, followed by an empty line, and ReadText and ReadTextToArray turn such a file
 * back into records. The cases check both directions: some compare the raw text of the file,
 * others append damaged lines by hand and check what the reader keeps.
 */
#include "framework/storage/JsonTextUtil.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "framework/FrameworkTestEnv.h"
#include "platform/crypto/Base64.h"

using framework::JsonTextUtil;

namespace {

struct EventRecord {
  std::string name;
  int n = 0;
};
JSON_FIELDS(EventRecord, void, name, n)

std::string ReadAll(const std::string& path) {
  // Binary mode keeps the bytes as they lie on disk, so comparisons and newline counts do not
  // depend on line ending translation.
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class JsonTextUtilTest : public testenv::FrameworkTest {};

}  // namespace

// The line of {"name":"a","n":1} under the key of data/Configs/AppConfig.json,
// made outside the program.
TEST_F(JsonTextUtilTest, LineFormatGoldenVector) {
  std::string path = StatePath("eventBatch.json");
  ASSERT_TRUE(JsonTextUtil::Add(path, EventRecord{"a", 1}));
  // The 18 bytes of JSON give 24 Base64 characters without padding. They outrun the 10-character
  // key, so the vector also pins that the key starts over at the eleventh byte.
  EXPECT_EQ(ReadAll(path), "ThpcUV5SEwMWVxcUEF4RDQBE\n\n");
  // Decoded and combined with the key again, the line gives the record's bytes.
  auto bytes = engine::Base64::Decode("ThpcUV5SEwMWVxcUEF4RDQBE");
  ASSERT_TRUE(bytes);
  EXPECT_EQ(JsonTextUtil::Conversion(*bytes, "5820371946"), "{\"name\":\"a\",\"n\":1}");
}

TEST_F(JsonTextUtilTest, TwoAddsGiveFourLinesAndReadBackInOrder) {
  std::string path = StatePath("eventBatch.json");
  EXPECT_FALSE(JsonTextUtil::IsHas(path));
  JsonTextUtil::Add(path, EventRecord{"first", 1});
  JsonTextUtil::Add(path, EventRecord{"第二", 2});
  std::string text = ReadAll(path);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4);
  auto records = JsonTextUtil::ReadTextToArray<EventRecord>(path);
  ASSERT_TRUE(records);
  ASSERT_EQ(records->size(), 2u);
  EXPECT_EQ((*records)[0].name, "first");
  EXPECT_EQ((*records)[1].name, "第二");
  EXPECT_EQ((*records)[1].n, 2);
}

TEST_F(JsonTextUtilTest, EmptyInputsWriteNothingAndMissingFilesReadAsNothing) {
  std::string path = StatePath("none.json");
  EXPECT_FALSE(JsonTextUtil::Add(path, std::string_view("")));
  EXPECT_FALSE(JsonTextUtil::Add("", std::string_view("{}")));
  EXPECT_FALSE(JsonTextUtil::IsHas(path));
  EXPECT_FALSE(JsonTextUtil::ReadText<EventRecord>(path));
  EXPECT_FALSE(JsonTextUtil::ReadTextToArray<EventRecord>(path));
}

TEST_F(JsonTextUtilTest, SingleRecordFile) {
  std::string path = StatePath("eventBatchConfig.json");
  JsonTextUtil::Add(path, EventRecord{"settings", 9});
  auto record = JsonTextUtil::ReadText<EventRecord>(path);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->name, "settings");
  JsonTextUtil::DeleteText({path, StatePath("absent.json")});
  EXPECT_FALSE(JsonTextUtil::IsHas(path));
}

// A crash mid-write leaves a torn last line; a hand-edited file may hold
// garbage. Those lines are skipped with a log line and the others kept.
TEST_F(JsonTextUtilTest, TornAndCorruptLinesAreSkipped) {
  std::string path = StatePath("eventBatch.json");
  JsonTextUtil::Add(path, EventRecord{"one", 1});
  {
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out << "!!not base64!!\n\n";
    out << JsonTextUtil::EncryptNew("{\"name\": 5}", "5820371946") << "\n\n";  // wrong type
  }
  JsonTextUtil::Add(path, EventRecord{"two", 2});
  std::string whole = ReadAll(path);
  std::string line = JsonTextUtil::EncryptNew("{\"name\":\"three\",\"n\":3}", "5820371946");
  {
    std::ofstream out(path, std::ios::app | std::ios::binary);
    // The 22 bytes of JSON make 32 Base64 characters. The first 16 still decode, to the 12 bytes
    // {"name":"thr, so it is the JSON parse that has to reject this line.
    out << line.substr(0, line.size() / 2);  // torn at the end
  }
  testenv::LogCapture log;
  auto records = JsonTextUtil::ReadTextToArray<EventRecord>(path);
  ASSERT_TRUE(records);
  ASSERT_EQ(records->size(), 2u);
  EXPECT_EQ((*records)[0].name, "one");
  EXPECT_EQ((*records)[1].name, "two");
  // One log line each for the garbage, the wrong type and the torn end. The empty lines between
  // records must not be counted as skipped.
  EXPECT_EQ(log.Count("JsonTextUtil: skipped"), 3);
}
