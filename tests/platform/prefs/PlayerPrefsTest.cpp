/*
 * Checks PlayerPrefs, and the PrefsStore beneath it, against a real SQLite file in a fresh
 * temporary directory for each test. The usual pattern is to write, flush or close, open the same
 * directory again and read back, which shows what reached the disk and not just what memory holds.
 * Some tests go round the class: they read the file through SQLite, damage it, lock it from a
 * second connection or kill a process that is writing it. PlayerPrefs is state shared by the whole
 * process, so every test has to leave it closed.
 */
#include "platform/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/FrameHooks.h"
#include "platform/prefs/PrefsStore.h"

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using engine::PrefsStore;

namespace {

class PlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the X's in place, so this must be a writable array and not a pointer to a
    // literal.
    char pattern[] = "/tmp/prefs-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    file_ = (fs::path(dir_) / "prefs.sqlite").string();
  }
  void TearDown() override {
    // The store is closed before its directory is removed, and the next test starts with none
    // open.
    PlayerPrefs::Close();
    fs::remove_all(dir_);
  }
  std::string dir_, file_;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST_F(PlayerPrefsTest, KeepsEachTypeAndGivesTheDefaultForAnotherType) {
  PlayerPrefs::Open(dir_);
  PlayerPrefs::SetInt("i", INT_MIN);
  PlayerPrefs::SetFloat("f", 0.1f);
  // The explicit length keeps the NUL byte, at which construction from a plain C string would
  // stop.
  PlayerPrefs::SetString("s", std::string("网络\0x", 7));
  for (int pass = 0; pass < 2; ++pass) {  // before and after a restart
    EXPECT_EQ(PlayerPrefs::GetInt("i"), INT_MIN);
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetString("s"), std::string("网络\0x", 7));
    EXPECT_EQ(PlayerPrefs::GetInt("f", 5), 5);
    EXPECT_EQ(PlayerPrefs::GetFloat("i", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 9), 9);
    EXPECT_TRUE(PlayerPrefs::HasKey("f"));
    EXPECT_FALSE(PlayerPrefs::HasKey("missing"));
    // Nothing in this test calls Flush, so the second pass passes only if the values are on disk
    // by the time Close returns.
    PlayerPrefs::Close();
    PlayerPrefs::Open(dir_);
  }
}

TEST_F(PlayerPrefsTest, OverwriteChangesTheTypeAndDeletesPersist) {
  PlayerPrefs::Open(dir_);
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetInt("b", 2);
  PlayerPrefs::SetInt("c", 3);
  // Puts all three keys in the file first, so that the overwrite and the delete below act on
  // stored rows and not just on unsaved changes.
  PlayerPrefs::Flush();
  PlayerPrefs::SetString("a", "now text");
  PlayerPrefs::DeleteKey("b");
  PlayerPrefs::Save();
  PlayerPrefs::Close();
  PlayerPrefs::Open(dir_);
  EXPECT_EQ(PlayerPrefs::GetString("a"), "now text");
  // Had the old integer survived beside the new text, this would give 1 and not the default.
  EXPECT_EQ(PlayerPrefs::GetInt("a", -1), -1);
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  EXPECT_EQ(PlayerPrefs::GetInt("c"), 3);

  // DeleteAll then new keys in the same frame: only the new keys remain.
  PlayerPrefs::DeleteAll();
  // Nothing has been flushed since DeleteAll, so reads must already hide keys that are still in
  // the file.
  EXPECT_FALSE(PlayerPrefs::HasKey("c"));
  // Order within the frame counts: if the flush applied the deletion after this write, "after"
  // would be lost too.
  PlayerPrefs::SetInt("after", 4);
  PlayerPrefs::Flush();
  PlayerPrefs::Close();
  PlayerPrefs::Open(dir_);
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_FALSE(PlayerPrefs::HasKey("c"));
  EXPECT_EQ(PlayerPrefs::GetInt("after"), 4);
}

TEST_F(PlayerPrefsTest, UsesWalAndOneTableOfKeyTypeValue) {
  PlayerPrefs::Open(dir_);
  PlayerPrefs::SetInt("k", 1);
  PlayerPrefs::Flush();
  sqlite3* db = nullptr;
  // A second, read-only connection looks at the file while PlayerPrefs still has it open. WAL is a
  // lasting property of the database file, so this connection reports it as well.
  ASSERT_EQ(sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &stmt, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "k");
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)), "int");
  EXPECT_EQ(sqlite3_column_int(stmt, 2), 1);
  // The same pointer is used for the next statement, and sqlite3_close refuses to close while a
  // statement is unfinalized.
  sqlite3_finalize(stmt);
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
  sqlite3_finalize(stmt);
  sqlite3_close(db);
}

// A child process writes keys frame by frame and is killed with SIGKILL in the
// middle of a frame: the next start reads every key of the completed frames.
TEST_F(PlayerPrefsTest, KilledProcessLosesNoCompletedFrame) {
  constexpr int kFrames = 20, kKeysPerFrame = 25;
  // The child sends one byte on `ready` once its last frame is left open; `hold` then keeps it
  // blocked until the signal comes.
  int ready[2], hold[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(hold), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    // If the child kept its own copy of this write end, its read on `hold` could never see end of
    // file should the parent go away.
    close(hold[1]);
    PlayerPrefs::Open(dir_);
    for (int frame = 0; frame < kFrames; ++frame) {
      for (int k = 0; k < kKeysPerFrame; ++k) {
        // Values tell frame and key apart: frame 3, key 7 is stored as "f3k7" = 307.
        PlayerPrefs::SetInt("f" + std::to_string(frame) + "k" + std::to_string(k), frame * 100 + k);
      }
      PlayerPrefs::SetString("last", std::to_string(frame));
      PlayerPrefs::Flush();  // end of frame
    }
    PlayerPrefs::SetInt("unfinished", 1);  // a frame that never ends
    char byte = 1;
    // Sent after all 20 flushes, so the parent cannot kill too early. _exit leaves without running
    // the exit handlers and test teardown inherited from the parent.
    if (write(ready[1], &byte, 1) != 1) _exit(3);
    char wait;
    // Repeats only on an error such as an interrupted call; end of file returns 0 and ends the
    // loop.
    while (read(hold[0], &wait, 1) < 0) {
    }
    _exit(0);  // only reached if the parent failed to kill
  }
  close(ready[1]);
  close(hold[0]);
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  ASSERT_EQ(kill(child, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Proves that the signal ended the child, which therefore had no chance to close its store.
  ASSERT_TRUE(WIFSIGNALED(status));
  close(ready[0]);
  close(hold[1]);

  PlayerPrefs::Open(dir_);
  // What a killed writer leaves behind must be recovered as a normal store, not treated as damage.
  EXPECT_EQ(PlayerPrefs::Store().setAsidePath(), "");
  for (int frame = 0; frame < kFrames; ++frame) {
    for (int k = 0; k < kKeysPerFrame; ++k) {
      ASSERT_EQ(PlayerPrefs::GetInt("f" + std::to_string(frame) + "k" + std::to_string(k), -1),
                frame * 100 + k);
    }
  }
  EXPECT_EQ(PlayerPrefs::GetString("last"), std::to_string(kFrames - 1));
  EXPECT_FALSE(PlayerPrefs::HasKey("unfinished"));
}

TEST_F(PlayerPrefsTest, DamagedStoreIsSetAsideAndAFreshOneStarts) {
  struct Case { const char* name; void (*make)(const std::string& file); };
  for (const Case& c : {
           Case{"garbage", [](const std::string& file) {
                  std::ofstream(file, std::ios::binary) << std::string(5000, 'x');
                }},
           Case{"foreign table", [](const std::string& file) {
                  sqlite3* db = nullptr;
                  sqlite3_open(file.c_str(), &db);
                  // A valid database, but its prefs table lacks the expected columns.
                  sqlite3_exec(db, "CREATE TABLE prefs (name TEXT)", nullptr, nullptr, nullptr);
                  sqlite3_close(db);
                }},
           Case{"truncated", [](const std::string& file) {
                  {
                    // The inner block destroys the store before the file is cut. The values alone
                    // come to 500 * 200 = 100,000 bytes, far more than the 3000 that are kept.
                    PrefsStore store(file);
                    for (int i = 0; i < 500; ++i) store.Set("key" + std::to_string(i), std::string(200, 'v'));
                  }
                  fs::resize_file(file, 3000);
                }},
       }) {
    SCOPED_TRACE(c.name);
    // Starts each case in an empty directory, so nothing set aside by the one before is left.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    c.make(file_);
    std::string before = ReadFile(file_);
    PlayerPrefs::Open(dir_);
    const std::string aside = PlayerPrefs::Store().setAsidePath();
    ASSERT_NE(aside, "");
    EXPECT_TRUE(ReadFile(aside) == before);  // kept whole for whoever wants to look at it
    EXPECT_TRUE(PlayerPrefs::Store().persistent());
    PlayerPrefs::SetInt("fresh", 1);
    PlayerPrefs::Close();
    PlayerPrefs::Open(dir_);
    EXPECT_EQ(PlayerPrefs::Store().setAsidePath(), "");
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
    PlayerPrefs::Close();
  }
}

TEST_F(PlayerPrefsTest, FailedFlushKeepsChangesForTheNextOne) {
  PlayerPrefs::Open(dir_);
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::Flush();
  // Another connection holds the write lock, so the frame's transaction fails.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
  // IMMEDIATE takes the write lock at once; a plain BEGIN would wait until the first write and
  // block nobody.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  PlayerPrefs::SetInt("b", 2);
  PlayerPrefs::DeleteKey("a");
  EXPECT_FALSE(PlayerPrefs::Store().Flush());
  EXPECT_TRUE(PlayerPrefs::Store().HasPendingChanges());
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);  // reads still see the change
  ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  // The retry has to carry both the new key and the deletion, which the reopened store then
  // confirms.
  EXPECT_TRUE(PlayerPrefs::Store().Flush());
  PlayerPrefs::Close();
  PlayerPrefs::Open(dir_);
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
}

TEST_F(PlayerPrefsTest, UnopenableDirectoryFallsBackToMemory) {
  fs::create_directories(file_);  // a directory where the file should be
  PlayerPrefs::Open(dir_);
  EXPECT_FALSE(PlayerPrefs::Store().persistent());
  // Unlike a damaged file, the obstacle is left where it is, and the store works from memory
  // alone.
  EXPECT_EQ(PlayerPrefs::Store().setAsidePath(), "");
  PlayerPrefs::SetInt("k", 3);
  PlayerPrefs::Flush();
  EXPECT_EQ(PlayerPrefs::GetInt("k"), 3);
  EXPECT_TRUE(fs::is_directory(file_));
}

TEST_F(PlayerPrefsTest, WritesBeforeOpenAreKeptAndFrameHooksFlush) {
  PlayerPrefs::Close();
  PlayerPrefs::SetInt("early", 5);  // in memory: no store is open yet
  PlayerPrefs::DeleteKey("gone");
  {
    // Fills the file behind PlayerPrefs' back while "early" and the deletion of "gone" are still
    // waiting. The block ends before Open, so the seed store is closed by then.
    PrefsStore seed(file_);
    seed.Set("gone", 1);
    seed.Set("kept", 2);
  }
  PlayerPrefs::Open(dir_);
  EXPECT_EQ(PlayerPrefs::GetInt("early"), 5);
  EXPECT_EQ(PlayerPrefs::GetInt("kept"), 2);
  EXPECT_FALSE(PlayerPrefs::HasKey("gone"));

  // Open merges the early changes but leaves them unsaved; the end-of-frame hook is what writes
  // them.
  EXPECT_TRUE(PlayerPrefs::Store().HasPendingChanges());
  engine::FrameHooks::Run(engine::FramePhase::EndOfFrame);
  EXPECT_FALSE(PlayerPrefs::Store().HasPendingChanges());
  // Each hook gets a change of its own, as the hook before it has left nothing pending.
  PlayerPrefs::SetInt("focus", 1);
  engine::FrameHooks::RunFocus(false);
  EXPECT_FALSE(PlayerPrefs::Store().HasPendingChanges());
  PlayerPrefs::SetInt("exit", 1);
  engine::FrameHooks::RunExit();
  EXPECT_FALSE(PlayerPrefs::Store().HasPendingChanges());
}
