/*
 * Keeps one process-wide list of callbacks and runs those of a given kind when asked. The Add
 * functions wrap a callback in an Entry, and Insert numbers it and files it by order. The Run
 * functions go through RunKind, which walks a cached copy holding just that kind. Any edit of the
 * list has to be followed by Invalidate, or later runs keep using the old copy. A hook that throws
 * is logged and the rest still run; RunStartup alone passes the failure on to its caller.
 */
#include "platform/core/FrameHooks.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace engine {
namespace {

// The first five values must match FramePhase in order, because Add and Run convert by integer
// cast. Exit must stay last, since kKinds is derived from it (10 + 1 = 11), and kKindNames is
// indexed by these values.
enum class Kind { Input, AfterUpdate, Tweens, Layout, EndOfFrame, Render, Event, Focus, Pause, Startup, Exit };
constexpr const char* kKindNames[] = {"input", "after-update", "tweens", "layout", "end-of-frame",
                                      "render", "event", "focus", "pause", "startup", "exit"};

// Only the callable that suits kind is filled: plain for phases, startup and exit, flag for both
// focus and pause. Calling one of the empty ones would throw std::bad_function_call.
struct Entry {
  int id;
  Kind kind;
  int order;
  std::function<void()> plain;
  std::function<void(SDL_Renderer*)> render;
  std::function<void(const SDL_Event&)> event;
  std::function<void(bool)> flag;
};

constexpr int kKinds = int(Kind::Exit) + 1;

struct Hooks {
  std::vector<Entry> entries;  // sorted by (order, id)
  int nextId = 1;
  // Per kind, an immutable copy the runs iterate; rebuilt after a change, so
  // steady-state frames allocate nothing and hooks may change the list.
  std::shared_ptr<const std::vector<Entry>> byKind[kKinds];
  void Invalidate() {
    for (auto& k : byKind) k.reset();
  }
  std::shared_ptr<const std::vector<Entry>> Of(Kind kind) {
    auto& cached = byKind[int(kind)];
    if (!cached) {
      auto list = std::make_shared<std::vector<Entry>>();
      for (const Entry& e : entries)
        if (e.kind == kind) list->push_back(e);
      cached = std::move(list);
    }
    return cached;
  }
};

Hooks& All() {
  // Built on first use, so static initialisers in other files can register in any order, and never
  // deleted, so it outlives static destructors.
  static Hooks* hooks = new Hooks();
  return *hooks;
}

int Insert(Entry e) {
  Hooks& h = All();
  e.id = h.nextId++;
  // upper_bound lands after equal orders, which keeps registration order: with -100, 0, 0 listed,
  // a new 0 goes fourth.
  auto at = std::upper_bound(h.entries.begin(), h.entries.end(), e, [](const Entry& a, const Entry& b) {
    return a.order < b.order;
  });
  int id = e.id;
  h.entries.insert(at, std::move(e));
  h.Invalidate();
  return id;
}

// Runs the hooks of one kind from a snapshot, so hooks may change the list.
// Returns false when one threw.
template <class Fn>
bool RunKind(Kind kind, Fn&& call) {
  // This shared_ptr keeps the copy alive when a hook calls Invalidate mid-run; a hook removed
  // during the pass is therefore still called in it.
  std::shared_ptr<const std::vector<Entry>> list = All().Of(kind);
  bool ok = true;
  for (const Entry& e : *list) {
    try {
      call(e);
    } catch (const std::exception& ex) {
      Debug::LogException(ex, std::string(kKindNames[int(kind)]) + " hook");
      ok = false;
    } catch (...) {
      Debug::LogError(std::string(kKindNames[int(kind)]) + " hook threw");
      ok = false;
    }
  }
  return ok;
}

}  // namespace

int FrameHooks::Add(FramePhase phase, Hook hook, int order) {
  return Insert({0, Kind(int(phase)), order, std::move(hook), {}, {}, {}});
}
int FrameHooks::AddRender(std::function<void(SDL_Renderer*)> hook, int order) {
  return Insert({0, Kind::Render, order, {}, std::move(hook), {}, {}});
}
int FrameHooks::AddEvent(std::function<void(const SDL_Event&)> hook, int order) {
  return Insert({0, Kind::Event, order, {}, {}, std::move(hook), {}});
}
int FrameHooks::AddFocus(std::function<void(bool)> hook, int order) {
  return Insert({0, Kind::Focus, order, {}, {}, {}, std::move(hook)});
}
int FrameHooks::AddPause(std::function<void(bool)> hook, int order) {
  return Insert({0, Kind::Pause, order, {}, {}, {}, std::move(hook)});
}
int FrameHooks::AddStartup(Hook hook, int order) {
  return Insert({0, Kind::Startup, order, std::move(hook), {}, {}, {}});
}
int FrameHooks::AddExit(Hook hook, int order) {
  return Insert({0, Kind::Exit, order, std::move(hook), {}, {}, {}});
}

void FrameHooks::Remove(int id) {
  std::erase_if(All().entries, [id](const Entry& e) { return e.id == id; });
  All().Invalidate();
}

void FrameHooks::Clear() {
  // nextId is left alone, so an id handed out before Clear can't match a later hook.
  All().entries.clear();
  All().Invalidate();
}

void FrameHooks::Run(FramePhase phase) {
  RunKind(Kind(int(phase)), [](const Entry& e) { e.plain(); });
}
void FrameHooks::RunRender(SDL_Renderer* renderer) {
  RunKind(Kind::Render, [renderer](const Entry& e) { e.render(renderer); });
}
bool FrameHooks::HasRender() {
  for (const Entry& e : All().entries)
    if (e.kind == Kind::Render) return true;
  return false;
}
void FrameHooks::RunEvent(const SDL_Event& event) {
  RunKind(Kind::Event, [&event](const Entry& e) { e.event(event); });
}
void FrameHooks::RunFocus(bool hasFocus) {
  RunKind(Kind::Focus, [hasFocus](const Entry& e) { e.flag(hasFocus); });
}
void FrameHooks::RunPause(bool paused) {
  RunKind(Kind::Pause, [paused](const Entry& e) { e.flag(paused); });
}
bool FrameHooks::RunStartup() {
  return RunKind(Kind::Startup, [](const Entry& e) { e.plain(); });
}
void FrameHooks::RunExit() {
  RunKind(Kind::Exit, [](const Entry& e) { e.plain(); });
}

}  // namespace engine
