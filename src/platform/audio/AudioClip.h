#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

// A short sound held in memory, ready for the mixer.
class AudioClip {
 public:
  AudioClip(std::string name, Mix_Chunk* chunk, float length);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  Mix_Chunk* chunk() const { return chunk_; }

 private:
  std::string name_;
  Mix_Chunk* chunk_;
  float length_;
};

// One tone or noise burst of a synthesised clip.
struct SynthNote {
  enum class Wave { Sine, Square, Triangle, Saw, Noise };
  Wave wave = Wave::Sine;
  float at = -1;        // start in seconds; -1 follows the previous note
  float freq = 440;     // Hz at the start
  float to = 0;         // Hz at the end (0: steady)
  float duration = 0.1f;
  float volume = 0.5f;
  float attack = 0.005f;
  float release = 0.05f;
};

// Renders notes into mono samples in -1..1 at `rate` Hz.
std::vector<float> SynthesizeNotes(const std::vector<SynthNote>& notes, int rate, uint32_t seed = 1);

}  // namespace engine
