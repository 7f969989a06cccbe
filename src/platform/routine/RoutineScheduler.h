#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace engine {

class Component;

// One started routine: its owner and the stack of nested routines it is
// running (the innermost last).
struct RoutineTask {
  uint64_t id = 0;
  Component* owner = nullptr;  // null for routines of no component
  bool invoke = false;         // started by Invoke or InvokeRepeating
  bool running = false;        // inside resume right now
  bool finished = false;
  std::vector<Routine::Handle> stack;
};

// Runs every routine of the process once per frame (the routine pass, after
// Update). Main thread only.
class RoutineScheduler {
 public:
  static RoutineScheduler& Instance();

  // Runs the routine up to its first wait and keeps it if it did not finish.
  // Returns its id, or 0 when it finished at once or was empty.
  uint64_t Start(Component* owner, Routine routine, bool invoke = false);
  // Stops a routine; its frames (and their locals) are destroyed now, or when
  // it next suspends if it is the one running.
  void Stop(uint64_t id);
  // Every routine of owner; only the Invoke ones when invokesOnly.
  void StopAll(const Component* owner, bool invokesOnly = false);
  bool IsRunning(uint64_t id) const;
  size_t CountOf(const Component* owner, bool invokesOnly = false) const;
  size_t activeCount() const { return byId_.size(); }

  // The routine pass.
  void Tick();
  // Stops everything (tests, exit).
  void Clear();

 private:
  void Step(RoutineTask& task);
  void Finish(RoutineTask& task);

  std::vector<std::unique_ptr<RoutineTask>> tasks_;
  std::unordered_map<uint64_t, RoutineTask*> byId_;
  uint64_t nextId_ = 1;
};

}  // namespace engine
