#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/audio/AudioClip.h"

namespace engine {

// The sound device through SDL2_mixer. Clips are found by name in data/Sounds/
// (a .wav or .ogg file, else a recipe in data/Sounds/*.json synthesised at
// load). Without a device every call is a quiet no-op.
class Audio {
 public:
  static Audio& Get();

  // Opens the device; headless runs use SDL's dummy driver.
  bool Init(const std::string& soundsDir);
  void Shutdown();
  bool ready() const { return ready_; }
  void SetSoundsDir(const std::string& dir);

  // Null (with one log line) when no file or recipe has this name.
  const AudioClip* Load(const std::string& name);
  bool Exists(const std::string& name);

  // Returns the channel, or -1 when nothing plays.
  int Play(const AudioClip* clip, float volume = 1, bool loop = false);
  void Stop(int channel);
  void StopAll();
  bool IsPlaying(int channel) const;
  void SetChannelVolume(int channel, float volume);

  void SetMasterVolume(float v);
  float masterVolume() const { return master_; }
  void SetMute(bool mute);
  bool muted() const { return muted_; }

 private:
  std::unique_ptr<AudioClip> Synthesize(const std::string& name);
  void LoadRecipes();
  std::string dir_;
  bool ready_ = false, recipesLoaded_ = false, muted_ = false;
  float master_ = 1;
  int rate_ = 44100, channels_ = 2;
  std::unordered_map<std::string, std::unique_ptr<AudioClip>> clips_;
  std::unordered_map<std::string, std::vector<SynthNote>> recipes_;
  std::unordered_map<int, float> channelVolume_;
};

}  // namespace engine
