/*
 * Turns JSON sprite definitions into textures that are rasterised on demand and handed out by
 * name. Load reads the folder through Parse and ParseShape and stores one entry per name; Find
 * later draws an entry through Rasterize and Padded when a renderer is attached. The sprite inside
 * an entry is changed in place, so pointers given out by Find stay valid across Load and Clear
 * while their texture may turn null. Draw and Grey use the scale stored by the last Load, so Load
 * must run first.
 */
#include "platform/render/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/render/Font.h"
#include "platform/render/Renderer.h"

namespace engine {
namespace {

using json = nlohmann::ordered_json;
// Load compares this with the padding included, so the picture itself can be at most 2044 pixels
// on a side.
constexpr int kPageSize = 2048;  // largest sprite texture
// Pixels added on each side. Padded builds the texture with it and Load derives the texture
// coordinates from it, so both must use the same value.
constexpr int kPad = 2;

// An absent key counts as success and leaves out untouched, so the defaults of SpriteShape stand.
// The other readers below follow the same rule.
bool ReadColor(const json& j, const char* key, Color& out, std::string& err) {
  if (!j.contains(key)) return true;
  if (!j[key].is_string() || !Color::Parse(j[key].get<std::string>(), out)) {
    err = std::string("bad colour in \"") + key + "\"";
    return false;
  }
  return true;
}

bool ReadFloat(const json& j, const char* key, float& out, std::string& err) {
  if (!j.contains(key)) return true;
  if (!j[key].is_number()) {
    err = std::string("\"") + key + "\" is not a number";
    return false;
  }
  out = j[key].get<float>();
  return true;
}

// An absent key and an empty list look alike to a caller that passes an empty vector, so callers
// check the size themselves. On failure out may hold the numbers read before the bad one.
bool ReadFloats(const json& j, const char* key, std::vector<float>& out, std::string& err) {
  if (!j.contains(key)) return true;
  if (!j[key].is_array()) {
    err = std::string("\"") + key + "\" is not a list of numbers";
    return false;
  }
  out.clear();
  for (auto& v : j[key]) {
    if (!v.is_number()) {
      err = std::string("\"") + key + "\" is not a list of numbers";
      return false;
    }
    out.push_back(v.get<float>());
  }
  return true;
}

// Appends one shape for a plain type and several for the composite types at the end. Every failure
// returns before the first push_back, so a bad shape adds nothing to out.
bool ParseShape(const json& j, const SpriteDefinition& def, std::vector<SpriteShape>& out,
                std::string& err) {
  if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
    err = "shape without \"type\"";
    return false;
  }
  std::string type = j["type"].get<std::string>();
  SpriteShape s;
  // Without a "rect" the shape covers the whole sprite, which is why Parse sets the definition's
  // size before it reads the shapes.
  s.w = def.width;
  s.h = def.height;
  std::vector<float> rect;
  if (!ReadFloats(j, "rect", rect, err)) return false;
  if (!rect.empty()) {
    if (rect.size() != 4) {
      err = "\"rect\" needs [x, y, w, h]";
      return false;
    }
    s.x = rect[0];
    s.y = rect[1];
    s.w = rect[2];
    s.h = rect[3];
  }
  float inset = 0;
  if (!ReadFloat(j, "inset", inset, err)) return false;
  // The inset applies to the default rectangle as well as to an explicit one. A 100 x 60 rectangle
  // at 0, 0 with inset 5 becomes 90 x 50 at 5, 5.
  s.x += inset;
  s.y += inset;
  s.w -= 2 * inset;
  s.h -= 2 * inset;
  // Read as a float because ReadFloat handles no integers, then truncated: 5.7 gives 5 points.
  // Starting from the default keeps it when the key is absent.
  float points = float(s.points);
  // The chain stops at the first failure, so err names the first bad field.
  if (!ReadFloat(j, "radius", s.radius, err) || !ReadFloat(j, "thickness", s.thickness, err) ||
      !ReadFloat(j, "points", points, err) || !ReadFloat(j, "inner", s.inner, err) ||
      !ReadFloat(j, "angle", s.angle, err) || !ReadFloat(j, "stroke", s.stroke, err) ||
      !ReadFloat(j, "soft", s.soft, err) || !ReadFloats(j, "path", s.path, err) ||
      !ReadColor(j, "fill", s.fill, err) || !ReadColor(j, "strokeColor", s.strokeColor, err))
    return false;
  s.points = int(points);
  if (j.contains("gradient")) {
    const json& g = j["gradient"];
    // The first colour goes into fill, so a gradient overrides a "fill" key read above.
    if (!g.is_array() || g.size() != 2 || !g[0].is_string() || !g[1].is_string() ||
        !Color::Parse(g[0].get<std::string>(), s.fill) ||
        !Color::Parse(g[1].get<std::string>(), s.fill2)) {
      err = "\"gradient\" needs two colours";
      return false;
    }
    s.gradient = true;
  }
  if (j.contains("text")) {
    if (!j["text"].is_string()) {
      err = "\"text\" is not a string";
      return false;
    }
    s.text = j["text"].get<std::string>();
  }
  // A value that is not a boolean counts as false and raises no error, unlike the other fields.
  if (j.contains("bold")) s.bold = j["bold"].is_boolean() && j["bold"].get<bool>();
  if (j.contains("cut")) s.cut = j["cut"].is_boolean() && j["cut"].get<bool>();

  using K = SpriteShape::Kind;
  // Both "rect" and "roundrect" give the same kind; with the default radius of 0 the corners are
  // square.
  static const std::pair<const char*, K> kKinds[] = {
      {"roundrect", K::RoundRect}, {"rect", K::RoundRect}, {"circle", K::Circle},
      {"ring", K::Ring},           {"hexagon", K::Hexagon}, {"star", K::Star},
      {"polygon", K::Polygon},     {"line", K::Line},       {"glyph", K::Glyph}};
  for (auto& [n, k] : kKinds)
    if (type == n) {
      s.kind = k;
      out.push_back(s);
      return true;
    }
  // Only composite types and unknown names get this far. Building on the shorter side keeps the
  // coin round in an oblong rectangle.
  float d = std::min(s.w, s.h);
  float cx = s.x + s.w / 2, cy = s.y + s.h / 2;
  // Copies a shape into a centred square and drops its stroke, while other settings such as
  // softness carry over. In a 100 x 80 rectangle the coin's face is 65.6 wide and starts at x =
  // 17.2.
  auto square = [&](SpriteShape base, float size) {
    base.x = cx - size / 2;
    base.y = cy - size / 2;
    base.w = base.h = size;
    base.stroke = 0;
    return base;
  };
  if (type == "coin") {
    // Deep rim, bright face, inner rim line and the currency glyph.
    SpriteShape rim = square(s, d);
    rim.kind = K::Circle;
    rim.gradient = true;
    rim.fill = Color::FromHex(0xF5B82E);
    rim.fill2 = Color::FromHex(0xC98A0B);
    out.push_back(rim);
    SpriteShape face = square(s, d * 0.82f);
    face.kind = K::Circle;
    face.gradient = true;
    face.fill = Color::FromHex(0xFFF1A8);
    face.fill2 = Color::FromHex(0xFFD54A);
    out.push_back(face);
    SpriteShape line = square(s, d * 0.70f);
    line.kind = K::Ring;
    // The floor keeps the line visible on small coins: at d = 40 the 3% would be 1.2, so 1.5 is
    // used.
    line.thickness = std::max(1.5f, d * 0.03f);
    line.gradient = false;
    line.fill = Color::FromHex(0xE0A412);
    out.push_back(line);
    SpriteShape glyph = square(s, d * 0.5f);
    glyph.kind = K::Glyph;
    // A "text" key in the definition replaces the default glyph.
    glyph.text = s.text.empty() ? "¥" : s.text;
    glyph.bold = true;
    glyph.gradient = false;
    glyph.fill = Color::FromHex(0xC27C0E);
    out.push_back(glyph);
    return true;
  }
  if (type == "packet") {
    // Red envelope: body, darker flap, gold clasp.
    SpriteShape body = s;
    body.kind = K::RoundRect;
    body.radius = s.w * 0.12f;
    body.gradient = true;
    body.fill = Color::FromHex(0xFF6B5E);
    body.fill2 = Color::FromHex(0xE8423A);
    out.push_back(body);
    SpriteShape flap = s;
    flap.kind = K::Polygon;
    flap.radius = 0;
    flap.gradient = false;
    flap.fill = Color::FromHex(0xB82A25);
    float r = s.w * 0.12f;
    // Path points are relative to the shape's x and y. The 0.3 r margin keeps the square upper
    // corners just within the body's rounding: at width 100, r is 12 and the corner at 3.6, 3.6
    // lies 11.9 from the arc's centre.
    flap.path = {r * 0.3f, r * 0.3f, s.w - r * 0.3f, r * 0.3f, s.w - r * 0.3f, s.h * 0.30f,
                 s.w / 2, s.h * 0.44f, r * 0.3f, s.h * 0.30f};
    SpriteShape flapBody = s;
    flapBody.kind = K::RoundRect;
    // The same radius as the body, so the upper corners follow its outline. The polygon pushed
    // next adds the point in the middle.
    flapBody.radius = r;
    flapBody.h = s.h * 0.32f;
    flapBody.gradient = false;
    flapBody.fill = Color::FromHex(0xD0352F);
    out.push_back(flapBody);
    flap.fill = Color::FromHex(0xD0352F);
    out.push_back(flap);
    float cd = s.w * 0.34f;
    SpriteShape clasp = s;
    clasp.kind = K::Circle;
    clasp.x = cx - cd / 2;
    // Centred at 40% of the height, so the clasp covers the flap's tip at 44%. It has to be pushed
    // after both flap pieces to lie on top.
    clasp.y = s.y + s.h * 0.40f - cd / 2;
    clasp.w = clasp.h = cd;
    clasp.gradient = true;
    clasp.fill = Color::FromHex(0xFFF1A8);
    clasp.fill2 = Color::FromHex(0xE0A412);
    clasp.stroke = std::max(1.5f, cd * 0.06f);
    clasp.strokeColor = Color::FromHex(0xC98A0B);
    out.push_back(clasp);
    SpriteShape glyph = clasp;
    glyph.kind = K::Glyph;
    // Moving by 20% and shrinking to 60% keeps the glyph centred on the clasp.
    glyph.x += cd * 0.2f;
    glyph.y += cd * 0.2f;
    glyph.w = glyph.h = cd * 0.6f;
    glyph.text = "¥";
    glyph.bold = true;
    glyph.gradient = false;
    glyph.stroke = 0;
    glyph.fill = Color::FromHex(0xB82A25);
    out.push_back(glyph);
    return true;
  }
  err = "unknown shape type \"" + type + "\"";
  return false;
}

// The texture of a rasterised sprite with its edge pixels repeated into a padding,
// so filtered copies show no seam at their edges; grey gives its luminance.
std::unique_ptr<Texture> Padded(const SpriteRasterizer& r, bool grey) {
  const int tw = r.width() + 2 * kPad, th = r.height() + 2 * kPad;
  std::vector<uint8_t> padded(size_t(tw) * th * 4);
  for (int y = -kPad; y < r.height() + kPad; ++y) {
    // Clamping the source position repeats the border pixels: x = -2 and x = -1 both read column
    // 0.
    int sy = std::clamp(y, 0, r.height() - 1);
    for (int x = -kPad; x < r.width() + kPad; ++x) {
      int sx = std::clamp(x, 0, r.width() - 1);
      const uint8_t* s = &r.pixels()[(size_t(sy) * r.width() + sx) * 4];
      uint8_t* p = &padded[(size_t(y + kPad) * tw + x + kPad) * 4];
      if (grey) {
        // The weights add up to 256, so the shift by 8 divides by their sum and white stays 255.
        // Alpha is copied unchanged below.
        p[0] = p[1] = p[2] = uint8_t((s[0] * 77 + s[1] * 150 + s[2] * 29) >> 8);
      } else {
        p[0] = s[0];
        p[1] = s[1];
        p[2] = s[2];
      }
      p[3] = s[3];
    }
  }
  return Texture::FromPixels(padded.data(), tw, th);
}

}  // namespace

SpriteAtlas& SpriteAtlas::Get() {
  static SpriteAtlas instance;
  return instance;
}

// A bad sprite is left out and the loop goes on, so out can gain sprites even when the result is
// false. Messages are appended to error, joined by "; ".
bool SpriteAtlas::Parse(const json& doc, const std::string& file,
                        std::vector<SpriteDefinition>& out, std::string& error) {
  if (!doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array()) {
    error = file + ": no \"sprites\" list";
    return false;
  }
  bool ok = true;
  for (size_t i = 0; i < doc["sprites"].size(); ++i) {
    const json& j = doc["sprites"][i];
    SpriteDefinition def;
    std::string err;
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) {
      err = "sprite #" + std::to_string(i) + " has no \"name\"";
    } else {
      def.name = j["name"].get<std::string>();
      std::vector<float> size, border;
      // The empty branches end the chain with err already set by ReadFloats. A missing "size"
      // fails the count check that follows, while a missing "border" passes and leaves four zeros.
      if (!ReadFloats(j, "size", size, err)) {
      } else if (size.size() != 2 || size[0] <= 0 || size[1] <= 0) {
        err = "\"size\" needs [w, h]";
      } else if (!ReadFloats(j, "border", border, err)) {
      } else if (!border.empty() && border.size() != 4) {
        err = "\"border\" needs [left, bottom, right, top]";
      } else if (!j.contains("shapes") || !j["shapes"].is_array()) {
        err = "no \"shapes\" list";
      } else {
        def.width = size[0];
        def.height = size[1];
        for (size_t b = 0; b < border.size(); ++b) def.border[b] = border[b];
        // The first bad shape rejects the whole sprite, so no half-drawn picture reaches the
        // atlas.
        for (auto& sh : j["shapes"])
          if (!ParseShape(sh, def, def.shapes, err)) break;
      }
      if (!err.empty()) err = "sprite \"" + def.name + "\": " + err;
    }
    if (!err.empty()) {
      error += (error.empty() ? "" : "; ") + file + ": " + err;
      ok = false;
      continue;
    }
    out.push_back(std::move(def));
  }
  return ok;
}

SpriteRasterizer SpriteAtlas::Rasterize(const SpriteDefinition& def, float scale) {
  // The 0.01 absorbs float error, so a product such as 55.000004 stays 55 pixels instead of
  // growing to 56. Load repeats this formula for its texture coordinates; change both together.
  int w = std::max(1, int(std::ceil(def.width * scale - 0.01f)));
  int h = std::max(1, int(std::ceil(def.height * scale - 0.01f)));
  SpriteRasterizer r(w, h, scale);
  r.SetGlyphSource([](const std::string& t, int px, bool bold, std::vector<uint8_t>& cov,
                      int& gw, int& gh) { return Font::Get().Coverage(t, px, bold, cov, gw, gh); });
  // List order is paint order: later shapes cover earlier ones, and a cut erases only what was
  // drawn before it.
  for (const SpriteShape& s : def.shapes) r.Draw(s);
  r.BleedEdges();
  return r;
}

// Also clears the pointer in the sprite, since images may still hold that sprite after its texture
// is gone. The count goes down only for an entry that had a texture, which keeps drawn_ equal to
// the number of live colour textures.
void SpriteAtlas::Drop(Entry& e) const {
  if (e.texture) --drawn_;
  e.texture.reset();
  e.grey.reset();
  e.sprite.texture = nullptr;
}

// Entries and definitions stay, so the next Find can draw them again. Names not found before are
// logged once more.
void SpriteAtlas::Clear() {
  for (auto& [n, e] : sprites_) Drop(e);
  missingLogged_.clear();
}

void SpriteAtlas::Draw(Entry& e) const {
  Drop(e);
  // The old texture is already dropped here, so without a renderer the entry ends up with none.
  if (!Renderer::Get().sdl()) return;
  SpriteRasterizer r = Rasterize(e.def, scale_);
  Sprite& sp = e.sprite;
  if (sp.HasBorder()) {
    const float scale = scale_;
    // Borders are stored left, bottom, right, top while y runs down, so the top border (3) gives
    // y0. One more pixel is left out on each side. With 40 pixels, borders of 10 and scale 1,
    // columns 11 to 28 are compared.
    int x0 = int(std::ceil(sp.border[0] * scale)) + 1, x1 = r.width() - int(std::ceil(sp.border[2] * scale)) - 1;
    int y0 = int(std::ceil(sp.border[3] * scale)) + 1, y1 = r.height() - int(std::ceil(sp.border[1] * scale)) - 1;
    bool solid = x1 > x0 && y1 > y0;
    // At does no bounds check, so it is called only when the borders leave a centre.
    Color32 c0 = solid ? r.At(x0, y0) : Color32{};
    for (int y = y0; solid && y < y1; ++y)
      for (int x = x0; solid && x < x1; ++x) solid = r.At(x, y) == c0;
    sp.solidCenter = solid;
    sp.centerColor[0] = c0.r;
    sp.centerColor[1] = c0.g;
    sp.centerColor[2] = c0.b;
    sp.centerColor[3] = c0.a;
  }
  e.texture = Padded(r, false);
  sp.texture = e.texture.get();
  // Counted only when a texture was really made, to match the test in Drop.
  if (e.texture) ++drawn_;
}

const Texture* SpriteAtlas::Grey(const Sprite& sprite) const {
  auto it = sprites_.find(sprite.name);
  // Compares addresses, not just names: a copy of a sprite gets null, as does one not drawn yet.
  if (it == sprites_.end() || &it->second.sprite != &sprite || !it->second.texture) return nullptr;
  Entry& e = it->second;
  if (!e.grey) {
    // The pixels are not kept after Draw, so the picture is rasterised again. The result lives
    // until Drop.
    e.grey = Padded(Rasterize(e.def, scale_), true);
  }
  return e.grey.get();
}

std::vector<std::string> SpriteAtlas::Load(const std::string& dir, float scale) {
  missingLogged_.clear();
  // Must be set before the loop below, because Draw reads it when it redraws sprites.
  scale_ = scale;
  std::vector<std::string> errors;
  std::vector<SpriteDefinition> defs;
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  // With an error code a missing folder gives an empty loop rather than an exception.
  for (auto& e : std::filesystem::directory_iterator(dir, ec))
    if (e.path().extension() == ".json") files.push_back(e.path());
  if (ec) errors.push_back("sprite folder missing: " + dir);
  // Directory order is unspecified; sorting makes the winner among equally tall duplicates the
  // same on each run.
  std::sort(files.begin(), files.end());
  for (auto& f : files) {
    std::ifstream in(f);
    // Exceptions are off, so bad JSON comes back as a discarded value.
    json doc = json::parse(in, nullptr, false);
    std::string err;
    if (doc.is_discarded()) err = f.filename().string() + ": not valid JSON";
    else Parse(doc, "Sprites/" + f.filename().string(), defs, err);
    if (!err.empty()) errors.push_back(err);
  }
  for (auto& e : errors) Debug::LogError(e);

  // Of two definitions of one name the taller one stays (the order the atlas
  // pages were once packed in).
  std::vector<size_t> order(defs.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Stable, so equal heights keep file order: heights 40, 64, 40 give the order 1, 0, 2.
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return defs[a].height > defs[b].height; });
  std::unordered_map<std::string, bool> seen;
  for (size_t idx : order) {
    SpriteDefinition& d = defs[idx];
    if (seen[d.name]) {
      std::string e = "sprite \"" + d.name + "\" defined twice";
      Debug::LogError(e);
      errors.push_back(e);
      continue;
    }
    seen[d.name] = true;
    int w = std::max(1, int(std::ceil(d.width * scale - 0.01f))) + 2 * kPad;
    int h = std::max(1, int(std::ceil(d.height * scale - 0.01f))) + 2 * kPad;
    if (w > kPageSize || h > kPageSize) {
      std::string e = "sprite \"" + d.name + "\" is larger than an atlas page";
      Debug::LogError(e);
      errors.push_back(e);
      continue;
    }
    // Finds the existing entry or creates one, so a reload updates the very sprite that images
    // point to.
    Entry& e = sprites_[d.name];
    // Must be read before Drop, which clears the texture.
    const bool wasDrawn = e.texture != nullptr;
    Drop(e);
    Sprite& sp = e.sprite;
    sp.name = d.name;
    sp.width = d.width;
    sp.height = d.height;
    for (int b = 0; b < 4; ++b) sp.border[b] = d.border[b];
    sp.pixelsPerUnit = scale;
    // Draw works this out only for sprites with a border, so a value from an earlier load has to
    // be reset here.
    sp.solidCenter = false;
    // Skips the padding: a width of 100 at scale 1.5 gives w = 154 and u0 = 2 / 154.
    sp.u0 = float(kPad) / float(w);
    sp.v0 = float(kPad) / float(h);
    sp.u1 = float(w - kPad) / float(w);
    sp.v1 = float(h - kPad) / float(h);
    // Moved last, since the fields of d are read above.
    e.def = std::move(d);
    if (wasDrawn) Draw(e);
  }
  // Sprites gone from the files keep their entries (held by images) without a texture.
  for (auto& [n, e] : sprites_)
    if (!seen.count(n)) {
      Drop(e);
      // The empty name tells Find not to draw this entry; it still returns the sprite, without a
      // texture.
      e.def = {};
    }
  return errors;
}

const Sprite* SpriteAtlas::Find(std::string_view name) const {
  auto it = sprites_.find(std::string(name));
  if (it != sprites_.end()) {
    Entry& e = it->second;
    // A texture whose generation differs from the renderer's is replaced as well, not only a
    // missing one.
    if (!e.def.name.empty() && Renderer::Get().sdl() &&
        (!e.texture || e.texture->generation() != Renderer::Get().generation()))
      Draw(e);
    return &e.sprite;
  }
  std::string n(name);
  // The lookup inserts false for a new name, so the warning appears once until Load or Clear
  // empties the map.
  if (!missingLogged_[n]) {
    missingLogged_[n] = true;
    Debug::LogWarning("sprite not found: " + n);
  }
  return nullptr;
}

}  // namespace engine
