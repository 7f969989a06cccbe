// The UI toolkit's frame costs (targets on this machine, reported only):
// a frame of the fixture screen (about 200 graphics, 30 texts) under 2 ms
// with the software renderer at 540x960, and under 0.3 ms of CPU outside
// drawing; a layout rebuild of a 100-row scroll list under 0.5 ms; no heap
// allocation in a warm frame (the "allocs/frame" counter); retained frames
// redraw nothing of a still screen and only the area of a moving image.
#include <benchmark/benchmark.h>
#include <SDL.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/assets/Instantiate.h"
#include "platform/assets/Resources.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRenderer.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace {

// Measures the UI toolkit on a fixture screen drawn by SDL's software renderer into a memory
// surface. FixtureScreen sets up the engine's shared services, warms the screen up and steps it
// one frame at a time; the benchmarks differ in what they switch on around those frames. Since the
// renderer and UI system are shared singletons, a benchmark that changes a renderer mode sets it
// back at its end. The replaced global allocation operators feed this counter.
std::atomic<long> gAllocs{0};

}  // namespace

void* operator new(std::size_t n) {
  // Relaxed order is enough, as the counter guards no other data.
  gAllocs.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like a failed allocation, so a request for 0 bytes
  // asks for 1.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  gAllocs.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
// The sized forms are replaced too, so that memory from malloc above goes back through free
// whichever form the compiler picks.
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace engine;

// The fixture screen on a software renderer drawing into memory.
class FixtureScreen {
 public:
  // The surface comes first because the software renderer draws into it. Old frame hooks are
  // cleared before the UI system installs its own; the other way round would drop the new ones.
  // The ten frames at the end keep first-use work out of the measurements.
  FixtureScreen() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    Renderer::Get().Attach(renderer_);
    Screen::SetSize(540, 960);
    Paths::SetDataDir(TEST_DATA_DIR);
    Time::Reset();
    FrameHooks::Clear();
    UISystem::InstallHooks();
    UISystem::Init(TEST_DATA_DIR);
    scene_ = std::make_unique<Scene>();
    screen = Instantiate("UI/UIFixture", nullptr);
    for (int i = 0; i < 10; ++i) Frame();
  }
  // Tears down in reverse: the scene goes while the UI system and renderer still exist, and the
  // renderer goes before the surface it draws into.
  ~FixtureScreen() {
    scene_->Clear();
    scene_.reset();
    UISystem::Shutdown();
    Renderer::Get().Detach();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  // Steps time by a fixed 1/60 s instead of reading the wall clock, so animation advances equally
  // however long a frame takes to compute.
  void Frame() {
    FrameLoop::BeginFrame(1.0 / 60, Time::realtimeSinceStartup() + 1.0 / 60);
    FrameLoop::Update();
    FrameHooks::RunRender(renderer_);
    FrameLoop::EndFrame();
  }
  Ref<GameObject> screen;

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Scene> scene_;
};

void BM_FixtureFrame(benchmark::State& state) {
  FixtureScreen f;
  for (auto _ : state) f.Frame();
  state.counters["graphics"] = UIRenderer::Get().drawnGraphics();
  state.counters["drawCalls"] = Renderer::Get().stats().drawCalls;
  state.counters["batches"] = Renderer::Get().stats().batches;
}
BENCHMARK(BM_FixtureFrame)->Unit(benchmark::kMicrosecond);

void BM_FixtureFrameCpuOutsideDrawing(benchmark::State& state) {
  FixtureScreen f;
  // Switched off only after the fixture's warm-up frames, which still submit their drawing.
  Renderer::Get().SetSubmit(false);
  for (auto _ : state) f.Frame();
  Renderer::Get().SetSubmit(true);
}
BENCHMARK(BM_FixtureFrameCpuOutsideDrawing)->Unit(benchmark::kMicrosecond);

void BM_AllocationsPerWarmFrame(benchmark::State& state) {
  FixtureScreen f;
  long frames = 0, allocs = 0;
  for (auto _ : state) {
    // The counter covers the whole process, so only its growth across this one frame is added.
    long before = gAllocs.load();
    f.Frame();
    allocs += gAllocs.load() - before;
    ++frames;
  }
  state.counters["allocs/frame"] = frames ? double(allocs) / double(frames) : 0;
}
BENCHMARK(BM_AllocationsPerWarmFrame)->Unit(benchmark::kMicrosecond);

// Retained frames of the fixture screen: a still frame is recorded and compared but
// not drawn; one where a small image moves redraws its area only.
void BM_FixtureFrameRetained(benchmark::State& state) {
  FixtureScreen f;
  Renderer& r = Renderer::Get();
  r.SetRetained(true);
  RectTransform* mover = nullptr;
  // The argument picks the case: 0 leaves the screen still, 1 adds an 80 by 80 image that moves.
  if (state.range(0)) {
    Ref<GameObject> go = GameObject::Create("Mover", f.screen.get());
    go->transform()->SetSizeDelta({80, 80});
    go->AddComponent<Image>()->SetSprite("coin");
    mover = go->transform();
  }
  // Frames composited before timing starts, so the first retained drawing of the screen is not
  // counted.
  for (int i = 0; i < 3; ++i) {
    f.Frame();
    r.Composite();
  }
  long long pixels = 0, frames = 0;
  for (auto _ : state) {
    // Moves 4 units a frame and jumps back after 40: x is 4 at frame 1, 156 at frame 39 and 0
    // again at frame 40.
    if (mover) mover->SetAnchoredPosition({float(frames % 40) * 4, 0});
    f.Frame();
    r.Composite();
    // Widening before the multiplication keeps the area from being computed in int.
    for (const RectInt& q : r.redrawn()) pixels += (long long)q.w * q.h;
    ++frames;
  }
  r.SetRetained(false);
  state.counters["redrawn_px/frame"] = frames ? double(pixels) / double(frames) : 0;
}
BENCHMARK(BM_FixtureFrameRetained)->Arg(0)->Arg(1)->ArgName("moving")->Unit(benchmark::kMicrosecond);

void BM_LayoutRebuild100Rows(benchmark::State& state) {
  FixtureScreen f;
  RectTransform* parent = f.screen->transform()->Find("Window/Content/List/Viewport");
  Ref<GameObject> content = GameObject::Create("Rows", parent->gameObject());
  // Anchored along the parent's top edge with no extra width, the list takes the parent's width.
  // With the pivot at the top it grows downwards as the fitter sets its height.
  content->transform()->SetAnchors({0, 1}, {1, 1});
  content->transform()->SetPivot({0.5f, 1});
  content->transform()->SetSizeDelta({0, 0});
  auto* vlg = content->AddComponent<VerticalLayoutGroup>();
  vlg->spacing = 14;
  vlg->childForceExpandHeight = false;
  vlg->childForceExpandWidth = false;
  content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 100; ++i) Instantiate("Prefabs/ListRow", content->transform());
  // One rebuild ahead of the loop, so the timed ones work on rows already laid out.
  LayoutRebuilder::ForceRebuildLayoutImmediate(content->transform());
  for (auto _ : state) LayoutRebuilder::ForceRebuildLayoutImmediate(content->transform());
  // A check on the layout: the 99 gaps of 14 alone make 1386, and the row heights come on top.
  state.counters["height"] = content->transform()->rect().height;
}
BENCHMARK(BM_LayoutRebuild100Rows)->Unit(benchmark::kMicrosecond);

}  // namespace

// A main of its own in place of BENCHMARK_MAIN, because the dummy drivers must be chosen before
// SDL starts video or audio. The final 1 overrides values already in the environment.
int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
