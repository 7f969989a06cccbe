/*
 * Checks that notes turn into samples of a predictable count and level, and that clips described
 * by JSON recipes load, cache, play and fail in a controlled way. The clip tests go through
 * Audio::Get() and bracket their work between Init and Shutdown, so each one starts from its own
 * sounds directory.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/audio/Audio.h"

namespace engine {
namespace {

// Tests never open a real sound card.
const bool kSilent = [] { return setenv("SDL_AUDIODRIVER", "dummy", 1) == 0; }();

TEST(SynthTest, NotesFollowEachOtherAndStayInRange) {
  SynthNote a;
  a.duration = 0.1f;
  a.release = 0;
  SynthNote b = a;
  b.wave = SynthNote::Wave::Noise;
  auto pcm = SynthesizeNotes({a, b}, 1000);
  // Two notes of 0.1 s at 1000 Hz give 100 samples each, played one after the other, plus one
  // closing sample.
  EXPECT_EQ(pcm.size(), 201u);
  float peak = 0;
  for (float v : pcm) peak = std::max(peak, std::fabs(v));
  EXPECT_LE(peak, 1.f);
  EXPECT_GT(peak, 0.1f);
  SynthNote late = a;
  late.at = 1;
  // A start time of 1 s puts 1000 silent samples in front: 1000 + 100 + 1.
  EXPECT_EQ(SynthesizeNotes({late}, 1000).size(), 1101u);
}

TEST(AudioTest, BuiltInClipsPlayOnTheSilentDriverAndMissingOnesAreNull) {
  Audio& audio = Audio::Get();
  ASSERT_TRUE(audio.Init(std::string(TEST_DATA_DIR) + "/Sounds"));
  for (const char* name : {"button", "block_pick", "block_put", "block_back", "clear", "new",
                           "level_lock", "drop", "level_up", "efx_combine_1", "efx_combine_5",
                           "efx_combine_6", "getDiamondReward", "red3wheelitem", "redComing",
                           "bgm"}) {
    const AudioClip* clip = audio.Load(name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_GT(clip->length(), 0.02f) << name;
  }
  const AudioClip* button = audio.Load("button");
  EXPECT_EQ(audio.Load("button"), button);  // cached
  EXPECT_EQ(audio.Load("no_such_clip"), nullptr);
  EXPECT_EQ(audio.Play(nullptr), -1);
  int ch = audio.Play(audio.Load("bgm"), 0.5f, true);
  EXPECT_GE(ch, 0);
  EXPECT_TRUE(audio.IsPlaying(ch));
  audio.SetMute(true);
  EXPECT_TRUE(audio.muted());
  audio.Stop(ch);
  EXPECT_FALSE(audio.IsPlaying(ch));
  // Mute is switched off again so that it does not carry over to the next user of Audio::Get().
  audio.SetMute(false);
  audio.Shutdown();
}

TEST(AudioTest, BadRecipeIsSkippedAndOthersStillLoad) {
  auto dir = std::filesystem::temp_directory_path() / "hexmerge_audio_test";
  std::filesystem::create_directories(dir);
  // Each temporary stream closes at the end of its statement, so both files are fully written
  // before Init reads them.
  std::ofstream(dir / "a.json") << R"({"clips":{"ok":{"notes":[{"freq":440,"dur":0.1}]},
                                        "bad":{"notes":[{"wave":"kazoo"}]}}})";
  std::ofstream(dir / "b.json") << "not json";
  Audio& audio = Audio::Get();
  ASSERT_TRUE(audio.Init(dir.string()));
  EXPECT_NE(audio.Load("ok"), nullptr);
  EXPECT_EQ(audio.Load("bad"), nullptr);
  EXPECT_TRUE(audio.Exists("ok"));
  EXPECT_FALSE(audio.Exists("bad"));
  audio.Shutdown();
  audio.SetSoundsDir("");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
