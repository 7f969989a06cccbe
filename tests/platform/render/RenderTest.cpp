/*
 * Checks the drawing code from single shapes up to cached text: the rasterizer, the sprite atlas,
 * rich text parsing and layout, the batching renderer and the text cache. Parsing, layout and
 * rasterizing are judged by their results alone. Tests that draw or need textures first create a
 * SurfaceTarget, which attaches a software renderer to the shared Renderer, and some then read
 * pixels back from it. The atlas and the text cache are shared too, so tests clear them while the
 * target, and with it the renderer, still exists.
 */
#include <gtest/gtest.h>
#include <SDL_image.h>

#include <cstdlib>
#include <fstream>

#include "platform/render/Font.h"
#include "platform/render/RichText.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRasterizer.h"
#include "platform/render/TextCache.h"
#include "platform/render/RenderTestSupport.h"

namespace engine {
namespace {

using testing::Near;
using testing::SurfaceTarget;

TEST(SpriteRasterizerTest, ShapesCoverInsideAndAntiAliasEdges) {
  SpriteRasterizer r(100, 100, 1);
  SpriteShape circle;
  circle.kind = SpriteShape::Kind::Circle;
  circle.w = circle.h = 100;
  circle.fill = Color::FromHex(0xE8423A);
  r.Draw(circle);
  EXPECT_EQ(r.At(50, 50).a, 255);
  EXPECT_EQ(r.At(50, 50).r, 0xE8);
  EXPECT_EQ(r.At(1, 1).a, 0);
  // A pixel straddling the edge is partly covered.
  Color32 edge = r.At(85, 85);
  EXPECT_GT(edge.a, 40);
  EXPECT_LT(edge.a, 220);
}

TEST(SpriteRasterizerTest, StrokeGradientAndCut) {
  SpriteRasterizer r(60, 60, 1);
  SpriteShape box;
  box.w = box.h = 60;
  box.gradient = true;
  box.fill = Color::FromHex(0xFFFFFF);
  box.fill2 = Color::FromHex(0x000000);
  box.stroke = 6;
  box.strokeColor = Color::FromHex(0x00FF00);
  r.Draw(box);
  // Column 2 lies within the 6 pixel border, which is drawn inside the box and covers the
  // gradient.
  EXPECT_TRUE(Near(r.At(2, 30), {0, 255, 0, 255}));
  EXPECT_GT(r.At(30, 10).r, r.At(30, 50).r);  // top lighter than bottom
  SpriteShape hole;
  hole.kind = SpriteShape::Kind::Circle;
  hole.x = hole.y = 20;
  hole.w = hole.h = 20;
  // A cut shape erases what is already there, so it has to be drawn after the box.
  hole.cut = true;
  r.Draw(hole);
  EXPECT_EQ(r.At(30, 30).a, 0);
}

TEST(SpriteRasterizerTest, PointyTopHexagonAndDistances) {
  SpriteRasterizer r(130, 140, 1);
  SpriteShape hex;
  hex.kind = SpriteShape::Kind::Hexagon;
  hex.w = 130;
  hex.h = 140;
  r.Draw(hex);
  EXPECT_EQ(r.At(65, 2).a, 255);   // the top point
  EXPECT_EQ(r.At(3, 3).a, 0);      // top-left corner is outside
  EXPECT_EQ(r.At(2, 70).a, 255);   // flat left side
  EXPECT_NEAR(SpriteRasterizer::RoundRectDistance(10, 0, 0, 0, 5, 5, 0), 5, 1e-5);
  // Corners are listed as x, y pairs. Distances are negative inside and positive outside: the
  // middle of this square is 5 from every side, and (15, 5) is 5 past the side at x = 10.
  std::vector<float> square = {0, 0, 10, 0, 10, 10, 0, 10};
  EXPECT_NEAR(SpriteRasterizer::PolygonDistance(5, 5, square), -5, 1e-5);
  EXPECT_NEAR(SpriteRasterizer::PolygonDistance(15, 5, square), 5, 1e-5);
}

TEST(SpriteAtlasTest, BrokenDefinitionsNameFileSpriteAndField) {
  using json = nlohmann::ordered_json;
  struct Case {
    const char* text;
    const char* expect;
  } cases[] = {
      {R"({"sprites":[{"name":"a","size":[10],"shapes":[]}]})", "\"a\": \"size\""},
      {R"({"sprites":[{"name":"b","size":[10,10],"shapes":[{"type":"blob"}]}]})", "unknown shape type \"blob\""},
      {R"({"sprites":[{"name":"c","size":[10,10],"shapes":[{"type":"circle","fill":"#GG0000"}]}]})", "bad colour in \"fill\""},
      {R"({"sprites":[{"size":[10,10],"shapes":[]}]})", "has no \"name\""},
      {R"({"list":[]})", "no \"sprites\" list"},
  };
  for (const Case& c : cases) {
    std::vector<SpriteDefinition> defs;
    std::string err;
    // The JSON is already parsed here, so the path only serves as the name that the message must
    // repeat.
    EXPECT_FALSE(SpriteAtlas::Parse(json::parse(c.text), "Sprites/x.json", defs, err));
    EXPECT_NE(err.find("Sprites/x.json"), std::string::npos) << err;
    EXPECT_NE(err.find(c.expect), std::string::npos) << err;
  }
}

TEST(RichTextTest, TagsSplitRunsAndBadTagsStayText) {
  TextStyle base;
  base.size = 30;
  base.color = Color::Black();
  // The expected runs are "a", bold "b", red "c", red "d" at size 50, and the rest. The inner size
  // tag keeps the outer colour, and closing both tags returns to the base style. The unknown tag
  // and the bad size stay as text and join the "e" in one run.
  auto runs = ParseRichText("a<b>b</b><color=#FF0000>c<size=50>d</size></color><x>e<size=oops>", base);
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(runs[0].text, "a");
  EXPECT_TRUE(runs[1].bold);
  EXPECT_EQ(runs[2].color, Color::FromHex(0xFF0000));
  EXPECT_EQ(runs[3].size, 50);
  EXPECT_EQ(runs[3].color, Color::FromHex(0xFF0000));
  EXPECT_EQ(runs[4].text, "<x>e<size=oops>");
  EXPECT_EQ(runs[4].size, 30);
  base.richText = false;
  EXPECT_EQ(ParseRichText("<b>x</b>", base)[0].text, "<b>x</b>");
}

// Every character is 10 pixels wide per 10 pixels of size.
TextMeasurer FixedMeasurer() {
  TextMeasurer m;
  m.width = [](std::string_view t, int size, bool) {
    int n = 0;
    // Counts characters, not bytes, by skipping UTF-8 continuation bytes (10xxxxxx). The four
    // characters of "红包到账" take 12 bytes but measure 4 * 10 = 40 at size 10.
    for (unsigned char c : t) n += (c & 0xC0) != 0x80;
    return n * size;
  };
  m.metrics = [](int size, bool) { return TextMetrics{size * 8 / 10, size}; };
  return m;
}

TEST(TextLayoutTest, WrapsWordsAndCjkAndAligns) {
  TextStyle s;
  s.size = 10;
  s.alignment = TextAnchor::UpperCenter;
  auto lay = LayoutText("ab cd 红包到账", s, 50, 100, FixedMeasurer());
  ASSERT_GE(lay.pieces.size(), 2u);
  EXPECT_EQ(lay.contentHeight, 20);
  EXPECT_EQ(lay.pieces[0].text, "ab cd ");
  // The trailing space does not count for alignment: "ab cd" is 5 * 10 = 50 wide and fills the
  // line, while with the space it would be 60.
  EXPECT_EQ(lay.pieces[0].x, 0);
  EXPECT_EQ(lay.pieces[1].text, "红包到账");
  EXPECT_EQ(lay.pieces[1].x, 5);  // (50 - 40) / 2
  EXPECT_EQ(lay.pieces[1].y, 10);
}

TEST(TextLayoutTest, BestFitShrinksUntilItFitsAndTruncateDropsLines) {
  TextStyle s;
  s.size = 40;
  s.bestFit = true;
  s.minSize = 10;
  s.maxSize = 40;
  s.wrap = false;
  auto lay = LayoutText("恭喜获得现金", s, 120, 100, FixedMeasurer());
  // Six characters in 120 pixels leave 20 for each; the starting size of 40 would need 240.
  EXPECT_EQ(lay.usedSize, 20);
  s.bestFit = false;
  s.wrap = true;
  s.truncate = true;
  s.size = 10;
  lay = LayoutText("一二三四五六七八九十", s, 30, 25, FixedMeasurer());
  // Ten characters at three to a line make four lines of height 10. Only two whole lines go into
  // 25 pixels, so the height is 20 and the layout reports that it does not fit.
  EXPECT_EQ(lay.contentHeight, 20);
  EXPECT_FALSE(lay.fits);
}

TEST(RendererTest, BatchesByTextureAndClips) {
  SurfaceTarget target(64, 64);
  Renderer& r = Renderer::Get();
  r.BeginFrame(Color::FromHex(0x000000));
  // Corners run bottom left, top left, top right, bottom right, with y pointing down.
  float full[8] = {0, 64, 0, 0, 64, 0, 64, 64};
  r.DrawQuad(nullptr, full, 0, 0, 1, 1, Color32{255, 0, 0, 255});
  float right[8] = {32, 64, 32, 0, 64, 0, 64, 64};
  r.DrawQuad(nullptr, right, 0, 0, 1, 1, Color32{0, 0, 255, 255});
  RectInt clip{0, 0, 16, 16};
  r.SetClip(&clip);
  r.DrawQuad(nullptr, full, 0, 0, 1, 1, Color32{0, 255, 0, 255});
  r.EndFrame();
  // The first two quads share a texture (none) and a clip (none), so they form one batch.
  EXPECT_EQ(r.stats().batches, 2);  // the clip change splits the batch
  EXPECT_EQ(r.stats().triangles, 6);
  EXPECT_TRUE(Near(target.At(20, 40), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(target.At(40, 40), {0, 0, 255, 255}));
  EXPECT_TRUE(Near(target.At(8, 8), {0, 255, 0, 255}));
  // Just right of the 16 pixel clip, so the green quad must not have reached it.
  EXPECT_TRUE(Near(target.At(20, 8), {255, 0, 0, 255}));
}

TEST(SpriteAtlasTest, EveryBuiltInSpriteRasterisesWithoutError) {
  SurfaceTarget target(8, 8);
  Font::Get().Init();
  auto errors = SpriteAtlas::Get().Load(std::string(TEST_DATA_DIR) + "/Sprites", 0.5f);
  for (auto& e : errors) ADD_FAILURE() << e;
  EXPECT_GT(SpriteAtlas::Get().size(), 20u);
  const Sprite* coin = SpriteAtlas::Get().Find("coin");
  ASSERT_NE(coin, nullptr);
  EXPECT_NE(coin->texture, nullptr);
  // The width stays in the definition's own units although the atlas was loaded at half scale.
  EXPECT_EQ(coin->width, 96);
  EXPECT_EQ(SpriteAtlas::Get().Find("no_such_sprite"), nullptr);
  // Contact sheet for eyeballing the art: SPRITE_SHEET=path.png
  if (const char* out = std::getenv("SPRITE_SHEET")) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1024, 900, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_Renderer* sr = SDL_CreateSoftwareRenderer(s);
    Renderer::Get().Attach(sr);
    // Loads again at full scale now that the sheet's renderer is attached, so the sprites are
    // drawn for that renderer.
    SpriteAtlas::Get().Load(std::string(TEST_DATA_DIR) + "/Sprites", 1.f);
    Renderer::Get().BeginFrame(Color::FromHex(0xFFE0B0));
    float x = 8, y = 8, rowH = 0;
    std::vector<std::string> names;
    std::ifstream in(std::string(TEST_DATA_DIR) + "/Sprites/ui.json");
    auto doc = nlohmann::ordered_json::parse(in);
    for (auto& j : doc["sprites"]) {
      const Sprite* sp = SpriteAtlas::Get().Find(j["name"].get<std::string>());
      if (!sp) continue;
      float w = sp->width, h = sp->height;
      if (w > 300) { w /= 2; h /= 2; }
      // Starts a new row when a sprite would pass 1016, which leaves a margin of 8 in the 1024
      // wide sheet.
      if (x + w > 1016) { x = 8; y += rowH + 8; rowH = 0; }
      float q[8] = {x, y + h, x, y, x + w, y, x + w, y + h};
      Renderer::Get().DrawQuad(sp->texture, q, sp->u0, sp->v0, sp->u1, sp->v1, Color32{});
      x += w + 8;
      rowH = std::max(rowH, h);
    }
    Renderer::Get().EndFrame();
    SDL_RenderPresent(sr);
    IMG_SavePNG(s, out);
    // The sheet's textures go while its renderer still lives; after that the test's own renderer
    // is attached again for the rest of the test.
    SpriteAtlas::Get().Clear();
    Renderer::Get().Detach();
    SDL_DestroyRenderer(sr);
    SDL_FreeSurface(s);
    Renderer::Get().Attach(target.renderer());
  }
  SpriteAtlas::Get().Clear();
}

// Sprites are drawn on first lookup only; the grey copy on first use; a reload
// draws again at the new scale what was drawn, in place (images hold the pointers).
TEST(SpriteAtlasTest, DrawsSpritesOnFirstLookupAndKeepsThemAcrossReloads) {
  SurfaceTarget target(64, 64);
  Font::Get().Init();
  SpriteAtlas& atlas = SpriteAtlas::Get();
  // Another test may have left sprites in the shared atlas, and the page counts below start from
  // zero.
  atlas.Clear();
  ASSERT_TRUE(atlas.Load(std::string(TEST_DATA_DIR) + "/Sprites", 0.5f).empty());
  EXPECT_EQ(atlas.pageCount(), 0);
  const Sprite* coin = atlas.Find("coin");
  ASSERT_NE(coin, nullptr);
  ASSERT_NE(coin->texture, nullptr);
  EXPECT_EQ(atlas.pageCount(), 1);
  EXPECT_EQ(atlas.Find("coin"), coin);
  EXPECT_EQ(atlas.pageCount(), 1);
  // The padded texture maps the sprite's own pixels 1:1.
  EXPECT_EQ(coin->texture->width(), 48 + 4);
  EXPECT_FLOAT_EQ(coin->u0 * coin->texture->width(), 2.f);
  EXPECT_FLOAT_EQ(coin->u1 * coin->texture->width(), 50.f);

  const Texture* grey = atlas.Grey(*coin);
  ASSERT_NE(grey, nullptr);
  EXPECT_NE(grey, coin->texture);
  EXPECT_EQ(atlas.Grey(*coin), grey);
  float q[8] = {0, 48, 0, 0, 48, 0, 48, 48};
  Renderer::Get().BeginFrame(Color::FromHex(0x000000));
  Renderer::Get().DrawQuad(grey, q, coin->u0, coin->v0, coin->u1, coin->v1, Color32{});
  Renderer::Get().EndFrame();
  Color32 mid = target.At(24, 24);
  // The background is black, so this shows that the grey copy was really drawn; equal channels
  // show that it has no colour.
  EXPECT_GT(mid.r, 40);
  EXPECT_EQ(mid.r, mid.g);
  EXPECT_EQ(mid.g, mid.b);

  ASSERT_TRUE(atlas.Load(std::string(TEST_DATA_DIR) + "/Sprites", 1.f).empty());
  EXPECT_EQ(atlas.Find("coin"), coin);
  ASSERT_NE(coin->texture, nullptr);
  EXPECT_EQ(coin->texture->width(), 96 + 4);
  EXPECT_EQ(atlas.pageCount(), 1);
  atlas.Clear();
  // `coin` is read after Clear, so Clear has to drop the texture but keep the Sprite object itself
  // alive.
  EXPECT_EQ(coin->texture, nullptr);
  EXPECT_EQ(atlas.pageCount(), 0);
}

TEST(TextCacheTest, RendersCjkTextAndSharesEqualTexts) {
  SurfaceTarget target(8, 8);
  ASSERT_TRUE(Font::Get().Init());
  TextStyle s;
  s.size = 24;
  s.color = Color::FromHex(0x5A3A22);
  auto a = TextCache::Get().Acquire("领取红包 <b>100</b>元", s, 300, 40);
  auto b = TextCache::Get().Acquire("领取红包 <b>100</b>元", s, 300, 40);
  EXPECT_EQ(a.get(), b.get());
  ASSERT_NE(a->texture, nullptr);
  // The five Chinese characters alone take about 24 pixels each, and the digits add to that.
  EXPECT_GT(a->width, 24 * 5);
  EXPECT_LE(a->height, 40);
  s.color = Color::White();
  // The colour is part of what identifies an entry, so the same text in white gets a texture of
  // its own.
  EXPECT_NE(TextCache::Get().Acquire("领取红包 <b>100</b>元", s, 300, 40).get(), a.get());
  TextCache::Get().Clear();
}

}  // namespace
}  // namespace engine
