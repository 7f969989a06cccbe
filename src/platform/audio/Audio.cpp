/*
 * Opens the mixer, finds or synthesises clips by name and plays them on mixer channels. Load tries
 * the clip cache, then a sound file, then a recipe, which Synthesize renders at the device's rate
 * and channel count; Play takes the pointer that Load returns. The cache owns the clips, so those
 * pointers end at Shutdown or when SetSoundsDir changes the folder. Channel volume, master volume
 * and mute are stored apart and combined in SetChannelVolume.
 */
#include "platform/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace engine {

Audio& Audio::Get() {
  static Audio instance;
  return instance;
}

bool Audio::Init(const std::string& dir) {
  // Set before the device is tried, so Exists can answer even when sound is off.
  SetSoundsDir(dir);
  if (ready_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::LogWarning(std::string("no audio device, sound is off: ") + SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    Debug::LogWarning(std::string("audio open failed, sound is off: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Uint16 format = 0;
  // The device may open with another rate or channel count than requested; clip lengths and
  // synthesis use the values read back here.
  Mix_QuerySpec(&rate_, &format, &channels_);
  // Up to 32 sounds can overlap; with all channels busy, Play returns -1.
  Mix_AllocateChannels(32);
  ready_ = true;
  return true;
}

void Audio::Shutdown() {
  if (!ready_) return;
  // Order matters: channels stop before their chunks are freed, and the chunks are freed while the
  // mixer is still open.
  Mix_HaltChannel(-1);
  clips_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  ready_ = false;
}

void Audio::SetSoundsDir(const std::string& dir) {
  // The same folder again keeps the cache and the pointers handed out. A new folder drops both
  // clips and recipes, since a name may now mean another sound.
  if (dir == dir_) return;
  dir_ = dir;
  recipesLoaded_ = false;
  recipes_.clear();
  clips_.clear();
}

void Audio::LoadRecipes() {
  if (recipesLoaded_) return;
  // Set before reading, so a folder with no recipes or broken ones is scanned and logged only once
  // until the folder changes.
  recipesLoaded_ = true;
  std::error_code ec;
  for (auto& e : std::filesystem::directory_iterator(dir_, ec)) {
    if (e.path().extension() != ".json") continue;
    std::ifstream in(e.path());
    auto doc = nlohmann::json::parse(in, nullptr, false);
    std::string file = "Sounds/" + e.path().filename().string();
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("clips") ||
        !doc["clips"].is_object()) {
      Debug::LogError(file + ": not a list of clips");
      continue;
    }
    for (auto& [name, def] : doc["clips"].items()) {
      std::vector<SynthNote> notes;
      bool ok = def.is_object() && def.contains("notes") && def["notes"].is_array();
      if (ok) {
        for (auto& n : def["notes"]) {
          if (!n.is_object()) {
            ok = false;
            break;
          }
          SynthNote s;
          std::string wave = n.value("wave", "sine");
          if (wave == "square") s.wave = SynthNote::Wave::Square;
          else if (wave == "triangle") s.wave = SynthNote::Wave::Triangle;
          else if (wave == "saw") s.wave = SynthNote::Wave::Saw;
          else if (wave == "noise") s.wave = SynthNote::Wave::Noise;
          else if (wave != "sine") ok = false;
          // An absent field takes the default given here, equal to SynthNote's own. A field of the
          // wrong type, such as text for "dur", throws and spoils the clip.
          try {
            s.at = n.value("at", -1.f);
            s.freq = n.value("freq", 440.f);
            s.to = n.value("to", 0.f);
            s.duration = n.value("dur", 0.1f);
            s.volume = n.value("vol", 0.5f);
            s.attack = n.value("attack", 0.005f);
            s.release = n.value("release", 0.05f);
          } catch (const std::exception&) {
            ok = false;
          }
          // A note may last up to 40 seconds, 30 of duration and 10 of release. Values out of
          // range are refused, not clamped.
          if (s.duration < 0 || s.duration > 30 || s.release < 0 || s.release > 10) ok = false;
          notes.push_back(s);
        }
      }
      // One bad note drops its whole clip, but the other clips in the file are still taken.
      if (!ok) {
        Debug::LogError(file + ": bad clip \"" + name + "\"");
        continue;
      }
      recipes_[name] = std::move(notes);
    }
  }
}

bool Audio::Exists(const std::string& name) {
  for (const char* ext : {".wav", ".ogg"})
    if (std::filesystem::exists(dir_ + "/" + name + ext)) return true;
  // Recipes are read only when neither sound file exists.
  LoadRecipes();
  return recipes_.count(name) != 0;
}

std::unique_ptr<AudioClip> Audio::Synthesize(const std::string& name) {
  LoadRecipes();
  auto it = recipes_.find(name);
  if (it == recipes_.end()) return nullptr;
  std::vector<float> mono = SynthesizeNotes(it->second, rate_);
  size_t frames = mono.size();
  // Two bytes per sample: 1000 frames in stereo take 1000 * 2 * 2 = 4000 bytes.
  size_t bytes = frames * size_t(channels_) * sizeof(int16_t);
  auto* buf = static_cast<int16_t*>(SDL_malloc(bytes));
  if (!buf) return nullptr;
  for (size_t i = 0; i < frames; ++i) {
    // Samples lie in -1..1, so the peak of 32000 stays inside int16_t's 32767. Each channel of the
    // frame gets the same value.
    int16_t s = int16_t(std::lround(mono[i] * 32000.f));
    for (int c = 0; c < channels_; ++c) buf[i * channels_ + c] = s;
  }
  auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
  // Tells Mix_FreeChunk to free abuf along with the chunk, which is why both blocks come from
  // SDL_malloc. The AudioClip then owns them.
  chunk->allocated = 1;
  chunk->abuf = reinterpret_cast<Uint8*>(buf);
  chunk->alen = Uint32(bytes);
  chunk->volume = MIX_MAX_VOLUME;
  return std::make_unique<AudioClip>(name, chunk, float(frames) / float(rate_));
}

const AudioClip* Audio::Load(const std::string& name) {
  auto it = clips_.find(name);
  // A cached null counts as a hit, so a name that failed is neither searched for nor logged again.
  if (it != clips_.end()) return it->second.get();
  std::unique_ptr<AudioClip> clip;
  if (ready_) {
    for (const char* ext : {".wav", ".ogg"}) {
      std::string path = dir_ + "/" + name + ext;
      if (!std::filesystem::exists(path)) continue;
      if (Mix_Chunk* c = Mix_LoadWAV(path.c_str())) {
        // Mix_LoadWAV converts to the device format of 16-bit samples: 176400 bytes in stereo are
        // 44100 frames, one second at 44100 Hz.
        Uint32 frames = c->alen / Uint32(channels_ * 2);
        clip = std::make_unique<AudioClip>(name, c, float(frames) / float(rate_));
      } else {
        Debug::LogError("sound file unreadable: " + path + ": " + Mix_GetError());
      }
      // The first file that exists settles the search. If it is unreadable, the .ogg is not tried
      // after a .wav, but the recipe still is.
      break;
    }
    if (!clip) clip = Synthesize(name);
    if (!clip) Debug::LogWarning("sound not found: Sounds/" + name);
  }
  const AudioClip* out = clip.get();
  clips_[name] = std::move(clip);
  return out;
}

int Audio::Play(const AudioClip* clip, float volume, bool loop) {
  if (!ready_ || !clip || !clip->chunk()) return -1;
  // Channel -1 picks a free one; a loop count of -1 repeats until stopped and 0 plays once.
  int ch = Mix_PlayChannel(-1, clip->chunk(), loop ? -1 : 0);
  if (ch < 0) return -1;
  // Channels are reused, so the volume is set on each play or the previous sound's would carry
  // over.
  SetChannelVolume(ch, volume);
  return ch;
}

void Audio::Stop(int channel) {
  if (ready_ && channel >= 0) Mix_HaltChannel(channel);
}

void Audio::StopAll() {
  if (ready_) Mix_HaltChannel(-1);
}

bool Audio::IsPlaying(int channel) const {
  return ready_ && channel >= 0 && Mix_Playing(channel) != 0;
}

void Audio::SetChannelVolume(int channel, float volume) {
  if (channel < 0) return;
  // Holds the level before master and mute, so changing either later does not lose it.
  channelVolume_[channel] = std::clamp(volume, 0.f, 1.f);
  if (!ready_) return;
  // Channel 0.5 with master 0.5 gives 0.25, which is 32 out of MIX_MAX_VOLUME's 128.
  float v = muted_ ? 0 : channelVolume_[channel] * master_;
  Mix_Volume(channel, int(std::lround(v * MIX_MAX_VOLUME)));
}

void Audio::SetMasterVolume(float v) {
  master_ = std::clamp(v, 0.f, 1.f);
  // SetChannelVolume writes to a key already in the map, so nothing is inserted during the walk.
  for (auto& [ch, vol] : channelVolume_) SetChannelVolume(ch, vol);
}

void Audio::SetMute(bool mute) {
  // Muted channels play on at volume 0, so unmuting brings a sound back further along, not from
  // where it was muted.
  muted_ = mute;
  for (auto& [ch, vol] : channelVolume_) SetChannelVolume(ch, vol);
}

}  // namespace engine
