/*
 * Filters effects through the "sound_state" switch and the clip list, then hands them to the audio
 * engine, and runs a single looping music track. Both classes read their switches from a
 * ProgressStore, where a missing switch counts as on.
 */
#include "game/SoundManager.h"

#include "game/ProgressStore.h"
#include "platform/audio/Audio.h"

namespace game {
namespace {

void PlayClip(const std::string& name, bool loop, int* channel) {
  engine::Audio& audio = engine::Audio::Get();
  if (!audio.ready()) return;
  if (const engine::AudioClip* clip = audio.Load(name)) {
    const int c = audio.Play(clip, 1.f, loop);
    if (channel) *channel = c;
  }
}

}  // namespace

SoundManager::SoundManager(ProgressStore& store)
    : sounds{"button",        "block_pick",    "block_put",     "block_back",    "clear",
             "efx_combine_1", "efx_combine_2", "efx_combine_3", "efx_combine_4", "efx_combine_5",
             "efx_combine_6", "new",           "level_lock",    "drop",          "level_up"},
      store_(store) {}

void SoundManager::PlaySound(std::string_view name) {
  if (store_.GetInt("sound_state", 1) == 0) return;
  bool known = false;
  for (const std::string& s : sounds) known = known || s == name;
  if (!known) return;
  // The name is recorded before the clip loads, so played() also grows when the audio engine is
  // not ready.
  played_.emplace_back(name);
  PlayClip(std::string(name), false, nullptr);
}

// A count of 1 reads position 5 and a count of 5 reads position 9; zero and negative counts play
// nothing.
void SoundManager::playCombineSound(int count) {
  if (count > 5) {
    PlaySound("efx_combine_6");
  } else if (count >= 1) {
    // Read with a bound: a short list plays nothing rather than reading past its end.
    const size_t at = size_t(count + 4);
    if (at < sounds.size()) PlaySound(sounds[at]);
  }
}

BackgroundMusic::BackgroundMusic(ProgressStore& store) : store_(store) {
  if (!store_.HasKey("sound_state")) store_.SetInt("sound_state", 1);
  if (!store_.HasKey("bgm_state")) store_.SetInt("bgm_state", 1);
}

void BackgroundMusic::Start() {
  if (store_.GetInt("bgm_state", 1) == 1) Continue();
}

void BackgroundMusic::Suspend() {
  if (channel_ >= 0) engine::Audio::Get().Stop(channel_);
  channel_ = -1;
  playing_ = false;
}

void BackgroundMusic::Continue() {
  // The flag keeps a repeated call from starting a second loop over the first.
  if (playing_) return;
  playing_ = true;
  PlayClip("bgm", true, &channel_);
}

}  // namespace game
