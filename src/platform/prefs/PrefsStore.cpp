/*
 * Keeps preferences in memory and mirrors them to a SQLite file. The constructor checks the file
 * and loads its rows into cache_, which answers Find from then on. Set, Delete and DeleteAll
 * change the cache at once and note the change in pending_ or deleteAll_; Flush replays those
 * notes into the database in one transaction. With no usable database db_ stays null and the same
 * calls work on memory alone.
 */
#include "platform/prefs/PrefsStore.h"

#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"

namespace engine {

namespace {

// These words are stored in the type column of the rows, so changing one makes rows already
// written under it unreadable to OpenFile, which skips them.
constexpr const char* kTypeInt = "int";
constexpr const char* kTypeFloat = "float";
constexpr const char* kTypeString = "string";

// Extended codes carry detail above the low byte, so the mask reduces them to the primary code:
// SQLITE_CORRUPT_INDEX is 779, and 779 & 0xff gives 11, SQLITE_CORRUPT. SQLITE_ERROR counts too,
// which covers a prefs table lacking the expected columns. Codes outside this list, such as
// SQLITE_BUSY, leave the file where it is.
bool IsCorruption(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR ||
         primary == SQLITE_FORMAT || primary == SQLITE_SCHEMA || primary == SQLITE_MISMATCH;
}

// The byte count is asked for after the text, since fetching the text may convert the value. Using
// that count keeps texts with embedded zero bytes whole; NULL becomes an empty string.
std::string Text(sqlite3_stmt* stmt, int column) {
  const char* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  return data ? std::string(data, static_cast<size_t>(sqlite3_column_bytes(stmt, column)))
              : std::string();
}

}  // namespace

PrefsStore::PrefsStore(const std::string& path) : path_(path) {
  if (path.empty()) return;
  std::string error;
  OpenOutcome outcome = OpenFile(path, error);
  if (outcome == OpenOutcome::Ok) return;
  // Only a damaged file is moved aside; a busy or unreadable one is left alone.
  if (outcome == OpenOutcome::Corrupt) {
    SetAside(path, error);
    // An empty setAsidePath_ means the rename failed and the damaged file still sits at `path`, so
    // a second open would meet it again.
    if (!setAsidePath_.empty() && OpenFile(path, error) == OpenOutcome::Ok) return;
  }
  Debug::LogError("PlayerPrefs: cannot open " + path + " (" + error +
                  "); keeping preferences in memory for this run");
  CloseFile();
}

PrefsStore::~PrefsStore() {
  Flush();
  CloseFile();
}

PrefsStore::OpenOutcome PrefsStore::OpenFile(const std::string& path, std::string& error) {
  CloseFile();
  OpenOutcome outcome = OpenOutcome::Ok;
  // Sorts the code into damaged or unavailable and returns false, so callers can write `ok =
  // fail(...)`. The message must be taken here, before CloseFile drops the handle it comes from.
  auto fail = [&](int code, const std::string& what) {
    outcome = IsCorruption(code) ? OpenOutcome::Corrupt : OpenOutcome::Unavailable;
    error = what + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
    return false;
  };
  int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    fail(rc, "open");
    // SQLite can hand out a handle even when opening fails, and that handle still has to be
    // closed.
    CloseFile();
    return outcome;
  }
  // A lock held by another connection is waited for up to 100 ms; after that the call reports
  // busy, which counts as unavailable and not as damage.
  sqlite3_busy_timeout(db_, 100);
  sqlite3_extended_result_codes(db_, 1);

  std::string mode, check, tables;
  auto firstColumn = [](void* out, int, char** values, char**) {
    auto* text = static_cast<std::string*>(out);
    // quick_check can return several rows, and this keeps the first one that has text.
    if (values[0] && text->empty()) *text = values[0];
    return 0;
  };
  // Everything is checked and read before anything is written, so a store that turns
  // out to be damaged is set aside exactly as it was found.
  bool ok = true;
  // Opening a database reads little or nothing of it, so a file that is no database at all usually
  // shows up here.
  if ((rc = sqlite3_exec(db_, "PRAGMA quick_check", firstColumn, &check, nullptr)) != SQLITE_OK) {
    ok = fail(rc, "check");
  } else if (check != "ok") {
    // The check itself ran without an error code, so there is nothing for fail() to sort and the
    // outcome is set by hand.
    outcome = OpenOutcome::Corrupt;
    error = "check: " + check;
    ok = false;
  } else if ((rc = sqlite3_exec(db_,
                                "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                                "name = 'prefs'",
                                firstColumn, &tables, nullptr)) != SQLITE_OK) {
    ok = fail(rc, "schema");
  }

  // Load every row into the cache; rows of unknown shape are skipped, not fatal.
  std::unordered_map<std::string, Value> loaded;
  sqlite3_stmt* select = nullptr;
  // `tables` is "0" when the prefs table does not exist yet, as in a new file; there is then
  // nothing to read.
  if (ok && tables != "0") {
    if ((rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &select,
                                 nullptr)) != SQLITE_OK)
      ok = fail(rc, "read");
    while (ok && (rc = sqlite3_step(select)) == SQLITE_ROW) {
      std::string key = Text(select, 0), type = Text(select, 1);
      int valueType = sqlite3_column_type(select, 2);
      if (type == kTypeInt && valueType == SQLITE_INTEGER) {
        sqlite3_int64 v = sqlite3_column_int64(select, 2);
        // SQLite integers have 64 bits. A stored 3000000000 does not fit an int, so it falls
        // through to the warning instead of being cut to another number.
        if (v >= INT_MIN && v <= INT_MAX) {
          loaded.emplace(std::move(key), static_cast<int>(v));
          continue;
        }
      } else if (type == kTypeFloat && (valueType == SQLITE_FLOAT || valueType == SQLITE_INTEGER)) {
        loaded.emplace(std::move(key), static_cast<float>(sqlite3_column_double(select, 2)));
        continue;
      } else if (type == kTypeString && valueType == SQLITE_TEXT) {
        loaded.emplace(std::move(key), Text(select, 2));
        continue;
      }
      // A skipped row stays in the file until its key is set or deleted, or everything is deleted.
      Debug::LogWarning("PlayerPrefs: skipping stored key \"" + key + "\" of unreadable type " +
                        type);
    }
    // The loop also ends on an error, and SQLITE_DONE alone proves that every row was seen.
    // Accepting a partial read would hide the remaining keys.
    if (ok && rc != SQLITE_DONE) ok = fail(rc, "read");
    sqlite3_finalize(select);
  }

  // A file made just now holds nothing to lose: setting it up (journal mode, table)
  // skips the disk flushes, which cost tens of milliseconds on a first launch.
  std::string pages;
  if (ok && tables == "0" &&
      sqlite3_exec(db_, "PRAGMA page_count", firstColumn, &pages, nullptr) == SQLITE_OK && pages == "0")
    sqlite3_exec(db_, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
  // The chain stops at its first failure, and the empty branch preserves an earlier one. The order
  // matters: synchronous=NORMAL comes after the table is made, which ends the OFF setting a new
  // file may have been given above.
  if (!ok) {
  } else if ((rc = sqlite3_exec(db_, "PRAGMA journal_mode=WAL", firstColumn, &mode, nullptr)) !=
             SQLITE_OK) {
    ok = fail(rc, "journal mode");
  } else if ((rc = sqlite3_exec(db_,
                                "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
                                "type TEXT NOT NULL, value) WITHOUT ROWID",
                                nullptr, nullptr, nullptr)) != SQLITE_OK) {
    ok = fail(rc, "create table");
  } else if ((rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr)) !=
             SQLITE_OK) {
    ok = fail(rc, "synchronous");
  } else if (mode != "wal") {
    // Another journal mode is accepted; transactions work there too.
    Debug::LogWarning("PlayerPrefs: journal mode is " + mode + ", not wal");
  }

  // Preparing resolves the table name, so this has to follow CREATE TABLE.
  if (ok && ((rc = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, type, value) "
                                           "VALUES (?, ?, ?)", -1, &upsert_, nullptr)) != SQLITE_OK ||
             (rc = sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?", -1, &remove_,
                                      nullptr)) != SQLITE_OK))
    ok = fail(rc, "prepare");
  if (!ok) {
    CloseFile();
    return outcome;
  }
  // Values set before the file opened stay pending and win over the file.
  for (auto& [key, value] : loaded) cache_.try_emplace(key, std::move(value));
  return OpenOutcome::Ok;
}

void PrefsStore::CloseFile() {
  // The statements belong to the connection and go first. Finalizing null does nothing, so this
  // can run at any stage of a partly finished open.
  sqlite3_finalize(upsert_);
  sqlite3_finalize(remove_);
  upsert_ = remove_ = nullptr;
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

void PrefsStore::SetAside(const std::string& path, const std::string& reason) {
  namespace fs = std::filesystem;
  CloseFile();
  long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
  std::string aside = path + ".corrupt-" + std::to_string(ms);
  std::error_code ec;
  fs::rename(path, aside, ec);
  if (ec) {
    Debug::LogError("PlayerPrefs: store " + path + " cannot be opened (" + reason +
                    ") nor moved aside: " + ec.message());
    return;
  }
  // The journal files belong to the old store; keep them beside it.
  for (const char* suffix : {"-wal", "-shm"}) {
    std::error_code ignored;
    // The suffix goes after the whole new name because SQLite looks for a journal under the
    // database's name plus "-wal".
    if (fs::exists(path + suffix, ignored)) fs::rename(path + suffix, aside + suffix, ignored);
  }
  setAsidePath_ = aside;
  Debug::LogError("PlayerPrefs: store " + path + " cannot be opened (" + reason + "); moved to " +
                  aside + ", starting a fresh store");
}

void PrefsStore::Set(std::string_view key, Value value) {
  std::string k(key);
  // The pending entry takes copies because the next line moves both key and value into the cache.
  pending_[k] = value;
  cache_[std::move(k)] = std::move(value);
}

// The pointer leads into the cache. It survives inserts of other keys, but not the deletion of
// this key or DeleteAll.
const PrefsStore::Value* PrefsStore::Find(std::string_view key) const {
  auto it = cache_.find(std::string(key));
  return it == cache_.end() ? nullptr : &it->second;
}

void PrefsStore::Delete(std::string_view key) {
  std::string k(key);
  cache_.erase(k);
  // The empty entry is noted even if the key was not cached, and it replaces a value set earlier
  // since the last flush, so the last change to a key wins.
  pending_[std::move(k)] = std::nullopt;
}

void PrefsStore::DeleteAll() {
  cache_.clear();
  // Earlier changes are moot once the table is emptied. Sets made afterwards collect in pending_
  // again, and Flush applies them after the DELETE.
  pending_.clear();
  deleteAll_ = true;
}

void PrefsStore::AdoptChanges(const PrefsStore& other) {
  // The wipe goes first, since other.pending_ holds just what came after it. With DeleteAll and
  // then Set("a", 1) in `other`, this store ends up with "a" alone.
  if (other.deleteAll_) DeleteAll();
  for (const auto& [key, value] : other.pending_) {
    if (value) Set(key, *value);
    else Delete(key);
  }
}

bool PrefsStore::Flush() {
  if (!HasPendingChanges()) return true;
  if (!db_) {
    // The values live on in cache_. AdoptChanges reads pending_, so it no longer sees changes that
    // were flushed here.
    pending_.clear();
    deleteAll_ = false;
    return true;
  }
  auto exec = [&](const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); };
  // IMMEDIATE takes the write lock up front, so a competing writer is met here and not halfway
  // through the changes.
  int rc = exec("BEGIN IMMEDIATE");
  if (rc == SQLITE_OK && deleteAll_) rc = exec("DELETE FROM prefs");
  for (auto it = pending_.begin(); rc == SQLITE_OK && it != pending_.end(); ++it) {
    const std::string& key = it->first;
    sqlite3_stmt* stmt = it->second ? upsert_ : remove_;
    sqlite3_reset(stmt);
    // SQLITE_STATIC makes SQLite use the bytes in place. They belong to pending_, which must not
    // change until the step is done and the bindings are cleared.
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (it->second) {
      const Value& value = *it->second;
      if (auto* i = std::get_if<int>(&value)) {
        sqlite3_bind_text(stmt, 2, kTypeInt, -1, SQLITE_STATIC);
        sqlite3_bind_int64(stmt, 3, *i);
      } else if (auto* f = std::get_if<float>(&value)) {
        sqlite3_bind_text(stmt, 2, kTypeFloat, -1, SQLITE_STATIC);
        sqlite3_bind_double(stmt, 3, *f);
      } else {
        const std::string& s = std::get<std::string>(value);
        sqlite3_bind_text(stmt, 2, kTypeString, -1, SQLITE_STATIC);
        sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
      }
    }
    rc = sqlite3_step(stmt);
    // SQLITE_DONE is how a finished insert or delete reports success; the loop and the COMMIT test
    // for SQLITE_OK.
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
  }
  if (rc == SQLITE_OK) rc = exec("COMMIT");
  if (rc != SQLITE_OK) {
    // The message is fetched before ROLLBACK, which would overwrite it with its own result.
    std::string why = sqlite3_errmsg(db_);
    exec("ROLLBACK");
    // Kept pending: the next flush tries again with everything.
    if (!lastFlushFailed_) Debug::LogError("PlayerPrefs: writing the store failed: " + why);
    // Remembers a run of failures, so that the first one is logged, repeats stay quiet and the
    // next success is reported.
    lastFlushFailed_ = true;
    return false;
  }
  if (lastFlushFailed_) Debug::Log("PlayerPrefs: writing the store works again");
  lastFlushFailed_ = false;
  pending_.clear();
  deleteAll_ = false;
  return true;
}

}  // namespace engine
