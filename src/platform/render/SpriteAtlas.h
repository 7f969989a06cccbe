#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/render/Sprite.h"
#include "platform/render/SpriteRasterizer.h"
#include "platform/render/Texture.h"

namespace engine {

// A sprite as written in data/Sprites/*.json.
struct SpriteDefinition {
  std::string name;
  float width = 0, height = 0;
  float border[4] = {0, 0, 0, 0};
  std::vector<SpriteShape> shapes;
};

// Every sprite of data/Sprites/, each drawn into a texture of its own at the pixel
// scale of the screen (so it shows 1:1 at its reference size) the first time it is
// looked up, so start-up pays only for the sprites on screen.
class SpriteAtlas {
 public:
  static SpriteAtlas& Get();

  // Reads every *.json in `dir` for sprites of `scale` pixels per unit. Returns the
  // errors found; a broken sprite is skipped with a log line naming its file and
  // field. Sprites already drawn are drawn again at once (images hold them).
  std::vector<std::string> Load(const std::string& dir, float scale);
  void Clear();

  // Null (with one log line per name) for an unknown sprite. Draws the sprite on
  // its first lookup while a renderer is attached (no texture without one).
  const Sprite* Find(std::string_view name) const;
  bool Has(std::string_view name) const { return sprites_.count(std::string(name)) != 0; }
  // The sprite in grey (disabled controls), made on first use; null without a texture.
  const Texture* Grey(const Sprite& sprite) const;
  float scale() const { return scale_; }
  size_t size() const { return sprites_.size(); }
  // Sprite textures drawn so far.
  int pageCount() const { return drawn_; }

  // Parses one file's text; appends definitions, returns false with `error` set.
  static bool Parse(const nlohmann::ordered_json& doc, const std::string& file,
                    std::vector<SpriteDefinition>& out, std::string& error);
  // Rasterises one definition (glyphs through the game font).
  static SpriteRasterizer Rasterize(const SpriteDefinition& def, float scale);

 private:
  struct Entry {
    Sprite sprite;
    SpriteDefinition def;
    std::unique_ptr<Texture> texture, grey;
  };
  void Draw(Entry& e) const;
  void Drop(Entry& e) const;

  float scale_ = 1;
  // Node-based: sprites keep their addresses across reloads.
  mutable std::unordered_map<std::string, Entry> sprites_;
  mutable int drawn_ = 0;
  mutable std::unordered_map<std::string, bool> missingLogged_;
};

}  // namespace engine
