#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <vector>

#include "platform/render/RenderTestSupport.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace engine {
namespace {

using testing::SurfaceTarget;

constexpr int kW = 96, kH = 64;

// A frame of a few quads: what each step of a case draws.
struct Quad {
  float x, y, w, h;
  Color32 color;
  int texture = -1;  // index into the fixture's textures, -1 for a fill
  bool clipped = false;
  RectInt clip;
};

// Both targets: the software output drawn on directly, and a canvas of its own.
class RetainedFrames : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    // A 4x4 texture with a different colour per pixel, so a copy that samples
    // other texels than a full draw shows it.
    std::vector<uint8_t> px(4 * 4 * 4);
    for (int i = 0; i < 16; ++i) {
      px[size_t(i) * 4] = uint8_t(i * 16);
      px[size_t(i) * 4 + 1] = uint8_t(255 - i * 16);
      px[size_t(i) * 4 + 2] = uint8_t(i * 7);
      px[size_t(i) * 4 + 3] = uint8_t(i % 3 == 0 ? 160 : 255);
    }
    textures.push_back(Texture::FromPixels(px.data(), 4, 4));
    std::vector<uint8_t> flat(20 * 20 * 4, 200);
    textures.push_back(Texture::FromPixels(flat.data(), 20, 20));
    r.SetAlwaysCanvas(GetParam());
    r.SetRetained(true);
  }
  void TearDown() override {
    r.SetRetained(false);
    r.SetAlwaysCanvas(false);
  }

  void Draw(const std::vector<Quad>& quads, Color clear = Color::FromHex(0x202020)) {
    r.BeginFrame(clear);
    for (const Quad& q : quads) {
      r.SetClip(q.clipped ? &q.clip : nullptr);
      float xy[8] = {q.x, q.y + q.h, q.x, q.y, q.x + q.w, q.y, q.x + q.w, q.y + q.h};
      r.DrawQuad(q.texture < 0 ? nullptr : textures[size_t(q.texture)].get(), xy, 0, 0, 1, 1, q.color);
    }
    r.EndFrame();
  }
  std::vector<uint32_t> Pixels() {
    std::vector<uint32_t> px(size_t(kW) * kH);
    EXPECT_TRUE(r.ReadPixels(SDL_PIXELFORMAT_ARGB8888, px.data(), kW * 4));
    return px;
  }
  // Composites `quads` over the last frame, then the same frame drawn whole:
  // both must give the same pixels.
  bool Step(const std::vector<Quad>& quads, Color clear = Color::FromHex(0x202020)) {
    Draw(quads, clear);
    bool changed = r.Composite();
    partialRects = r.redrawn();
    std::vector<uint32_t> partial = Pixels();
    r.Invalidate();
    Draw(quads, clear);
    EXPECT_TRUE(r.Composite());
    std::vector<uint32_t> whole = Pixels();
    int differing = 0;
    for (size_t i = 0; i < whole.size(); ++i) differing += partial[i] != whole[i];
    EXPECT_EQ(differing, 0) << "pixels where the partial redraw differs from a whole one";
    return changed;
  }
  static long long Area(const std::vector<RectInt>& rects) {
    long long a = 0;
    for (const RectInt& q : rects) a += (long long)q.w * q.h;
    return a;
  }

  std::vector<RectInt> partialRects;  // what the partial redraw of the last Step covered

  SurfaceTarget target{kW, kH};
  Renderer& r = Renderer::Get();
  std::vector<std::unique_ptr<Texture>> textures;
};

const Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 200}, kWhite{255, 255, 255, 255};

TEST_P(RetainedFrames, AStillFrameIsNotDrawnAgain) {
  std::vector<Quad> scene = {{0, 0, 96, 64, kRed}, {10, 10, 20, 20, kWhite, 1}, {40, 8, 12, 30, kBlue}};
  Draw(scene);
  EXPECT_TRUE(r.Composite());
  ASSERT_EQ(r.redrawn().size(), 1u);
  EXPECT_EQ(r.redrawn()[0], (RectInt{0, 0, kW, kH}));
  for (int i = 0; i < 3; ++i) {
    Draw(scene);
    EXPECT_FALSE(r.Composite());
    EXPECT_TRUE(r.redrawn().empty());
    EXPECT_EQ(r.stats().drawCalls, 0);
  }
  // Invalidate (a lost or resized output) draws it whole once more.
  r.Invalidate();
  Draw(scene);
  EXPECT_TRUE(r.Composite());
  EXPECT_EQ(Area(r.redrawn()), kW * kH);
}

TEST_P(RetainedFrames, AMovedQuadRedrawsOnlyWhereItWasAndIs) {
  std::vector<Quad> scene = {{0, 0, 96, 64, kRed}, {10, 10, 8, 8, kBlue}, {70, 40, 10, 10, kWhite, 1}};
  Draw(scene);
  r.Composite();
  scene[1].x = 20;
  EXPECT_TRUE(Step(scene));
  // Old place 10..18, new 20..28, a pixel of margin each side.
  EXPECT_GT(Area(partialRects), 0);
  EXPECT_LE(Area(partialRects), 2 * 10 * 10);
  for (const RectInt& q : partialRects) EXPECT_TRUE(q.Intersect({70, 40, 10, 10}).empty());
}

// Every kind of change gives the pixels of a whole redraw.
TEST_P(RetainedFrames, EveryChangeComposesLikeAWholeRedraw) {
  const std::vector<Quad> base = {{0, 0, 96, 64, kRed},
                                  {4, 4, 20, 20, kWhite, 1},
                                  {30, 6, 16, 16, kBlue},
                                  {50, 10, 24, 24, kWhite, 0},  // scaled copy of a 4x4 texture
                                  {60, 30, 30, 20, {0, 200, 0, 128}, -1, true, {62, 32, 20, 10}},
                                  {8, 40, 14, 14, {255, 255, 0, 255}}};
  struct Case {
    const char* what;
    std::function<void(std::vector<Quad>&)> change;
  };
  const Case cases[] = {
      {"colour", [](auto& s) { s[2].color = {0, 255, 255, 255}; }},
      {"alpha", [](auto& s) { s[2].color.a = 60; }},
      {"removed", [](auto& s) { s.erase(s.begin() + 2); }},
      {"added on top", [](auto& s) { s.push_back({20, 20, 30, 30, {10, 10, 10, 90}}); }},
      {"order swapped", [](auto& s) { std::swap(s[1], s[2]); }},
      {"clip moved", [](auto& s) { s[4].clip = {64, 36, 10, 14}; }},
      {"texture swapped", [](auto& s) { s[1].texture = 0; }},
      {"moved over the scaled copy", [](auto& s) { s[5].x = 56; s[5].y = 16; }},
      {"scaled copy moved", [](auto& s) { s[3].x = 44; }},
      {"two far apart", [](auto& s) { s[1].y = 6; s[4].color.g = 90; }},
      {"all gone", [](auto& s) { s.clear(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Quad> scene = base;
    Draw(scene);
    r.Composite();
    c.change(scene);
    EXPECT_TRUE(Step(scene));
    EXPECT_FALSE(Step(scene)) << "the same frame again draws nothing";
    EXPECT_TRUE(Step(base)) << "and back";
  }
  SCOPED_TRACE("clear colour");
  EXPECT_TRUE(Step(base, Color::FromHex(0x000080)));
}

TEST_P(RetainedFrames, ATextureReleasedBeforeCompositeIsStillDrawnThenFreed) {
  std::vector<uint8_t> px(8 * 8 * 4, 255);
  auto temp = Texture::FromPixels(px.data(), 8, 8);
  r.BeginFrame(Color::FromHex(0x000000));
  float xy[8] = {0, 8, 0, 0, 8, 0, 8, 8};
  r.DrawQuad(temp.get(), xy, 0, 0, 1, 1, kWhite);
  temp.reset();  // e.g. a text cache entry dropped in the same frame
  EXPECT_TRUE(r.Composite());
  uint32_t p[kW * kH];
  ASSERT_TRUE(r.ReadPixels(SDL_PIXELFORMAT_ARGB8888, p, kW * 4));
  EXPECT_EQ(p[4 * kW + 4] & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(p[4 * kW + 20] & 0xFFFFFF, 0u);
}

// A long still run of bottom layers under a small animation is drawn once into a
// texture of its own; redraws copy from it and still give a whole redraw's pixels.
TEST_P(RetainedFrames, LongStillLayersAreBakedAndRedrawsMatchAWholeOne) {
  std::vector<Quad> scene;
  for (int i = 0; i < 40; ++i)
    scene.push_back({float(i % 10) * 9, float(i / 10) * 15, 12, 12,
                     {uint8_t(i * 6), uint8_t(255 - i * 6), 90, uint8_t(i % 2 ? 255 : 140)}, i % 3 == 0 ? 1 : -1});
  scene.push_back({30, 20, 24, 24, kWhite, 0});  // a scaled copy among them
  scene.push_back({0, 50, 8, 8, kBlue});         // the moving one, on top
  for (int f = 0; f < 40; ++f) {
    scene.back().x = float(f * 2);
    Draw(scene);
    EXPECT_TRUE(r.Composite());
  }
  EXPECT_EQ(r.bakedItems(), 41u);
  for (int f = 0; f < 3; ++f) {
    scene.back().x = float(f * 7);
    scene.back().y = float(20 + f * 3);  // over the scaled copy too
    Draw(scene);
    EXPECT_TRUE(r.Composite());
    EXPECT_EQ(r.bakedItems(), 41u);
    std::vector<uint32_t> partial = Pixels();
    r.SetBakeLayers(false);
    r.Invalidate();
    Draw(scene);
    r.Composite();
    EXPECT_EQ(Pixels(), partial);
    r.SetBakeLayers(true);
    for (int k = 0; k < 35; ++k) {  // baked again
      scene.back().x = float(k % 5);
      Draw(scene);
      r.Composite();
    }
    ASSERT_EQ(r.bakedItems(), 41u);
  }
  // A change below the animation drops the baked layers.
  scene[3].color = kRed;
  EXPECT_TRUE(Step(scene));
  EXPECT_EQ(r.bakedItems(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Targets, RetainedFrames, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Canvas" : "Output"; });

}  // namespace
}  // namespace engine
