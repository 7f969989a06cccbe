/*
 * Launches the built hexmerge binary twice as a child process, once without input and once with a
 * scripted tap and drag, and compares the two screenshots pixel by pixel. RunFixture writes the
 * script, builds the command line and leaves the picture in a Shot, which the test samples through
 * At. Both runs share the frame count, size and configuration, and each has its own state
 * directory, so the pictures should differ only through the script.
 */
#include <gtest/gtest.h>
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Shot {
  SDL_Surface* s = nullptr;
  ~Shot() {
    if (s) SDL_FreeSurface(s);
  }
  // RGB at a pixel.
  void At(int x, int y, int& r, int& g, int& b) const {
    // Rows lie pitch bytes apart, which may be more than width * 4. There is no bounds check, so x
    // and y must lie inside the picture.
    const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    r = p[0];
    g = p[1];
    b = p[2];
  }
};

// Runs the game binary headless on the fixture screen, with an optional input script.
bool RunFixture(const fs::path& dir, const std::string& script, Shot& shot) {
  fs::create_directories(dir);
  std::string cmd = std::string(TEST_BINARY_DIR) + "/hexmerge --headless --frames 150 --size 540x960" +
                    " --data-dir " + TEST_DATA_DIR + " --state-dir " + (dir / "state").string() +
                    " --config ui.fixture=1 --config game.screen=0 --screenshot " +
                    (dir / "shot.png").string();
  if (!script.empty()) {
    // The temporary stream closes at the end of this statement, so the script is on disk before
    // the binary starts.
    std::ofstream(dir / "input.txt") << script;
    cmd += " --input " + (dir / "input.txt").string();
  }
  cmd += " > " + (dir / "log.txt").string() + " 2>&1";
  if (std::system(cmd.c_str()) != 0) return false;
  SDL_Surface* raw = IMG_Load((dir / "shot.png").string().c_str());
  if (!raw) return false;
  // ABGR8888 puts the bytes in memory as R, G, B, A on a little-endian machine, the order At
  // reads.
  shot.s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(raw);
  return shot.s != nullptr;
}

TEST(UIFixtureRunTest, ScriptedTapFlipsTheSwitchAndScriptedDragScrollsTheList) {
  fs::path root = fs::temp_directory_path() / ("hexmerge_fixture_" + std::to_string(::getpid()));
  Shot still, moved;
  ASSERT_TRUE(RunFixture(root / "still", "", still));
  std::string script = "# tap the music switch, then drag the task list up by 200 px\n"
                       "20 tap 420 420\n"
                       "40 down 270 760\n";
  // Gives "41 move 270 740" up to "50 move 270 560", one step of 20 px per frame.
  for (int i = 1; i <= 10; ++i) script += std::to_string(40 + i) + " move 270 " + std::to_string(760 - 20 * i) + "\n";
  script += "51 up 270 560\n";
  ASSERT_TRUE(RunFixture(root / "moved", script, moved));
  int r, g, b;
  // The switch's left half: the white knob when off, the green track when on.
  still.At(405, 420, r, g, b);
  EXPECT_TRUE(r > 0xF0 && g > 0xF0 && b > 0xF0) << r << "," << g << "," << b;
  moved.At(405, 420, r, g, b);
  EXPECT_TRUE(g > r + 60 && g > 0xA0) << r << "," << g << "," << b;
  // The list's rows moved: many pixels of the viewport differ, none outside it.
  int inside = 0, outside = 0;
  for (int y = 560; y < 795; ++y)
    for (int x = 70; x < 470; x += 2) {
      int r1, g1, b1, r2, g2, b2;
      still.At(x, y, r1, g1, b1);
      moved.At(x, y, r2, g2, b2);
      // The comparison binds last, so a sample adds 1 when its three channel differences total
      // more than 30. The loops take 235 rows of 200 samples, 47000 in all.
      inside += std::abs(r1 - r2) + std::abs(g1 - g2) + std::abs(b1 - b2) > 30;
    }
  for (int y = 808; y < 822; ++y)
    for (int x = 70; x < 470; x += 2) {
      int r1, g1, b1, r2, g2, b2;
      still.At(x, y, r1, g1, b1);
      moved.At(x, y, r2, g2, b2);
      outside += std::abs(r1 - r2) + std::abs(g1 - g2) + std::abs(b1 - b2) > 30;
    }
  EXPECT_GT(inside, 3000);
  EXPECT_EQ(outside, 0);  // below the viewport the clip hides the rows in both
  // A failed ASSERT returns before this, which leaves the logs and pictures on disk.
  fs::remove_all(root);
}

}  // namespace
