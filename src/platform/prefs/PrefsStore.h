#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One preference store: an in-memory cache in front of a SQLite file with one table
// of key, type and value. Writes land in the cache at once; Flush() writes every
// change since the last flush in one transaction, so a crash loses at most the
// changes not yet flushed and never leaves a half-written store. Without a file
// (path empty, or a file that cannot be opened even fresh) it keeps values in memory.
class PrefsStore {
 public:
  using Value = std::variant<int, float, std::string>;

  // Opens `path`; a file that cannot be opened or fails its check is renamed aside
  // (path + ".corrupt-<ms>") with a log line and a fresh store is started.
  explicit PrefsStore(const std::string& path);
  ~PrefsStore();  // flushes
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  void Set(std::string_view key, Value value);
  // The stored value, or nothing when the key is absent.
  const Value* Find(std::string_view key) const;
  void Delete(std::string_view key);
  void DeleteAll();

  // Writes pending changes in one transaction; returns false (and keeps them pending
  // for the next flush) when the write failed. Nothing pending: no transaction.
  bool Flush();
  // Replays `other`'s unflushed changes here (they win over what this store read).
  void AdoptChanges(const PrefsStore& other);
  bool HasPendingChanges() const { return deleteAll_ || !pending_.empty(); }
  bool persistent() const { return db_ != nullptr; }
  // Where a store that could not be opened was moved; empty when none was.
  const std::string& setAsidePath() const { return setAsidePath_; }

 private:
  enum class OpenOutcome { Ok, Corrupt, Unavailable };
  OpenOutcome OpenFile(const std::string& path, std::string& error);
  void CloseFile();
  void SetAside(const std::string& path, const std::string& reason);

  std::string path_;
  std::string setAsidePath_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  std::unordered_map<std::string, Value> cache_;
  std::map<std::string, std::optional<Value>> pending_;  // nothing: deleted
  bool deleteAll_ = false;
  bool lastFlushFailed_ = false;
};

}  // namespace engine
