#pragma once
#include <string>
#include <string_view>

namespace engine {

class PrefsStore;

// The game's key-value preference store (ints, floats and texts), kept in
// prefs.sqlite in the state directory. Reads see writes at once; the store is
// written once at the end of every frame that changed anything, and on Save,
// focus loss and exit. A value read with another type than it was stored with
// gives the default. Main thread only.
//
// The application opens the store before its start-up hooks run and flushes it
// through frame hooks. Before Open() the store lives in memory only (handy for
// tests of other layers); what was written then is carried into the opened store.
class PlayerPrefs {
 public:
  // Opens `stateDir`/prefs.sqlite (creating the directory); an open store is
  // flushed and closed first.
  static void Open(const std::string& stateDir);
  // Flushes and closes; later calls use a fresh in-memory store.
  static void Close();

  static void SetInt(std::string_view key, int value);
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetFloat(std::string_view key, float value);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetString(std::string_view key, std::string_view value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes pending changes now.
  static void Save();

  // End-of-frame, focus-loss and exit hook: writes pending changes, if any.
  static void Flush();

  // The current store (tests and benchmarks).
  static PrefsStore& Store();
};

}  // namespace engine
