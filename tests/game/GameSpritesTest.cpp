/*
 * Loads the sprite definitions from the test data directory into the shared atlas, turns each load
 * error into its own failure, checks a list of names, and clears the atlas so its sprites don't
 * stay behind.
 */
#include <gtest/gtest.h>

#include "platform/render/SpriteAtlas.h"

namespace {

// Every sprite the game screen names is defined and parses.
TEST(GameSprites, AllDefinedWithoutErrors) {
  engine::SpriteAtlas& atlas = engine::SpriteAtlas::Get();
  std::vector<std::string> errors = atlas.Load(std::string(TEST_DATA_DIR) + "/Sprites", 0.5f);
  for (const std::string& e : errors) ADD_FAILURE() << e;
  for (const char* name : {"hm_cell", "hm_cell_decorated", "hm_tile", "hm_tile_gold", "hm_tile_rainbow",
                           "hm_tile_ruby", "hm_plate", "hm_goal_frame", "hm_bar_fill", "hm_hand", "hm_pop_0",
                           "hm_pop_7", "hm_eat1_5", "hm_eat2_0"})
    EXPECT_TRUE(atlas.Has(name)) << name;
  atlas.Clear();
}

}  // namespace
