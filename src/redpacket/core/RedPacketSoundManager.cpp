/*
 * Plays short effects through a growing pool of channel slots, and background music through one
 * separate channel. PlaySound takes a slot, gets the clip from GetSound's cache and stores the
 * channel number that the audio layer returns. A channel of -1 means nothing was started, both in
 * the slots and in bgMusicSource.
 */
#include "redpacket/core/RedPacketSoundManager.h"

#include <memory>
#include "platform/assets/Resources.h"
#include "platform/audio/Audio.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/crypto/Random.h"
#include "redpacket/core/RedPacketWidgetEnv.h"

namespace quvi::cashRedPacket {

namespace {
std::unique_ptr<RedPacketSoundManager>& Slot() {
  static std::unique_ptr<RedPacketSoundManager> slot;
  return slot;
}
}  // namespace

RedPacketSoundManager::RedPacketSoundManager() {
  soundManagerObj = engine::GameObject::Create("RedPacketSoundManager");
  soundManagerObj->SetTag(std::string(engine::GameObject::kPersistentTag));
}

RedPacketSoundManager& RedPacketSoundManager::Instance() {
  auto& slot = Slot();
  if (!slot) slot.reset(new RedPacketSoundManager());
  // The manager can outlive its game object, so a lost object is made again while the clip cache
  // and slots are kept.
  if (!slot->soundManagerObj) {
    slot->soundManagerObj = engine::GameObject::Create("RedPacketSoundManager");
    slot->soundManagerObj->SetTag(std::string(engine::GameObject::kPersistentTag));
  }
  return *slot;
}

void RedPacketSoundManager::ResetForTests() { Slot().reset(); }

bool RedPacketSoundManager::AudioSource::IsIdle() const {
  return channel < 0 || !engine::Audio::Get().IsPlaying(channel);
}

RedPacketSoundManager::AudioSource& RedPacketSoundManager::TakeSource() {
  for (auto it = audioSources.rbegin(); it != audioSources.rend(); ++it)
    if (it->IsIdle()) return *it;
  // Reached only when no slot is idle, so the pool grows to the largest number of overlapping
  // sounds. Growing may move the elements, so a returned reference must not be held across another
  // call.
  audioSources.push_back({});
  return audioSources.back();
}

void RedPacketSoundManager::PlaySound(const std::string& name, float volume) {
  if (name == wheelItem) {
    int64_t now = engine::Clock::Current().LocalNowMs();
    // Wheel ticks less than 10 ms after the last accepted one are dropped before they are
    // recorded: after a tick at 1000, one at 1009 is skipped and one at 1010 plays.
    if (lastPlayWheelItemTime != 0 && now - lastPlayWheelItemTime < 10) return;
    lastPlayWheelItemTime = now;
  }
  AudioSource& source = TakeSource();
  bool muted = RedPacketWidgetEnv::Instance().isGameSoundMute();
  played_.push_back({name, volume, muted});
  const engine::AudioClip* clip = GetSound(name);
  if (!clip || muted) {
    // Marks the slot idle again, so a muted or missing sound does not use it up.
    source.channel = -1;
    return;
  }
  source.channel = engine::Audio::Get().Play(clip, volume);
}

const engine::AudioClip* RedPacketSoundManager::GetSound(const std::string& name) {
  if (auto it = audioClips.find(name); it != audioClips.end()) return it->second;
  const engine::AudioClip* clip = engine::Resources::LoadAudio("Sounds/" + name);
  // Without a sound device nothing loads; only a clip that exists nowhere is an error.
  if (!clip && (engine::Audio::Get().ready() || !engine::Audio::Get().Exists(name)))
    engine::Debug::LogError("音频未找到" + name);
  // A null result is stored too, so a missing clip is looked up and logged once, not on each play.
  audioClips[name] = clip;
  return clip;
}

void RedPacketSoundManager::PlayRandomBGMusic() {
  if (bgMusicAudioClips.empty()) return;
  int pick = engine::Random::Default().Range(0, static_cast<int>(bgMusicAudioClips.size()));
  // bgMusicSource holds a single channel, so the old track must stop before its number is
  // overwritten. If the new clip is missing, the music stays off.
  StopBGMusic();
  if (const engine::AudioClip* clip = GetSound(bgMusicAudioClips[static_cast<size_t>(pick)]))
    bgMusicSource = engine::Audio::Get().Play(clip, 0.5f, true);
}

void RedPacketSoundManager::PauseBGMusic() {
  // Only the volume drops to 0; the channel number is kept so that UnPauseBGMuisc can restore it.
  if (bgMusicSource >= 0) engine::Audio::Get().SetChannelVolume(bgMusicSource, 0);
}

void RedPacketSoundManager::UnPauseBGMuisc() {
  // Must match the volume that PlayRandomBGMusic starts with, or the music would come back louder
  // or quieter.
  if (bgMusicSource >= 0) engine::Audio::Get().SetChannelVolume(bgMusicSource, 0.5f);
}

void RedPacketSoundManager::StopBGMusic() {
  if (bgMusicSource >= 0) engine::Audio::Get().Stop(bgMusicSource);
  bgMusicSource = -1;
}

}  // namespace quvi::cashRedPacket
