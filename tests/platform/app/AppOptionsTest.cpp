/*
 * Checks ParseAppOptions on argument lists without a program name, where an empty error string
 * means success.
 */
#include "platform/app/AppOptions.h"

#include <gtest/gtest.h>

using engine::ParseAppOptions;

TEST(AppOptions, ParsesEveryFlag) {
  auto r = ParseAppOptions({"--headless", "--frames", "120", "--screenshot", "s.png", "--size",
                            "360x640", "--seed", "7", "--config", "a.b=c=d", "--state-dir", "st",
                            "--data-dir", "dd", "--input", "in.txt", "--fps", "30"});
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.frames, 120);
  EXPECT_EQ(r.options.screenshot, "s.png");
  EXPECT_EQ(r.options.width, 360);
  EXPECT_EQ(r.options.height, 640);
  EXPECT_EQ(*r.options.seed, 7u);
  // Only the first '=' separates key from value, so "a.b=c=d" gives key "a.b" and value "c=d".
  EXPECT_EQ(r.options.config.at("a.b"), "c=d");
  EXPECT_EQ(r.options.stateDir, "st");
  EXPECT_EQ(r.options.dataDir, "dd");
  EXPECT_EQ(r.options.inputFile, "in.txt");
  EXPECT_EQ(r.options.fps, 30);
}

TEST(AppOptions, RejectsBadInput) {
  // Covers an unknown flag, a missing value, a non-number, a size without a height or with zero
  // width, and a config entry lacking '=' or its key.
  for (auto args : std::vector<std::vector<std::string>>{
           {"--bogus"}, {"--frames"}, {"--frames", "x"}, {"--size", "100"}, {"--size", "0x5"},
           {"--config", "novalue"}, {"--config", "=v"}}) {
    EXPECT_NE(ParseAppOptions(args).error, "") << args[0];
  }
}
