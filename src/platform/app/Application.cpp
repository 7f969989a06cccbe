/*
 * The program's life cycle runs from here: Run calls Init to set up paths, settings, clock, SDL
 * window and renderer, then start-up hooks, then the frame loop, and finally Shutdown. Each frame
 * begins, takes in events, updates, draws, presents and ends, in that order. Real SDL events and
 * the input script meet in SetFocus and SetPaused, which pass on only changes. Headless runs use a
 * fixed time step and no frame delay, while windowed runs follow the performance counter. The
 * destructor releases the SDL resources afterwards.
 */
#include "platform/app/Application.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "platform/core/FrameClock.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/crypto/Random.h"
#include "platform/net/HttpClient.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UISystem.h"
#include "platform/routine/RoutineScheduler.h"

namespace engine {
namespace {

// Set by Init and cleared by the destructor; it does not own the application.
Application* current = nullptr;

// Runs during static initialisation, before Init applies the --config overrides. The && chain goes
// in order and stops at the first Declare that returns false.
const bool kClockSettings =
    Settings::Declare("clock.startMs", "",
                      "fixed start of the wall clock in ms since 1970 UTC; it then moves with "
                      "frame time (reproducible runs)") &&
    Settings::Declare("clock.utcOffset", "",
                      "local time zone offset in seconds for clock.startMs (default: the system's)") &&
    Settings::Declare("app.logFirstFrame", "0",
                      "log \"first frame presented\" after frame 1 (start-up benchmark)") &&
    Settings::Declare("app.waitNetwork", "0",
                      "headless: before each frame wait (up to 15 s) for the HTTP answers in flight, so "
                      "a replay against local servers gets each answer on the same frame") &&
    Settings::Declare("render.retained", "1",
                      "redraw only what changed since the last frame and present only changed "
                      "frames (0: every frame drawn whole)");

// --data-dir, else ./data, else data/ beside the binary's parent folder
// (build/hexmerge run from elsewhere).
std::string ResolveDataDir(const std::string& given) {
  // A given directory is used as it stands, without a check that it exists.
  if (!given.empty()) return given;
  std::error_code ec;
  if (std::filesystem::is_directory("data", ec)) return "data";
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // Two steps up from the binary: /work/build/hexmerge looks for /work/data.
    auto beside = exe.parent_path().parent_path() / "data";
    if (std::filesystem::is_directory(beside, ec)) return beside.string();
  }
  return "data";
}

}  // namespace

Application::Application(AppOptions options) : options_(std::move(options)) {}

// Teardown runs from users to providers: clock, UI, renderer wrapper, SDL renderer, window, then
// SDL itself. Each step checks what was really created, so this also cleans up after an Init that
// stopped halfway.
Application::~Application() {
  if (current == this) current = nullptr;
  // The global clock refers to an object that frameClock_ owns and is about to destroy, so it is
  // reset first, but only if it is still this one.
  if (frameClock_ && &Clock::Current() == frameClock_.get()) Clock::SetCurrent(nullptr);
  // Textures still held go with the renderer; none may outlive it.
  UISystem::Shutdown();
  if (Renderer::Get().sdl() == renderer_) {
    Renderer::Get().SetRetained(false);
    Renderer::Get().Detach();
  }
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdlStarted_) SDL_Quit();
  Debug::CloseLogFile();
}

Application* Application::Current() { return current; }

// Only lowers a flag: the current frame still finishes and Shutdown runs before Run returns the
// code. Without a current application nothing happens.
void Application::Quit(int exitCode) {
  if (!current) return;
  current->running_ = false;
  current->exitCode_ = exitCode;
}

// The order matters: paths come before the log file, overrides before the settings read here, and
// SDL before the window and renderer. On false, whatever was already made is left for the
// destructor.
bool Application::Init() {
  current = this;
  Paths::SetDataDir(ResolveDataDir(options_.dataDir));
  Paths::SetStateDir(options_.stateDir.empty() ? Paths::DefaultStateDir() : options_.stateDir);
  if (!Paths::EnsureDirectory(Paths::StateDir())) {
    Debug::LogError("state directory " + Paths::StateDir() + " is not usable");
    return false;
  }
  // An unwritable log only warns, while an unusable state directory above ends the start.
  if (!Debug::OpenLogFile(Paths::Join(Paths::StateDir(), "app.log")))
    Debug::LogWarning("cannot write " + Paths::Join(Paths::StateDir(), "app.log"));
  for (const auto& [key, value] : options_.config) Settings::Set(key, value);
  if (options_.seed) Random::Default().Seed(*options_.seed);
  // A negative value leaves the clock as it is; 0 is a valid start and means the beginning of
  // 1970.
  if (long long start = Settings::GetInt("clock.startMs", -1); start >= 0) {
    int offset = int(Settings::GetInt("clock.utcOffset", SystemClock().UtcOffsetSeconds()));
    frameClock_ = std::make_unique<FrameClock>(start, offset);
    Clock::SetCurrent(frameClock_.get());
  }
  // Loaded before SDL starts, so a script that does not load ends the run before a window appears.
  if (!options_.inputFile.empty()) {
    script_ = InputScript::Load(options_.inputFile);
    if (!script_) return false;
  }

  if (options_.headless) {
    // SDL picks its drivers during initialisation, so these must be set before SDL_Init; the final
    // 1 overrides values already in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Debug::LogError(std::string("SDL init failed: ") + SDL_GetError());
    return false;
  }
  sdlStarted_ = true;
  Uint32 flags = options_.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  window_ = SDL_CreateWindow("HexMerge", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options_.width, options_.height, flags);
  if (!window_) {
    Debug::LogError(std::string("window creation failed: ") + SDL_GetError());
    return false;
  }
  Uint32 rflags = options_.headless ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
  renderer_ = SDL_CreateRenderer(window_, -1, rflags);
  // A machine without a usable accelerated renderer still gets a window, drawn in software.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    Debug::LogError(std::string("renderer creation failed: ") + SDL_GetError());
    return false;
  }
  Renderer::Get().Attach(renderer_);
  Screen::SetSize(options_.width, options_.height);
  Time::Reset();
  Input::Reset();
  return true;
}

void Application::SetFocus(bool focused) {
  // Repeats are dropped, so the scene and the hooks hear of changes only, whether they come from
  // the window or the script.
  if (focused == focused_) return;
  focused_ = focused;
  Scene::Current().BroadcastFocus(focused);
  FrameHooks::RunFocus(focused);
}

// Minimising, going to the background and the script all lead here. The state is a flag, not a
// count, so one resume undoes several pauses.
void Application::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  Scene::Current().BroadcastPause(paused);
  FrameHooks::RunPause(paused);
}

void Application::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      running_ = false;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        // These events can leave the window's contents stale, so a retained frame must be redrawn
        // even if the game changed nothing.
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: Renderer::Get().Invalidate(); break;
        default: break;
      }
      // A hidden offscreen window has no real focus; headless runs take
      // focus and pause only from the input script, so they stay reproducible.
      if (options_.headless) break;
      // RESTORED appears in both switches: it first forces a redraw, then ends the pause. In
      // headless runs the break above leaves the outer switch, so the event still reaches RunEvent
      // below.
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: SetFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: SetFocus(false); break;
        case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED: SetPaused(false); break;
        default: break;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: Renderer::Get().Invalidate(); break;
    case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
    case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT)
        Input::FeedPointer(PointerEvent::Type::Down, {float(e.button.x), float(e.button.y)});
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT)
        Input::FeedPointer(PointerEvent::Type::Up, {float(e.button.x), float(e.button.y)});
      break;
    case SDL_MOUSEMOTION:
      Input::FeedPointer(PointerEvent::Type::Move, {float(e.motion.x), float(e.motion.y)});
      break;
    case SDL_KEYDOWN:
      // Key repeats are skipped, so holding a key down counts as one press.
      if (!e.key.repeat) Input::FeedKey(SDL_GetKeyName(e.key.keysym.sym));
      break;
    default:
      break;
  }
  // Hooks get every event, including those handled above, and see the focus, pause and input state
  // already updated.
  FrameHooks::RunEvent(e);
}

void Application::PollEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e);
  if (script_) {
    // Scripted entries follow the real events of the same frame and are timed by frame number, not
    // by clock. Only focus and pause need action here.
    for (const ScriptedEvent& s : script_->FeedUpTo(Time::frameCount())) {
      if (s.kind == ScriptedEvent::Kind::Focus) SetFocus(s.on);
      else if (s.kind == ScriptedEvent::Kind::Pause) SetPaused(s.on);
    }
  }
}

void Application::DrawBackground() {
  // Background gradient of the game screen, top to bottom; drawn when no
  // renderer service has registered.
  const int h = options_.height;
  for (int y = 0; y < h; ++y) {
    // t runs from 0 at the top row to 1 at the bottom, so the colour goes from (255, 233, 199) to
    // (255, 201, 138). The check avoids dividing by zero when the height is 1.
    float t = h > 1 ? float(y) / float(h - 1) : 0.f;
    SDL_SetRenderDrawColor(renderer_, Uint8(0xFF), Uint8(0xE9 + (0xC9 - 0xE9) * t),
                           Uint8(0xC7 + (0x8A - 0xC7) * t), 255);
    SDL_RenderDrawLine(renderer_, 0, y, options_.width, y);
  }
}

bool Application::SaveScreenshot(const std::string& path) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, options_.width, options_.height, 32,
                                                  SDL_PIXELFORMAT_ABGR8888);
  if (!s) return false;
  // The surface and the read use the same pixel format, so the rows are copied straight in, and
  // pitch gives the byte length of a row.
  bool ok = Renderer::Get().ReadPixels(SDL_PIXELFORMAT_ABGR8888, s->pixels, s->pitch) &&
            IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  if (!ok) Debug::LogError("screenshot failed: " + path + ": " + SDL_GetError());
  return ok;
}

// Exit hooks run first, while the scene and its routines still exist. The frame clock is dropped
// last, so the final writes still see its time.
void Application::Shutdown() {
  FrameHooks::RunExit();
  Scene::Current().Clear();
  RoutineScheduler::Instance().Clear();
  // Last writes of OnDestroy handlers (the preference store flushes here).
  FrameHooks::Run(FramePhase::EndOfFrame);
  if (frameClock_ && &Clock::Current() == frameClock_.get()) Clock::SetCurrent(nullptr);
}

// Returns 1 if Init or the start-up hooks fail, otherwise the exit code. Only the second failure
// needs Shutdown, because no hooks have run before it.
int Application::Run() {
  if (!Init()) return 1;
  if (!FrameHooks::RunStartup()) {
    Debug::LogError("start-up failed; exiting");
    Shutdown();
    return 1;
  }
  // Seconds per frame, about 0.0167 at 60 fps.
  const double step = 1.0 / double(options_.fps);
  const bool logFirstFrame = Settings::GetBool("app.logFirstFrame", false);
  const bool waitNetwork = options_.headless && Settings::GetBool("app.waitNetwork", false);
  const bool useRetained = Settings::GetBool("render.retained", true);
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  const Uint64 started = SDL_GetPerformanceCounter();
  Uint64 last = started;
  double realtime = 0;
  // A negative limit runs until Quit or a closed window. With --frames 0 the body never runs, so
  // no screenshot is written either.
  for (int frame = 0; running_ && (options_.frames < 0 || frame < options_.frames); ++frame) {
    double delta = step;
    Uint64 now = SDL_GetPerformanceCounter();
    if (options_.headless) {
      realtime += step;  // fixed step: N frames replay exactly
    } else {
      // Measured from the start and not clamped: after a two-second stall realtime moves on by two
      // seconds while delta is held to 0.25.
      realtime = double(now - started) / double(frequency);
      // The first frame takes the nominal step; a stall (a dragged window,
      // a debugger) counts as at most a quarter second.
      if (frame > 0) delta = std::clamp(double(now - last) / double(frequency), 0.0, 0.25);
    }
    last = now;
    // Answers queued here are handed out by this frame's start.
    if (waitNetwork && !HttpClient::Instance().WaitUntilIdle(std::chrono::seconds(15)))
      Debug::LogWarning("app.waitNetwork: HTTP answers still out after 15 s");
    FrameLoop::BeginFrame(delta, realtime);
    PollEvents();
    FrameLoop::Update();
    // Retained frames draw only what changed and present only changed frames.
    const bool retained = useRetained && FrameHooks::HasRender();
    Renderer& rd = Renderer::Get();
    // Decided anew each frame, since it depends on whether a render hook is registered at that
    // moment.
    rd.SetRetained(retained);
    bool changed = true;
    if (retained) {
      FrameHooks::RunRender(renderer_);
      // A false result means the picture is the same as before, and the present below is then
      // skipped.
      changed = rd.Composite();
    } else {
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
      SDL_RenderClear(renderer_);
      if (FrameHooks::HasRender()) FrameHooks::RunRender(renderer_);
      else DrawBackground();
    }
    // True only with a fixed count: with --frames 3 it is frame 2. A run that quits earlier never
    // gets here with it set, and so writes no screenshot.
    bool lastFrame = options_.frames >= 0 && frame + 1 == options_.frames;
    // Must come before the present, after which SDL no longer guarantees the back buffer's
    // contents. A failed save makes the exit code 1, but the frame still finishes.
    if (lastFrame && !options_.screenshot.empty() && !SaveScreenshot(options_.screenshot))
      exitCode_ = 1;
    if (changed) SDL_RenderPresent(renderer_);
    if (frame == 0 && logFirstFrame) Debug::Log("first frame presented");
    FrameLoop::EndFrame();
    if (!options_.headless) {
      // Counts everything since the top of the frame, including the present. At 60 fps a frame
      // that took 10 ms leaves 6.67 ms, cut to a 6 ms delay; a slow frame gets none.
      double spent = double(SDL_GetPerformanceCounter() - now) / double(frequency);
      if (spent < step) SDL_Delay(Uint32((step - spent) * 1000.0));
    }
  }
  Shutdown();
  return exitCode_;
}

}  // namespace engine
