/*
 * Gives typed access to one process-wide PrefsStore and ties its writing to the app's life cycle.
 * Store creates an in-memory store on demand, Open replaces it with one backed by a file in the
 * state directory, and the frame, focus, pause and exit hooks call Flush.
 */
#include "platform/prefs/PlayerPrefs.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/core/FrameHooks.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/prefs/PrefsStore.h"

namespace engine {

namespace {
std::unique_ptr<PrefsStore>& Current() {
  static std::unique_ptr<PrefsStore> store;
  return store;
}

template <class T>
T Read(std::string_view key, T defaultValue) {
  // No conversion between types takes place: a key that holds the int 5 gives the default when
  // read as a float.
  const PrefsStore::Value* value = PlayerPrefs::Store().Find(key);
  if (value && std::holds_alternative<T>(*value)) return std::get<T>(*value);
  return defaultValue;
}
// The store opens before other start-up code reads it, is written at the end of
// every frame and when the app loses focus, goes to the background or exits.
const bool kHooked = [] {
  FrameHooks::AddStartup(
      [] {
        const std::string& dir = Paths::StateDir();
        if (dir.empty()) {
          Debug::LogWarning("PlayerPrefs: no state directory, preferences stay in memory");
          return;
        }
        PlayerPrefs::Open(dir);
      },
      -1000);
  FrameHooks::Add(FramePhase::EndOfFrame, [] { PlayerPrefs::Flush(); });
  FrameHooks::AddFocus([](bool hasFocus) {
    if (!hasFocus) PlayerPrefs::Flush();
  });
  FrameHooks::AddPause([](bool paused) {
    if (paused) PlayerPrefs::Flush();
  });
  FrameHooks::AddExit([] { PlayerPrefs::Flush(); }, 1000);
  return true;
}();

}  // namespace

PrefsStore& PlayerPrefs::Store() {
  auto& store = Current();
  // Lets preferences be used before Open, or after Close.
  if (!store) store = std::make_unique<PrefsStore>("");
  return *store;
}

void PlayerPrefs::Open(const std::string& stateDir) {
  std::unique_ptr<PrefsStore> previous = std::move(Current());
  // Only an in-memory store is left for the adoption below; a persistent one is gone before the
  // new store opens, so the same file is not open twice.
  if (previous && previous->persistent()) previous.reset();  // flushed and closed first
  std::error_code ec;
  std::filesystem::create_directories(stateDir, ec);
  if (ec) Debug::LogError("PlayerPrefs: cannot create " + stateDir + ": " + ec.message());
  Current() = std::make_unique<PrefsStore>(
      (std::filesystem::path(stateDir) / "prefs.sqlite").string());
  // Values written before the store was opened are kept, not dropped.
  if (previous) Current()->AdoptChanges(*previous);
}

void PlayerPrefs::Close() { Current().reset(); }

void PlayerPrefs::SetInt(std::string_view key, int value) { Store().Set(key, value); }
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Read(key, defaultValue); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().Set(key, value); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  return Read(key, defaultValue);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Store().Set(key, std::string(value));
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Read(key, std::string(defaultValue));
}
bool PlayerPrefs::HasKey(std::string_view key) { return Store().Find(key) != nullptr; }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().Delete(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
void PlayerPrefs::Save() { Store().Flush(); }
// Runs every frame, so it does nothing without changes, and it asks Current rather than Store to
// avoid creating a store just to flush it.
void PlayerPrefs::Flush() {
  if (Current() && Current()->HasPendingChanges()) Current()->Flush();
}

}  // namespace engine
