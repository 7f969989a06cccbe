// One frame with 1,000 active components, each with an Update and a
// LateUpdate (target on this machine: under 50 us).
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/routine/RoutineScheduler.h"

namespace {

class Spinner : public engine::Component {
 public:
  float angle = 0.f;
  void Update() override { angle += 90.f * engine::Time::deltaTime(); }
  void LateUpdate() override {
    if (angle > 360.f) angle -= 360.f;
  }
};

void BM_FrameWithThousandComponents(benchmark::State& state) {
  auto scene = std::make_unique<engine::Scene>();
  engine::Time::Reset();
  // Fifty windows of twenty nodes, like a busy screen.
  for (int w = 0; w < 50; ++w) {
    auto root = engine::GameObject::Create("Window" + std::to_string(w));
    for (int i = 0; i < 20; ++i)
      engine::GameObject::Create("Node" + std::to_string(i), root)->AddComponent<Spinner>();
  }
  engine::FrameLoop::Step();  // Start for all
  for (auto _ : state) engine::FrameLoop::Step();
  state.counters["components"] = 1000;
  scene.reset();
  engine::RoutineScheduler::Instance().Clear();
}
BENCHMARK(BM_FrameWithThousandComponents)->Unit(benchmark::kMicrosecond);

// The same frame with a routine waiting on each component.
void BM_FrameWithThousandRoutines(benchmark::State& state) {
  auto scene = std::make_unique<engine::Scene>();
  engine::Time::Reset();
  auto root = engine::GameObject::Create("Root");
  for (int i = 0; i < 1000; ++i) {
    auto* s = engine::GameObject::Create("Node", root)->AddComponent<Spinner>();
    s->StartCoroutine([](Spinner* s) -> engine::Routine {
      for (;;) {
        co_await engine::WaitForSeconds(0.5);
        s->angle = 0.f;
      }
    }(s));
  }
  for (auto _ : state) engine::FrameLoop::Step();
  scene.reset();
  engine::RoutineScheduler::Instance().Clear();
}
BENCHMARK(BM_FrameWithThousandRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
