/*
 * Plays a clip by name when audio is ready; merge counts become clip names capped at 6, so 9 plays
 * efx_combine_6.
 */
#include "game/GameSounds.h"

#include <string>

#include "platform/audio/Audio.h"

namespace game {

void GameSounds::PlaySound(std::string_view name) {
  engine::Audio& audio = engine::Audio::Get();
  if (!audio.ready()) return;
  if (const engine::AudioClip* clip = audio.Load(std::string(name))) audio.Play(clip);
}

void GameSounds::playCombineSound(int count) {
  if (count <= 0) return;
  PlaySound(count > 5 ? "efx_combine_6" : "efx_combine_" + std::to_string(count));
}

}  // namespace game
