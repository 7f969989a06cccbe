// Resolving moves of the puzzle model: a crowded board with the longest chain we can
// build on 37 cells, and seeded random play. Reports time and heap allocations per move.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "game/PuzzleModel.h"

namespace {
std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace game;

struct Fixture {
  NumController nums;
  SeededRandom random{12345};
  MemoryProgressStore store;
  RedPacketBridge redPacket;
  PuzzleModel model{nums, random, store, redPacket};
  Fixture() {
    nums.init(TEST_DATA_DIR);
    model.setCubeLevel(20);  // the goal stays out of reach of the chain
  }
};

// Six wedges of six cells around the centre, wedge j all of number base + j: a tile of
// number base dropped on the centre eats every wedge in turn, six merges and 36 tiles.
void BuildWedges(PuzzleModel& model, int base) {
  model.clearBoard();
  const Board& board = model.board();
  for (int d = 0; d < 6; ++d) {
    const Cube a = GameConstant::diffByIndex(d), b = GameConstant::diffByIndex((d + 1) % 6);
    for (int i = 1; i <= 3; ++i)
      for (int j = 0; i + j <= 3; ++j) {
        Cube c{a.x * i + b.x * j, a.y * i + b.y * j, a.z * i + b.z * j};
        model.placeTile(board.indexOf(c), base + d);
      }
  }
}

void BM_CrowdedChain(benchmark::State& state) {
  Fixture f;
  const int base = f.nums.getIndexFromNumListByName(f.nums.getLevelDataByLevel(20).min);
  size_t merges = 0;
  long allocs = 0;
  for (int warm = 0; warm < 3; ++warm) {
    BuildWedges(f.model, base);
    f.model.offerGroup(base, -1, 0);
    f.model.readTiles();
    f.model.canPutTile({18, -1}, 1);
    f.model.mergeTiles();
  }
  for (auto _ : state) {
    BuildWedges(f.model, base);
    f.model.offerGroup(base, -1, 0);
    f.model.readTiles();
    const long before = g_allocations.load(std::memory_order_relaxed);
    f.model.canPutTile({18, -1}, 1);
    const MoveResult& r = f.model.mergeTiles();
    allocs += g_allocations.load(std::memory_order_relaxed) - before;
    merges = r.merges.size();
    benchmark::DoNotOptimize(r.expGained);
  }
  state.counters["merges_per_move"] = double(merges);
  state.counters["allocs_per_move"] = double(allocs) / double(state.iterations());
}
BENCHMARK(BM_CrowdedChain);

void BM_CrowdedBoardSetupOnly(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    BuildWedges(f.model, 20);
    benchmark::DoNotOptimize(f.model.tiles().data());
  }
}
BENCHMARK(BM_CrowdedBoardSetupOnly);

// Seeded play: offer, drop on a random fitting cell, resolve; a lost board starts over.
void BM_RandomPlayMove(benchmark::State& state) {
  Fixture f;
  f.model.setCubeLevel(0);
  SeededRandom aim(99);
  long allocs = 0, moves = 0, losses = 0;
  auto playOne = [&](bool count) {
    if (!f.model.setUpNewTile()) {
      f.model.clearBoard();
      ++losses;
      f.model.setUpNewTile();
    }
    std::array<int, 2> t{};
    int n = 0;
    for (int tries = 0; tries < 64 && n == 0; ++tries)
      n = f.model.findTargets(f.model.board().cell(aim.Range(0, 37)).position, t);
    if (n == 0) n = f.model.findTargets(f.model.board().cell(f.model.chosenTileArea()).position, t);
    const long before = g_allocations.load(std::memory_order_relaxed);
    f.model.canPutTile(t, n);
    const MoveResult& r = f.model.mergeTiles();
    if (count) allocs += g_allocations.load(std::memory_order_relaxed) - before;
    benchmark::DoNotOptimize(r.expGained);
  };
  for (int i = 0; i < 2000; ++i) playOne(false);
  for (auto _ : state) {
    playOne(true);
    ++moves;
  }
  state.counters["allocs_per_move"] = double(allocs) / double(moves);
  state.counters["restarts"] = double(losses);
}
BENCHMARK(BM_RandomPlayMove);

}  // namespace

BENCHMARK_MAIN();
