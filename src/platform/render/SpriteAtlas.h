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

// Every sprite of data/Sprites/, drawn once at start into atlas pages at the
// pixel scale of the screen so they show 1:1 at their reference size.
class SpriteAtlas {
 public:
  static SpriteAtlas& Get();

  // Reads every *.json in `dir` and rasterises it at `scale` pixels per unit
  // (definitions only while no renderer is attached). Returns the errors found;
  // a broken sprite is skipped with a log line naming its file and field.
  std::vector<std::string> Load(const std::string& dir, float scale);
  void Clear();

  // Null (with one log line per name) for an unknown sprite.
  const Sprite* Find(std::string_view name) const;
  bool Has(std::string_view name) const { return sprites_.count(std::string(name)) != 0; }
  float scale() const { return scale_; }
  size_t size() const { return sprites_.size(); }
  int pageCount() const { return int(pages_.size()); }

  // Parses one file's text; appends definitions, returns false with `error` set.
  static bool Parse(const nlohmann::ordered_json& doc, const std::string& file,
                    std::vector<SpriteDefinition>& out, std::string& error);
  // Rasterises one definition (glyphs through the game font).
  static SpriteRasterizer Rasterize(const SpriteDefinition& def, float scale);

 private:
  float scale_ = 1;
  std::unordered_map<std::string, Sprite> sprites_;
  std::vector<std::unique_ptr<Texture>> pages_;
  mutable std::unordered_map<std::string, bool> missingLogged_;
};

}  // namespace engine
