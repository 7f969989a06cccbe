#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>
#include "platform/core/Ref.h"

namespace engine {
class AudioClip;
class GameObject;
}

namespace quvi::cashRedPacket {

// The red-packet sound effects, played from a pool of sources on the
// persistent object "RedPacketSoundManager".
class RedPacketSoundManager {
 public:
  static constexpr const char* getDiamondReward = "getDiamondReward";
  static constexpr const char* wheelItem = "red3wheelitem";
  static constexpr const char* redComing = "redComing";

  struct AudioSource {
    int channel = -1;
    bool IsIdle() const;
  };

  static RedPacketSoundManager& Instance();

  void PlaySound(const std::string& name, float volume = 1);
  // From the cache, else "Sounds/" + name (a missing clip is cached as missing).
  const engine::AudioClip* GetSound(const std::string& name);
  void PlayRandomBGMusic();
  void PauseBGMusic();
  void UnPauseBGMuisc();
  void StopBGMusic();

  engine::Ref<engine::GameObject> soundManagerObj;
  int64_t lastPlayWheelItemTime = 0;  // local milliseconds
  std::vector<AudioSource> audioSources;
  std::map<std::string, const engine::AudioClip*> audioClips;
  std::vector<std::string> bgMusicAudioClips;
  int bgMusicSource = -1;
  int swapSoundIndex = 1;

  // Every accepted play request, in order, with whether it was muted.
  struct Played {
    std::string name;
    float volume;
    bool muted;
  };
  const std::vector<Played>& played() const { return played_; }
  // Tests: back to a fresh manager.
  static void ResetForTests();

 private:
  RedPacketSoundManager();
  AudioSource& TakeSource();
  std::vector<Played> played_;
};

}  // namespace quvi::cashRedPacket
