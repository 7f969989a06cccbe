#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/GameSounds.h"

namespace game {

class ProgressStore;

// Sound effects by name while the "sound_state" switch is on. The clip list keeps the
// five merge sounds at positions 5 to 9; a merge past five plays "efx_combine_6".
class SoundManager : public GameSounds {
 public:
  explicit SoundManager(ProgressStore& store);

  void PlaySound(std::string_view name) override;
  void playCombineSound(int count) override;
  // Names played so far (tests); the engine plays the clips.
  const std::vector<std::string>& played() const { return played_; }
  // The clip list, by position.
  std::vector<std::string> sounds;

 private:
  ProgressStore& store_;
  std::vector<std::string> played_;
};

// The background music: plays while "bgm_state" is 1; both switches are written as 1
// the first time it is created.
class BackgroundMusic {
 public:
  explicit BackgroundMusic(ProgressStore& store);
  // Plays when the switch is on (at start).
  void Start();
  void Suspend();
  void Continue();
  bool playing() const { return playing_; }

 private:
  ProgressStore& store_;
  int channel_ = -1;
  bool playing_ = false;
};

}  // namespace game
