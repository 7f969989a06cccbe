/*
 * Frees mixer chunks with their clips and renders lists of notes into mono samples.
 * SynthesizeNotes first fixes each note's start and the total length, then adds the notes into one
 * buffer, so they may overlap, and clamps the sum at the end. The same notes, rate and seed give
 * the same samples.
 */
#include "platform/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, Mix_Chunk* chunk, float length)
    : name_(std::move(name)), chunk_(chunk), length_(length) {}

AudioClip::~AudioClip() {
  if (chunk_) Mix_FreeChunk(chunk_);
}

std::vector<float> SynthesizeNotes(const std::vector<SynthNote>& notes, int rate, uint32_t seed) {
  const float kTwoPi = 6.2831853f;
  float cursor = 0, end = 0;
  struct Placed {
    const SynthNote* n;
    float start;
  };
  std::vector<Placed> placed;
  for (const SynthNote& n : notes) {
    // A note without a start begins where the previous duration ends, under that note's release.
    // Notes of 0.1 s and 0.2 s start at 0 and 0.1; with a release of 0.05 the end is 0.35 s.
    float start = n.at >= 0 ? n.at : cursor;
    placed.push_back({&n, start});
    cursor = start + n.duration;
    end = std::max(end, cursor + n.release);
  }
  std::vector<float> out(size_t(std::ceil(end * float(rate))) + 1, 0.f);
  // Xorshift can never leave zero, so a zero seed becomes 1.
  uint32_t noise = seed ? seed : 1;
  for (const Placed& p : placed) {
    const SynthNote& n = *p.n;
    size_t s0 = size_t(p.start * float(rate));
    size_t len = size_t((n.duration + n.release) * float(rate));
    float phase = 0;
    for (size_t i = 0; i < len && s0 + i < out.size(); ++i) {
      float t = float(i) / float(rate);
      float k = n.duration > 0 ? std::min(1.f, t / n.duration) : 1.f;
      float f = n.to > 0 ? n.freq + (n.to - n.freq) * k : n.freq;
      // Summing the phase step by step keeps the wave continuous while the pitch glides. It is
      // wrapped to 0..1, the range the wave shapes expect.
      phase += f / float(rate);
      phase -= std::floor(phase);
      float v = 0;
      switch (n.wave) {
        case SynthNote::Wave::Sine: v = std::sin(kTwoPi * phase); break;
        case SynthNote::Wave::Square: v = phase < 0.5f ? 0.6f : -0.6f; break;
        case SynthNote::Wave::Triangle: v = 4 * std::fabs(phase - 0.5f) - 1; break;
        case SynthNote::Wave::Saw: v = (2 * phase - 1) * 0.7f; break;
        case SynthNote::Wave::Noise:
          noise ^= noise << 13;
          noise ^= noise >> 17;
          noise ^= noise << 5;
          v = float(noise & 0xFFFF) / 32768.f - 1;
          break;
      }
      float env = 1;
      if (n.attack > 0 && t < n.attack) env = t / n.attack;
      // With duration 0.1 and release 0.05, t = 0.125 gives 0.5, which the decay below halves to
      // 0.25.
      if (t > n.duration) env = n.release > 0 ? std::max(0.f, 1 - (t - n.duration) / n.release) : 0;
      // A gentle decay over the note keeps clips soft.
      env *= 1 - 0.5f * k;
      out[s0 + i] += v * env * n.volume;
    }
  }
  for (float& v : out) v = std::clamp(v, -1.f, 1.f);
  return out;
}

}  // namespace engine
