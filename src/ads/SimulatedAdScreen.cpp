/*
 * Paints placeholder ads with flat quads, triangle fans and cached text, and turns pointer
 * releases on a full-screen ad into calls on SimulatedAdNetwork. The show, hide and countdown
 * methods store state and paint nothing; the render hook reads that state in Draw when it next
 * runs. Both hooks capture this, so the destructor has to remove them. While a full-screen ad is
 * up the EventSystem is disabled, and hiding the ad puts back the value it had before. The hit
 * test and the drawing take the close button's position from the same function, so the two cannot
 * drift apart.
 */
#include "ads/SimulatedAdScreen.h"

#include <cmath>
#include <vector>

#include "ads/SimulatedAdNetwork.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/render/Font.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextCache.h"
#include "platform/core/GameObject.h"
#include "platform/ui/EventSystem.h"

namespace ads {

namespace {

using engine::Color;
using engine::Color32;
using engine::Renderer;

constexpr float kPi = 3.14159265f;
constexpr float kReferenceWidth = 1080;

// Pixels per reference unit of the portrait layout.
float Unit() { return float(engine::Screen::width()) / kReferenceWidth; }

// Corners go bottom-left, top-left, top-right, bottom-right, with y growing downwards. Text builds
// its quad in the same order.
void FillRect(float x, float y, float w, float h, Color c) {
  float xy[8] = {x, y + h, x, y, x + w, y, x + w, y + h};
  Renderer::Get().DrawQuad(nullptr, xy, 0, 0, 1, 1, Color32::From(c));
}

// A rounded rectangle as a triangle fan around its centre.
void FillRoundedRect(float x, float y, float w, float h, float radius, Color c) {
  // Limiting the radius to half the shorter side keeps the corner arcs from overlapping.
  // FillCircle uses the limit itself: a square of side 2r with radius r has four arcs that meet in
  // a circle.
  radius = std::min(radius, std::min(w, h) / 2);
  const int perCorner = 8;
  std::vector<engine::Vertex> v;
  std::vector<int> idx;
  Color32 c32 = Color32::From(c);
  // Vertex 0 is the centre that the triangles of the fan share, so rim indices start at 1.
  v.push_back({x + w / 2, y + h / 2, c32, 0, 0});
  // Arc centres in the order top-right, top-left, bottom-left, bottom-right, to match the angles
  // 0-90, 90-180, 180-270 and 270-360 degrees below. Changing one order without the other twists
  // the shape.
  const float cx[4] = {x + w - radius, x + radius, x + radius, x + w - radius};
  const float cy[4] = {y + radius, y + radius, y + h - radius, y + h - radius};
  for (int corner = 0; corner < 4; ++corner) {
    // Both ends of the arc are included, so a corner adds 9 points and the rim has 36. The
    // straight sides come from the triangles that join one corner's last point to the next
    // corner's first.
    for (int i = 0; i <= perCorner; ++i) {
      // For corner 1 and i = 4 this is 90 + 45 = 135 degrees, the middle of the top-left arc. The
      // sine is subtracted below because screen y grows downwards.
      float a = (float(corner) * 90.f + float(i) * 90.f / perCorner) * kPi / 180.f;
      v.push_back({cx[corner] + radius * std::cos(a), cy[corner] - radius * std::sin(a), c32, 0, 0});
    }
  }
  int n = int(v.size()) - 1;
  for (int i = 0; i < n; ++i) {
    idx.push_back(0);
    idx.push_back(1 + i);
    // The modulo closes the rim: with n = 36, the last step i = 35 gives 1 + 36 % 36 = 1, the
    // first rim point again.
    idx.push_back(1 + (i + 1) % n);
  }
  Renderer::Get().DrawTriangles(nullptr, v.data(), int(v.size()), idx.data(), int(idx.size()));
}

void FillCircle(float cx, float cy, float r, Color c) { FillRoundedRect(cx - r, cy - r, 2 * r, 2 * r, r, c); }

// A thick line between two points.
void Line(float x0, float y0, float x1, float y1, float width, Color c) {
  float dx = x1 - x0, dy = y1 - y0;
  float len = std::sqrt(dx * dx + dy * dy);
  // Two equal points have no direction, and the division by len below would be by zero.
  if (len <= 0) return;
  // The line's normal scaled to half the width. From (0, 0) to (10, 0) with width 6 it is (0, 3),
  // so the quad covers y from -3 to 3.
  float nx = -dy / len * width / 2, ny = dx / len * width / 2;
  float xy[8] = {x0 + nx, y0 + ny, x0 - nx, y0 - ny, x1 - nx, y1 - ny, x1 + nx, y1 + ny};
  Renderer::Get().DrawQuad(nullptr, xy, 0, 0, 1, 1, Color32::From(c));
}

void Triangle(float x0, float y0, float x1, float y1, float x2, float y2, Color c) {
  Color32 c32 = Color32::From(c);
  engine::Vertex v[3] = {{x0, y0, c32, 0, 0}, {x1, y1, c32, 0, 0}, {x2, y2, c32, 0, 0}};
  int idx[3] = {0, 1, 2};
  Renderer::Get().DrawTriangles(nullptr, v, 3, idx, 3);
}

// Text centred in a box; sizes in reference units.
void Text(const std::string& text, float x, float y, float w, float h, float size, Color color, bool bold) {
  engine::TextStyle style;
  // Just the font size is scaled here; the box is already in pixels. On a window 540 wide, size 30
  // becomes 15, and a tiny window still gets at least 1.
  style.size = std::max(1, int(std::lround(size * Unit())));
  style.color = color;
  style.bold = bold;
  style.alignment = engine::TextAnchor::MiddleCenter;
  style.wrap = false;
  auto t = engine::TextCache::Get().Acquire(text, style, w, h);
  if (!t || !t->texture) return;
  float tx = x + t->offsetX, ty = y + t->offsetY;
  float xy[8] = {tx, ty + float(t->height), tx, ty, tx + float(t->width), ty, tx + float(t->width),
                 ty + float(t->height)};
  Renderer::Get().DrawQuad(t->texture.get(), xy, 0, 0, 1, 1, Color32{});
}

const char* KindName(SimulatedAdKind kind) {
  switch (kind) {
    case SimulatedAdKind::Reward:
      return "激励视频";
    case SimulatedAdKind::Interstitial:
      return "插屏广告";
    case SimulatedAdKind::ImageInterstitial:
      return "图片插屏";
    case SimulatedAdKind::Splash:
      return "开屏广告";
  }
  // Reached only by a value outside the enum. Draw builds a std::string from the result, so it
  // must not be null.
  return "";
}

}  // namespace

SimulatedAdScreen::SimulatedAdScreen() {
  inputHook_ = engine::FrameHooks::Add(engine::FramePhase::Input, [this] { HandleInput(); }, -100);
  // Drawn after everything else: the ad covers the game and its windows.
  renderHook_ = engine::FrameHooks::AddRender(
      [this](SDL_Renderer* r) {
        // With nothing to show, the hook leaves the renderer and the font untouched.
        if (!fullShown_ && !banner_.shown && !native_.shown) return;
        Renderer& renderer = Renderer::Get();
        // The shared Renderer may be bound to another SDL renderer than the one this hook was
        // given, so it is attached again before drawing.
        if (renderer.sdl() != r) renderer.Attach(r);
        if (!engine::Font::Get().ready()) engine::Font::Get().Init();
        Draw();
        renderer.Flush();
      },
      1000);
}

SimulatedAdScreen::~SimulatedAdScreen() {
  // Destroying the screen while an ad is up must still give the EventSystem its earlier state
  // back.
  HideFullScreen();
  engine::FrameHooks::Remove(inputHook_);
  engine::FrameHooks::Remove(renderHook_);
}

void SimulatedAdScreen::ShowFullScreen(const std::string& network, SimulatedAdKind kind, int secondsLeft) {
  // The ad covers the app: the game's UI hears no taps while it is on screen.
  if (!fullShown_) {
    // Saved only when going from hidden to shown. A second call while an ad is up would otherwise
    // save the false set here, and the game's UI would stay off after hiding.
    uiWasEnabled_ = engine::EventSystem::Get().enabled;
    engine::EventSystem::Get().enabled = false;
  }
  fullShown_ = true;
  network_ = network;
  kind_ = kind;
  seconds_ = secondsLeft;
}

void SimulatedAdScreen::SetCountdown(int secondsLeft) { seconds_ = secondsLeft; }

void SimulatedAdScreen::HideFullScreen() {
  // The check makes a repeated hide harmless: without it, an old saved value could overwrite a
  // state the game has set since.
  if (fullShown_) engine::EventSystem::Get().enabled = uiWasEnabled_;
  fullShown_ = false;
}

void SimulatedAdScreen::ShowBanner(const std::string& network, bool showAtTop) {
  banner_.shown = true;
  banner_.network = network;
  banner_.top = showAtTop;
}

void SimulatedAdScreen::HideBanner() { banner_.shown = false; }

void SimulatedAdScreen::ShowNative(const std::string& network, float x, float y, float width, float height) {
  // The values follow the field order of Slot. The last one, top, matters to the banner alone. The
  // rectangle is in pixels and Draw uses it unscaled.
  native_ = {true, network, x, y, width, height, false};
}

void SimulatedAdScreen::HideNative() { native_.shown = false; }

// Offsets scale with the width alone, so the height is ignored. A window 1080 wide gives centre
// (990, 110) and radius 60; one 540 wide gives (495, 55) and 30.
SimulatedAdScreen::Circle SimulatedAdScreen::CloseButton(int screenWidth, int) {
  float u = float(screenWidth) / kReferenceWidth;
  return {float(screenWidth) - 90 * u, 110 * u, 60 * u};
}

void SimulatedAdScreen::HandleInput() {
  if (!fullShown_) return;
  Circle close = CloseButton(engine::Screen::width(), engine::Screen::height());
  for (const engine::PointerEvent& e : engine::Input::pointerEvents()) {
    // A tap counts on release, judged by the release position alone.
    if (e.type != engine::PointerEvent::Type::Up) continue;
    float dx = e.position.x - close.x, dy = e.position.y - close.y;
    // Comparing squares avoids a square root, and a point exactly on the edge counts as a hit.
    // Everywhere else on the screen is a tap on the ad, the backdrop included.
    if (dx * dx + dy * dy <= close.radius * close.radius) {
      SimulatedAdNetwork::Instance().CloseTapped();
    } else {
      SimulatedAdNetwork::Instance().AdTapped();
    }
    // The network's answer to a tap can hide the ad through HideFullScreen. Later releases of the
    // same frame must then not be reported for an ad that is gone.
    if (!fullShown_) return;
  }
}

void SimulatedAdScreen::Draw() {
  const float u = Unit();
  const float sw = float(engine::Screen::width()), sh = float(engine::Screen::height());
  const Color textDark = Color::FromHex(0x5A3A22), textSoft = Color::FromHex(0x8C6A50);

  if (native_.shown) {
    FillRoundedRect(native_.x, native_.y, native_.w, native_.h, 24 * u, Color::FromHex(0xFFFDF8));
    // The picture is a square of side h - 32 units, inset by 16, so the texts can start at x + h.
    FillRoundedRect(native_.x + 16 * u, native_.y + 16 * u, native_.h - 32 * u, native_.h - 32 * u, 20 * u,
                    Color::FromHex(0x64B5F6));
    float tx = native_.x + native_.h;
    // A slot narrower than it is high would give the text box a negative width.
    float tw = std::max(1.f, native_.w - native_.h - 16 * u);
    Text(native_.network + " 原生广告", tx, native_.y + native_.h * 0.2f, tw, native_.h * 0.3f, 40, textDark, true);
    Text("模拟广告位", tx, native_.y + native_.h * 0.5f, tw, native_.h * 0.3f, 30, textSoft, false);
  }
  if (banner_.shown) {
    float h = 150 * u;
    float y = banner_.top ? 0 : sh - h;
    FillRect(0, y, sw, h, Color::FromHex(0xFFFDF8));
    // The border lies on the edge facing the game. On a window 1080 wide, a top banner fills y 0
    // to 150 and its border 147 to 150; a bottom banner has the border at its upper edge.
    FillRect(0, banner_.top ? y + h - 3 * u : y, sw, 3 * u, Color::FromHex(0xE3B98F));
    FillRoundedRect(24 * u, y + 30 * u, 72 * u, 40 * u, 8 * u, Color::FromHex(0x8C6A50));
    Text("广告", 24 * u, y + 30 * u, 72 * u, 40 * u, 26, Color::White(), false);
    Text(banner_.network + " 横幅广告", 0, y, sw, h, 40, textDark, true);
  }
  // Banner and native slot are drawn first, so the opaque backdrop below covers them while a
  // full-screen ad is up.
  if (!fullShown_) return;

  // Backdrop and the ad card.
  FillRect(0, 0, sw, sh, Color::FromHex(0x1B1C24));
  // Centred both ways: 90 + 900 + 90 makes the 1080 units of width, and 420 is half the card's
  // height. In a 1080 by 1920 window the card spans y 540 to 1380.
  float cardX = 90 * u, cardY = sh / 2 - 420 * u, cardW = 900 * u, cardH = 840 * u;
  FillRoundedRect(cardX, cardY, cardW, cardH, 36 * u, Color::FromHex(0xFFFDF8));
  FillRoundedRect(cardX + 40 * u, cardY + 40 * u, cardW - 80 * u, 460 * u, 28 * u, Color::FromHex(0x4FC3F7));
  float px = sw / 2, py = cardY + 270 * u;
  FillCircle(px, py, 90 * u, Color(1, 1, 1, 0.9f));
  Triangle(px - 30 * u, py - 48 * u, px - 30 * u, py + 48 * u, px + 52 * u, py, Color::FromHex(0x4FC3F7));
  Text(network_, cardX, cardY + 530 * u, cardW, 110 * u, 72, textDark, true);
  Text(std::string(KindName(kind_)) + " · 模拟广告", cardX, cardY + 640 * u, cardW, 70 * u, 36, textSoft, false);

  // "广告" tag and countdown, top left.
  FillRoundedRect(40 * u, 80 * u, 96 * u, 56 * u, 28 * u, Color::FromHex(0x3A3C48));
  Text("广告", 40 * u, 80 * u, 96 * u, 56 * u, 30, Color::White(), false);
  std::string countdown;
  // The text depends on the stored seconds alone and does not gate input: HandleInput reports a
  // close tap during the countdown too, and what follows is up to the network.
  if (kind_ == SimulatedAdKind::Reward)
    countdown = seconds_ > 0 ? std::to_string(seconds_) + " 秒后可获得奖励" : "奖励已获得";
  else
    countdown = seconds_ > 0 ? std::to_string(seconds_) + " 秒" : "可关闭";
  FillRoundedRect(156 * u, 80 * u, 400 * u, 56 * u, 28 * u, Color::FromHex(0x3A3C48));
  Text(countdown, 156 * u, 80 * u, 400 * u, 56 * u, 30, Color::White(), false);

  // Round close button, top right.
  {
    // The visible disc has radius 40 units while the tap area has 60, so a near miss still closes.
    Circle c = CloseButton(int(sw), int(sh));
    float r = 40 * u;
    FillCircle(c.x, c.y, r, Color::FromHex(0x3A3C48));
    float d = 16 * u;
    Line(c.x - d, c.y - d, c.x + d, c.y + d, 6 * u, Color::White());
    Line(c.x - d, c.y + d, c.x + d, c.y - d, 6 * u, Color::White());
  }
}

}  // namespace ads
