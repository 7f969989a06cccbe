#pragma once
#include <functional>

struct SDL_Renderer;
union SDL_Event;

namespace engine {

// Phases of a frame where services plug in, in frame order:
//   SDL events -> Input hooks -> main-thread queue -> Start, Update ->
//   routines -> AfterUpdate -> LateUpdate -> Tweens -> Layout -> Render ->
//   present -> EndOfFrame -> destroyed objects freed.
enum class FramePhase { Input, AfterUpdate, Tweens, Layout, EndOfFrame };

// Ordered hooks that services (event system, tweens, layout, renderer,
// preference store, game boot) register without the loop knowing them.
// Within a phase, lower order runs first, equal orders in registration
// order. A hook may add or remove hooks; changes apply from the next run.
// Main thread only; registration from static initialisers is fine.
class FrameHooks {
 public:
  using Hook = std::function<void()>;

  // Orders of startup hooks: platform services open first (preference store,
  // sprite atlas), then code that must run before the first scene exists,
  // then the game's boot ("right after the first scene has loaded").
  static constexpr int kPlatformOrder = -1000;
  static constexpr int kBeforeSceneOrder = -100;
  static constexpr int kSceneLoadedOrder = 0;
  // Exit hooks: the game's writers run at the default order; the preference
  // store's last flush and the HTTP shutdown come after them.
  static constexpr int kLastExitOrder = 1000;

  static int Add(FramePhase phase, Hook hook, int order = 0);
  // Draws into the application's renderer, between Layout and present.
  static int AddRender(std::function<void(SDL_Renderer*)> hook, int order = 0);
  // Every SDL event, after the loop's own handling (text input, keys).
  static int AddEvent(std::function<void(const SDL_Event&)> hook, int order = 0);
  // Window focus gained (true) or lost (false), after components heard it.
  static int AddFocus(std::function<void(bool hasFocus)> hook, int order = 0);
  // Minimised or sent to the background (true), restored (false).
  static int AddPause(std::function<void(bool paused)> hook, int order = 0);
  // Boot code: runs after the window and services are up, before the first
  // frame. A startup hook that throws ends the run with exit code 1.
  static int AddStartup(Hook hook, int order = 0);
  // Runs at exit with every object still alive (state dumps, last writes);
  // after it the scene is torn down and EndOfFrame runs once more.
  static int AddExit(Hook hook, int order = 0);
  static void Remove(int id);
  // Drops every hook (tests).
  static void Clear();

  static void Run(FramePhase phase);
  static void RunRender(SDL_Renderer* renderer);
  static bool HasRender();
  static void RunEvent(const SDL_Event& event);
  static void RunFocus(bool hasFocus);
  static void RunPause(bool paused);
  // False when a startup hook threw (it is logged).
  static bool RunStartup();
  static void RunExit();
};

}  // namespace engine
