/*
 * Runs coroutines as tasks, each holding a stack of nested frames with the innermost last.
 * Awaiting a wait object stores a condition in the promise's ready; Step polls it, resumes the
 * innermost frame once it holds, and goes on until the task waits or ends. Awaiting another
 * Routine pushes its frame onto the same stack, so parent and child advance within one Step. Start
 * makes the first Step and Tick the later ones. byId_ holds the tasks that still count as running,
 * while tasks_ owns them until a later Tick or Clear removes them.
 */
#include "platform/routine/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace engine {

RoutineScheduler& RoutineScheduler::Instance() {
  static RoutineScheduler* scheduler = new RoutineScheduler();  // outlives every static
  return *scheduler;
}

// Takes the frame out of routine, so from here the task must destroy it. The task is registered
// before its first Step, so code running in that step can already find and stop it by id.
uint64_t RoutineScheduler::Start(Component* owner, Routine routine, bool invoke) {
  Routine::Handle h = routine.Release();
  if (!h) return 0;
  auto task = std::make_unique<RoutineTask>();
  RoutineTask* t = task.get();
  t->id = nextId_++;
  t->owner = owner;
  t->invoke = invoke;
  t->stack.push_back(h);
  h.promise().task = t;
  tasks_.push_back(std::move(task));
  byId_[t->id] = t;
  Step(*t);
  return t->finished ? 0 : t->id;
}

void RoutineScheduler::Finish(RoutineTask& task) {
  // Innermost first, so a parent's locals outlive its child's.
  while (!task.stack.empty()) {
    task.stack.back().destroy();
    task.stack.pop_back();
  }
  task.finished = true;
  byId_.erase(task.id);
}

// Example: A awaits B, so the stack goes from A to A, B and the loop resumes B. If B finishes
// without waiting, its frame is popped and A resumes in the same call.
void RoutineScheduler::Step(RoutineTask& task) {
  while (!task.finished) {
    Routine::Handle h = task.stack.back();
    auto& p = h.promise();
    if (p.ready) {
      bool go = false;
      try {
        go = p.ready();
      } catch (const std::exception& e) {
        Debug::LogException(e, "routine wait");
        Finish(task);
        return;
      }
      if (!go) return;
      // Cleared before resuming, so the condition left here afterwards can only come from the next
      // wait.
      p.ready = nullptr;
    }
    task.running = true;
    h.resume();
    task.running = false;
    // The frame has left resume by now, so it can be destroyed. This comes before the done test
    // because a stopped task may also have reached its end.
    if (task.finished) {  // stopped while it ran
      Finish(task);
      return;
    }
    if (h.done()) {
      // The promise lives inside the frame, so the exception must be copied out before destroy.
      std::exception_ptr error = p.exception;
      h.destroy();
      task.stack.pop_back();
      if (task.stack.empty()) {
        Finish(task);
        if (error) Debug::LogException(error, "routine");
        return;
      }
      // The parent's await_resume rethrows this. If the parent does not catch it, it moves up one
      // more level, and an error leaving the outermost routine is logged.
      task.stack.back().promise().childException = error;
      continue;  // the awaiting routine goes on at once
    }
    if (task.stack.back() != h) continue;  // it started a nested routine: run that now
    return;                                // waiting
  }
}

void RoutineScheduler::Stop(uint64_t id) {
  auto it = byId_.find(id);
  if (it == byId_.end()) return;
  RoutineTask& t = *it->second;
  if (t.running) {
    // Its frame is on the stack: mark it, Step destroys it once it suspends.
    t.finished = true;
    byId_.erase(it);
  } else {
    Finish(t);
  }
}

void RoutineScheduler::StopAll(const Component* owner, bool invokesOnly) {
  // Ids are gathered first because Stop erases from byId_, which would break the iteration.
  // Sorting them gives start order, since ids only grow; an id that has gone by its turn is
  // ignored by Stop.
  std::vector<uint64_t> ids;
  for (auto& [id, t] : byId_)
    if (t->owner == owner && (!invokesOnly || t->invoke)) ids.push_back(id);
  std::sort(ids.begin(), ids.end());
  for (uint64_t id : ids) Stop(id);
}

bool RoutineScheduler::IsRunning(uint64_t id) const { return byId_.count(id) != 0; }

size_t RoutineScheduler::CountOf(const Component* owner, bool invokesOnly) const {
  size_t n = 0;
  for (auto& [id, t] : byId_)
    if (t->owner == owner && (!invokesOnly || t->invoke)) ++n;
  return n;
}

void RoutineScheduler::Tick() {
  // Indexed, with the size read anew each time, because a step may start routines and grow tasks_.
  // Those new tasks are visited in this same pass, and the frame check in the waits keeps them
  // from resuming early.
  for (size_t i = 0; i < tasks_.size(); ++i) {
    RoutineTask* t = tasks_[i].get();
    if (!t->finished) Step(*t);
  }
  // A task stopped while running is already marked finished and out of byId_;
  // its frames went in Step, so only finished tasks with empty stacks remain.
  std::erase_if(tasks_, [](const std::unique_ptr<RoutineTask>& t) {
    return t->finished && !t->running && t->stack.empty();
  });
}

void RoutineScheduler::Clear() {
  for (auto& t : tasks_)
    if (!t->finished || !t->stack.empty()) {
      // A running task is still in use by a Step further up the call stack, so it is only marked
      // and its entry is kept below.
      if (t->running) t->finished = true;
      else Finish(*t);
    }
  byId_.clear();
  std::erase_if(tasks_, [](const std::unique_ptr<RoutineTask>& t) { return !t->running; });
}

void Routine::NestedAwaiter::await_suspend(Handle awaiting) {
  // Runs inside the parent's resume. It only pushes the child; control then returns to Step, which
  // finds a new innermost frame and resumes it.
  parent = awaiting;
  RoutineTask* task = awaiting.promise().task;
  child.promise().task = task;
  task->stack.push_back(child);
}

void Routine::NestedAwaiter::await_resume() {
  // An empty routine never suspends the parent, so parent is unset and there is no error to pass
  // on.
  if (!parent) return;
  if (auto error = std::exchange(parent.promise().childException, nullptr))
    std::rethrow_exception(error);
}

bool Coroutine::running() const { return id_ != 0 && RoutineScheduler::Instance().IsRunning(id_); }

void Coroutine::await_suspend(Routine::Handle h) const {
  // There is no frame check here, so the waiter can resume in the same pass in which the other
  // routine ends, if it is stepped after it.
  h.promise().ready = [id = id_] { return !RoutineScheduler::Instance().IsRunning(id); };
}

void NextFrame::await_suspend(Routine::Handle h) const {
  h.promise().ready = [f = Time::frameCount()] { return Time::frameCount() > f; };
}

namespace {
// Fixed steps add up with rounding; a wait due within this margin is due.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  // The due time is fixed at suspension: 0.5 seconds awaited at time 2.0 gives 2.5. Ten steps of
  // 0.1 add up to slightly under 1.0, which the margin absorbs. Zero or negative seconds still
  // wait for the next frame.
  h.promise().ready = [f = Time::frameCount(), due = Time::time() + seconds_] {
    return Time::frameCount() > f && Time::time() + kTimeEpsilon >= due;
  };
}

void WaitForGameTime::await_suspend(Routine::Handle h) const {
  h.promise().ready = [f = Time::frameCount(), due = time_] {
    return Time::frameCount() > f && Time::time() + kTimeEpsilon >= due;
  };
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  h.promise().ready = [f = Time::frameCount(), due = Time::realtimeSinceStartup() + seconds_] {
    return Time::frameCount() > f && Time::realtimeSinceStartup() + kTimeEpsilon >= due;
  };
}

void WaitUntil::await_suspend(Routine::Handle h) {
  // The predicate is moved into the condition, so the awaiter serves one wait. The frame test
  // comes first, so the predicate is not called in the frame of the suspension.
  h.promise().ready = [f = Time::frameCount(), pred = std::move(predicate_)] {
    return Time::frameCount() > f && pred();
  };
}

void WaitWhile::await_suspend(Routine::Handle h) {
  h.promise().ready = [f = Time::frameCount(), pred = std::move(predicate_)] {
    return Time::frameCount() > f && !pred();
  };
}

}  // namespace engine
