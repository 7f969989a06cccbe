/*
 * Exercises the UI layer through UIScene: scaling, rectangle geometry, layout groups, taps,
 * controls, image meshes, tweens and particles. Tests build small trees with Child, run a frame so
 * that layout and input take effect, and compare the result with numbers worked out by hand. Sizes
 * and anchored positions are in canvas units, while taps and world positions are in window pixels,
 * half a pixel per unit under the root canvas. Input is fed first and checked after the following
 * frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/ParticleEmitter.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UITestSupport.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

using testing::UIScene;

// With the default anchors, both at the parent's centre, size is the actual size. With anchors
// apart it is added to the stretch between them: {0, 0} to {1, 1} with size {0, 0} fills the
// parent. Anchors go in first because size and position are relative to them. The object lives on
// under its parent after the local Ref is gone.
RectTransform* Child(RectTransform* parent, const char* name, Vector2 size,
                     Vector2 pos = {}, Vector2 anchorMin = {0.5f, 0.5f}, Vector2 anchorMax = {0.5f, 0.5f}) {
  Ref<GameObject> go = GameObject::Create(name, parent->gameObject());
  RectTransform* t = go->transform();
  t->SetAnchors(anchorMin, anchorMax);
  t->SetSizeDelta(size);
  t->SetAnchoredPosition(pos);
  return t;
}

void ExpectVec(Vector2 got, Vector2 want, float tol = 0.01f) {
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
}

// Match 0 follows the width and 1 the height; between them the ratios blend as powers. For
// 720x1920 at 0.5 the ratios are 0.667 and 1, giving sqrt(0.667) = 0.816, where a plain average
// would give 0.833.
TEST(CanvasScalerTest, MatchBlendsWidthAndHeightLogarithmically) {
  struct Case {
    int w, h;
    float match, want;
  } cases[] = {{1080, 1920, 0, 1}, {540, 960, 0, 0.5f}, {540, 960, 1, 0.5f},
               {1080, 2340, 0, 1}, {1080, 2340, 1, 2340.f / 1920}, {720, 1920, 0.5f, std::sqrt(720.f / 1080)}};
  for (const Case& c : cases)
    EXPECT_NEAR(CanvasScaler::ScaleFor({1080, 1920}, c.match, c.w, c.h), c.want, 1e-4) << c.w << "x" << c.h;
}

TEST(RectTransformGeometryTest, AnchorsPivotSizeAndScreenPoints) {
  UIScene ui;  // 540x960: root canvas 1080x1920 units at 0.5 px per unit
  ui.Frame();
  RectTransform* root = ui.root();
  ExpectVec(root->rect().size(), {1080, 1920});
  // Stretched with insets: 1080-100 wide, pivot at the top.
  RectTransform* panel = Child(root, "Panel", {-100, -200}, {0, -50}, {0, 0}, {1, 1});
  // With the pivot on the top edge, y inside the panel runs from -1720 up to 0. That is why yMax
  // is 0 and the position below is that of the top edge.
  panel->SetPivot({0.5f, 1});
  Rect r = panel->rect();
  EXPECT_NEAR(r.width, 980, 1e-3);
  EXPECT_NEAR(r.height, 1720, 1e-3);
  EXPECT_NEAR(r.yMax(), 0, 1e-3);
  // Pivot: 50 units below the top edge of the parent.
  ExpectVec(panel->localPosition(), {0, 960 - 50});
  Vector2 corners[4];
  // Corners start at the bottom left and go clockwise, so index 1 is the top left and 3 the bottom
  // right. In pixels the panel is 490 wide and 860 high.
  panel->GetWorldCorners(corners);
  // World = window pixels, y up: left edge at 25 px, top at 960 - 25 px.
  ExpectVec(corners[1], {25, 960 - 25});
  ExpectVec(corners[3], {515, 960 - 25 - 860});
  // A rotated, scaled child: corners follow, conversions invert.
  RectTransform* icon = Child(panel, "Icon", {100, 50}, {0, -300}, {0.5f, 1}, {0.5f, 1});
  icon->SetLocalRotation(90);
  icon->SetLocalScale(2);
  Vector2 c[4];
  icon->GetWorldCorners(c);
  Vector2 centre = icon->position();
  EXPECT_NEAR(std::fabs(c[0].x - c[2].x), 50, 0.01f);  // 50 units tall -> 25 px * 2, on x after the turn
  EXPECT_NEAR(std::fabs(c[0].y - c[2].y), 100, 0.01f);
  Vector2 screen = RectTransformUtility::WorldToScreenPoint(nullptr, centre);
  Vector2 local;
  // The conversion has to undo the icon's turn and scale as well as its parents, so its own
  // position comes back as local zero.
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(icon, screen, nullptr, local));
  ExpectVec(local, {0, 0}, 0.02f);
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(icon, screen));
  // After the turn the icon reaches only 25 px to each side, so 40 px is outside. Unrotated it
  // would reach 50 px, so this also proves that the rotation counts.
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(icon, {screen.x + 40, screen.y}));
  // Setting a world position lands there.
  icon->SetPosition({100, 200});
  ExpectVec(icon->position(), {100, 200}, 0.01f);
  // Offsets move edges, not the other edge.
  RectTransform* bar = Child(root, "Bar", {0, 0}, {}, {0, 0}, {1, 0});
  // The bar is anchored along the whole bottom edge. The left edge moves in by 10 and the right by
  // 30, leaving 1080 - 40 = 1040, and the top rises to 80.
  bar->SetOffsetMin({10, 0});
  bar->SetOffsetMax({-30, 80});
  EXPECT_NEAR(bar->rect().width, 1040, 1e-3);
  EXPECT_NEAR(bar->rect().height, 80, 1e-3);
}

TEST(LayoutGroupTest, VerticalGroupStacksAndFitterSizesToContent) {
  UIScene ui;
  RectTransform* list = Child(ui.root(), "List", {600, 0}, {}, {0.5f, 1}, {0.5f, 1});
  list->SetPivot({0.5f, 1});
  auto* v = list->gameObject()->AddComponent<VerticalLayoutGroup>();
  // Left, right, top, bottom: rows become 600 - 10 - 10 = 580 wide and the first starts 20 down.
  v->padding = {10, 10, 20, 30};
  v->spacing = 5;
  v->childControlWidth = true;
  // The group now sets the row heights from their preferred values, so the 50x50 given to each row
  // below does not last. With expansion off, rows take no more than they prefer.
  v->childControlHeight = true;
  v->childForceExpandHeight = false;
  // The list starts with height 0 and gets its height, 390 here, from its content.
  list->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  RectTransform* rows[3];
  for (int i = 0; i < 3; ++i) {
    rows[i] = Child(list, "Row", {50, 50});
    auto* le = rows[i]->gameObject()->AddComponent<LayoutElement>();
    le->preferredHeightValue = 100 + 10 * i;
  }
  // Left out of the stack: it adds nothing to the height and keeps its own size.
  RectTransform* ignored = Child(list, "Badge", {40, 40});
  ignored->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
  ui.Frame();
  EXPECT_NEAR(list->rect().height, 20 + 100 + 5 + 110 + 5 + 120 + 30, 1e-3);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(rows[i]->rect().width, 580, 1e-3);
  // Row tops: 20, 125, 240 below the list's top.
  EXPECT_NEAR(rows[1]->localPosition().y + rows[1]->rect().yMax(), -125, 1e-3);
  // Position plus yMax is the row's top edge in the list's space, whatever the row's pivot. The
  // list's own pivot is at its top, so the value is the distance down from there: 125 + 110 + 5 =
  // 240.
  EXPECT_NEAR(rows[2]->localPosition().y + rows[2]->rect().yMax(), -240, 1e-3);
  ExpectVec(ignored->sizeDelta(), {40, 40});
  // Hiding a row re-lays the list on the next frame.
  rows[1]->gameObject()->SetActive(false);
  ui.Frame();
  // The hidden row takes its 110 and one spacing of 5 with it, so 390 becomes 275.
  EXPECT_NEAR(list->rect().height, 20 + 100 + 5 + 120 + 30, 1e-3);
  // A text in a fitter grows with its content.
  RectTransform* label = Child(ui.root(), "Label", {300, 10});
  auto* text = label->gameObject()->AddComponent<Text>();
  text->SetFontSize(40);
  label->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  text->SetText("一行");
  // Lays out at once, so the height can be read without running a frame.
  LayoutRebuilder::ForceRebuildLayoutImmediate(label);
  float one = label->rect().height;
  text->SetText("很长很长的一段文字需要换行显示出来");
  LayoutRebuilder::ForceRebuildLayoutImmediate(label);
  EXPECT_GT(one, 40);
  // Seventeen characters at size 40 cannot fit on one line of 300, so at least two are needed. The
  // factor 1.8 leaves room for line spacing that does not exactly double.
  EXPECT_GT(label->rect().height, one * 1.8f);
}

TEST(LayoutGroupTest, HorizontalAlignmentAndGridColumns) {
  UIScene ui;
  RectTransform* row = Child(ui.root(), "Row", {1000, 200});
  auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  // Without expansion the children keep their widths, and the spare 380 units become a margin of
  // 190 on each side.
  h->childForceExpandWidth = false;
  h->childForceExpandHeight = false;
  h->spacing = 20;
  h->childAlignment = TextAnchor::MiddleCenter;
  RectTransform* a = Child(row, "A", {300, 100});
  RectTransform* b = Child(row, "B", {300, 100});
  ui.Frame();
  // 620 wide together, centred in 1000: A's left edge at 190 from the left.
  EXPECT_NEAR(a->localPosition().x + a->rect().xMin(), -500 + 190, 1e-3);
  EXPECT_NEAR(b->localPosition().x + b->rect().xMin(), -500 + 190 + 320, 1e-3);
  EXPECT_NEAR(a->localPosition().y, 0, 1e-3);

  RectTransform* grid = Child(ui.root(), "Grid", {400, 400});
  auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
  g->cellSize = {100, 50};
  g->spacing = {10, 10};
  g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  g->constraintCount = 3;
  RectTransform* cells[5];
  // The size given here is a placeholder; the grid replaces it with cellSize.
  for (auto& c : cells) c = Child(grid, "Cell", {1, 1});
  ui.Frame();
  ExpectVec(cells[4]->sizeDelta(), {100, 50});
  // Fifth cell: second row, second column.
  EXPECT_NEAR(cells[4]->localPosition().x - cells[0]->localPosition().x, 110, 1e-3);
  // Index 4 with 3 columns is row 4 / 3 = 1 and column 4 % 3 = 1. One row down is a cell plus
  // spacing, 50 + 10, and negative because y points up.
  EXPECT_NEAR(cells[4]->localPosition().y - cells[0]->localPosition().y, -60, 1e-3);
  // Five cells in three columns make two rows with one gap between them.
  EXPECT_NEAR(g->preferredHeight(), 50 + 10 + 50, 1e-3);
}

// The listener holds clicks by reference, so the counter must outlive the button. The Image is
// what a tap hits: with its raycast flag off, taps fall through to whatever lies below.
Button* MakeButton(RectTransform* parent, const char* name, Vector2 pos, int& clicks) {
  RectTransform* t = Child(parent, name, {200, 100}, pos);
  t->gameObject()->AddComponent<Image>();
  auto* b = t->gameObject()->AddComponent<Button>();
  b->onClick.AddListener([&clicks] { ++clicks; });
  return b;
}

TEST(EventSystemTest, TapsReachTheTopmostTargetHonouringGroupsAndFlags) {
  UIScene ui;
  int lower = 0, upper = 0;
  // Screen centre is (270, 480) px; both buttons sit there.
  MakeButton(ui.root(), "Lower", {0, 0}, lower);
  Ref<GameObject> top = GameObject::Create("Top");
  auto* topCanvas = top->AddComponent<Canvas>();
  // Puts this separate canvas above the root one, so its button gets the tap first although both
  // overlap.
  topCanvas->sortingOrder = 5;
  Button* over = MakeButton(top->transform(), "Upper", {0, 0}, upper);
  ui.Frame();
  ui.Tap(270, 480);
  ui.Frame();
  EXPECT_EQ(upper, 1);
  EXPECT_EQ(lower, 0);
  // A group that lets raycasts through hands the tap to what is below.
  auto* group = top->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  ui.Tap(270, 480);
  ui.Frame();
  EXPECT_EQ(lower, 1);
  // Put back so that the next step tests one flag alone.
  group->blocksRaycasts = true;
  // Not interactable: the tap is taken (it blocks) but nothing fires.
  group->interactable = false;
  ui.Tap(270, 480);
  ui.Frame();
  EXPECT_EQ(upper, 1);
  EXPECT_EQ(lower, 1);
  group->interactable = true;
  // Not a raycast target: taps fall through.
  over->GetComponent<Image>()->SetRaycastTarget(false);
  ui.Tap(270, 480);
  ui.Frame();
  EXPECT_EQ(lower, 2);
  // Released outside the button: no click.
  over->GetComponent<Image>()->SetRaycastTarget(true);
  // Down and up are fed apart, with a frame between them, so the pressed state and its 0.95 scale
  // can be seen.
  Input::FeedPointer(PointerEvent::Type::Down, {270, 480});
  ui.Frame();
  EXPECT_TRUE(over->isPressed());
  EXPECT_NEAR(over->transform()->localScale().x, 0.95f, 1e-4);
  Input::FeedPointer(PointerEvent::Type::Up, {20, 20});
  ui.Frame();
  EXPECT_EQ(upper, 1);
  EXPECT_NEAR(over->transform()->localScale().x, 1.f, 1e-4);
  // A button destroyed by its own click handler is fine.
  over->onClick.AddListener([over] { Destroy(over->gameObject()); });
  ui.Tap(270, 480);
  // The handler destroys the button while its click is being delivered. The counting listener was
  // added first, so this tap still counts and upper becomes 2.
  ui.Frames(2);
  EXPECT_EQ(upper, 2);
}

TEST(ControlsTest, ToggleGroupKeepsOneOnAndSliderFollowsThePointer) {
  UIScene ui;
  Ref<GameObject> holder = GameObject::Create("Tabs", ui.root()->gameObject());
  auto* group = holder->AddComponent<ToggleGroup>();
  Toggle* t[3];
  for (int i = 0; i < 3; ++i) {
    // Centres at -300, 0 and 300 units, which is 120, 270 and 420 px across the window.
    RectTransform* r = Child(holder->transform(), "Tab", {100, 100}, {-300.f + 300 * i, 0});
    r->gameObject()->AddComponent<Image>();
    t[i] = r->gameObject()->AddComponent<Toggle>();
    t[i]->SetGroup(group);
  }
  t[0]->SetIsOn(true);
  ui.Frame();
  int changes = 0;
  // Listens to the third toggle only: turning it on is one change, and the first toggle going off
  // does not add to it.
  t[2]->onValueChanged.AddListener([&](bool) { ++changes; });
  ui.Tap(270 + 150, 480);  // the third tab
  ui.Frame();
  EXPECT_TRUE(t[2]->isOn());
  EXPECT_FALSE(t[0]->isOn());
  EXPECT_EQ(changes, 1);
  ui.Tap(270 + 150, 480);  // tapping the one that is on keeps it on
  ui.Frame();
  EXPECT_TRUE(t[2]->isOn());
  EXPECT_EQ(group->ActiveToggles().size(), 1u);

  // 400 units below the centre is 200 px. Pointer y grows downwards, unlike world y, so the tap
  // goes to 480 + 200.
  RectTransform* track = Child(ui.root(), "Track", {800, 40}, {0, -400});
  track->gameObject()->AddComponent<Image>();
  // Stretched over the track; the slider shows its value by moving the fill's right anchor, to 8 /
  // 10 = 0.8 in the end.
  RectTransform* fill = Child(track, "Fill", {0, 0}, {}, {0, 0}, {1, 1});
  auto* slider = track->gameObject()->AddComponent<Slider>();
  slider->fillRect = Ref<RectTransform>(fill);
  slider->SetRange(0, 10);
  slider->SetWholeNumbers(true);
  float value = -1;
  slider->onValueChanged.AddListener([&](float v) { value = v; });
  ui.Frame();
  // Track spans 70..470 px; press at 3/4 of it.
  ui.Tap(70 + 300, 480 + 200);
  ui.Frame();
  EXPECT_EQ(slider->value(), 8);  // 7.5 rounds to 8
  EXPECT_EQ(value, 8);
  EXPECT_NEAR(fill->anchorMax().x, 0.8f, 1e-5);
}

TEST(ControlsTest, InputFieldFiltersByContentTypeAndLimit) {
  UIScene ui;
  RectTransform* r = Child(ui.root(), "Field", {600, 90});
  r->gameObject()->AddComponent<Image>();
  RectTransform* label = Child(r, "Text", {0, 0}, {}, {0, 0}, {1, 1});
  auto* text = label->gameObject()->AddComponent<Text>();
  auto* field = r->gameObject()->AddComponent<InputField>();
  field->textComponent = Ref<Text>(text);
  // A limit of 0 means none, and otherwise it counts characters kept, not typed: the phone case
  // drops dashes and the space and stops at 11 digits. A sign survives only in front and a decimal
  // point only once, so "3.1.4" becomes "3.14". Characters are code points, so three Chinese ones
  // fit a limit of 3 although they take nine bytes.
  struct Case {
    InputField::ContentType type;
    int limit;
    const char* typed;
    const char* want;
  } cases[] = {
      {InputField::ContentType::PhoneNumber, 11, "138-0013-8000 99", "13800138000"},
      {InputField::ContentType::PhoneNumber, 0, "+86+1", "+861"},
      {InputField::ContentType::IntegerNumber, 0, "-12-3a4", "-1234"},
      {InputField::ContentType::DecimalNumber, 0, "3.1.4", "3.14"},
      {InputField::ContentType::Alphanumeric, 0, "ab_c 1!", "abc1"},
      {InputField::ContentType::Name, 4, "张 三丰9x", "张 三丰"},
      {InputField::ContentType::Standard, 3, "红包到账", "红包到"},
  };
  for (const Case& c : cases) {
    field->contentType = c.type;
    field->characterLimit = c.limit;
    // Clears the last case's text, which would otherwise use up part of the limit.
    field->SetText("");
    field->AppendText(c.typed);
    EXPECT_EQ(field->text(), c.want) << c.typed;
  }
  field->contentType = InputField::ContentType::Pin;
  field->characterLimit = 0;
  field->SetText("1234");
  // The label shows one star per character instead of the digits.
  EXPECT_EQ(text->text(), "****");
  field->contentType = InputField::ContentType::Standard;
  field->SetText("金币");
  field->Backspace();
  EXPECT_EQ(field->text(), "金");  // a whole code point goes
  // Tapping it focuses; return ends the edit.
  std::string ended;
  field->onEndEdit.AddListener([&](const std::string& s) { ended = s; });
  ui.Frame();
  // The field sits at the centre of the window, which is this point in pixels.
  ui.Tap(270, 480);
  ui.Frame();
  EXPECT_TRUE(field->isFocused());
  // The listener gets the text as it stands when the edit ends, here what Backspace left.
  Input::FeedKey("return");
  ui.Frame();
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, "金");
}

// Sums half the absolute cross product of each triangle's sides, so winding does not matter, and
// overlapping triangles count twice. Writing i + 2 < size keeps an empty list from wrapping below
// zero and skips an incomplete last triple.
float MeshArea(const UIMesh& m) {
  float a = 0;
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    Vector2 p = m.vertices[size_t(m.indices[i])].position, q = m.vertices[size_t(m.indices[i + 1])].position,
            r = m.vertices[size_t(m.indices[i + 2])].position;
    a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
  }
  // Flat areas are kept in their own vertex and index lists. Without them a sliced image would
  // seem to lack its centre.
  for (size_t i = 0; i + 2 < m.solidIndices.size(); i += 3) {
    Vector2 p = m.solidVertices[size_t(m.solidIndices[i])].position,
            q = m.solidVertices[size_t(m.solidIndices[i + 1])].position,
            r = m.solidVertices[size_t(m.solidIndices[i + 2])].position;
    a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
  }
  return a;
}

TEST(ImageMeshTest, FilledAndSlicedMeshesCoverWhatTheyShould) {
  UIScene ui;
  RectTransform* r = Child(ui.root(), "Img", {200, 100});
  auto* img = r->gameObject()->AddComponent<Image>();
  img->SetSprite("coin");
  img->SetType(Image::Type::Filled);
  struct Case {
    Image::FillMethod method;
    float amount;
  } cases[] = {{Image::FillMethod::Radial360, 0.25f}, {Image::FillMethod::Radial360, 0.6f},
               {Image::FillMethod::Radial360, 0.9f}, {Image::FillMethod::Horizontal, 0.3f},
               {Image::FillMethod::Vertical, 0.7f}, {Image::FillMethod::Radial180, 0.5f},
               {Image::FillMethod::Radial90, 0.5f}};
  for (const Case& c : cases) {
    img->SetFillMethod(c.method);
    img->SetFillAmount(c.amount);
    // The mesh is read only after a frame, so that it reflects the new method and amount.
    ui.Frame();
    float area = MeshArea(img->mesh());
    // Linear fills cover their fraction; radial ones sweep angles, so only bounds hold
    // in general (a half sweep from an edge's middle is half the rect).
    if (c.method == Image::FillMethod::Horizontal || c.method == Image::FillMethod::Vertical ||
        c.method == Image::FillMethod::Radial180)
      EXPECT_NEAR(area, 200 * 100 * c.amount, 1) << int(c.method);
    EXPECT_GT(area, 0);
    // The whole rect plus rounding: a fill that overlapped itself could exceed this.
    EXPECT_LE(area, 200 * 100 + 1);
  }
  // Radial by halves: 0.5 from the top covers half the rect.
  img->SetFillMethod(Image::FillMethod::Radial360);
  img->SetFillOrigin(2);
  // Half a turn around the centre is bounded by a straight line through it, so half of 200x100
  // remains.
  img->SetFillAmount(0.5f);
  ui.Frame();
  EXPECT_NEAR(MeshArea(img->mesh()), 10000, 1);

  // Sliced: corners keep their size; too small a rect shrinks them evenly.
  img->SetSprite("panel");  // 120x120, borders 40
  img->SetType(Image::Type::Sliced);
  r->SetSizeDelta({400, 300});
  ui.Frame();
  EXPECT_NEAR(MeshArea(img->mesh()), 400 * 300, 1);
  EXPECT_FALSE(img->mesh().solidIndices.empty());  // the flat centre is a fill
  // Looks for the inner bottom-left corner, at (-160, -110). It lies exactly one 40-unit border in
  // from both edges only if the corner was not stretched.
  bool corner = false;
  for (const UIVertex& v : img->mesh().vertices)
    corner = corner || (std::fabs(v.position.x - (-200 + 40)) < 1e-3 && std::fabs(v.position.y - (-150 + 40)) < 1e-3);
  EXPECT_TRUE(corner);
  // Two borders of 40 do not fit into a width of 40, so each shrinks to 20. No vertex may pass the
  // edges at -20 and 20, which unshrunk borders would do.
  r->SetSizeDelta({40, 300});
  ui.Frame();
  for (const UIVertex& v : img->mesh().vertices) EXPECT_LE(std::fabs(v.position.x), 20.001f);
}

TEST(UITweenTest, TweenOfADestroyedObjectStopsQuietly) {
  UIScene ui;
  RectTransform* r = Child(ui.root(), "Box", {100, 100});
  int completes = 0;
  DOScale(r, 2, 1)->SetEase(Ease::Linear)->OnComplete([&] { ++completes; });
  ui.Frames(30);
  // Half of the way from 1 to 2. The tolerance of 0.02 allows for about one frame, which moves the
  // scale by 1/60.
  EXPECT_NEAR(r->localScale().x, 1.5f, 0.02f);
  Destroy(r->gameObject());
  // Long enough for the tween to have finished had it gone on, so a completion would show.
  ui.Frames(60);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(TweenManager::Get().ActiveCount(), 0);
  RectTransform* s = Child(ui.root(), "Other", {100, 100});
  DOAnchorPos(s, {300, 0}, 1);
  DOFade(s->gameObject()->AddComponent<Image>(), 0, 1);
  // The returned count covers only tweens whose target is the one given.
  EXPECT_EQ(DOKill(s), 1);  // the fade targets the image, not the transform
  ui.Frames(10);
  // The move was killed before its first update, so the position is still the starting one.
  ExpectVec(s->anchoredPosition(), {0, 0});
}

// Two emitters with the same settings must hold the same number of particles. A rate of 30 and a
// lifetime of 1 s keep about 30 alive, between the bounds of 20 and 40 checked here.
TEST(ParticleTest, EmitterIsDeterministicAndBounded) {
  UIScene ui;
  auto make = [&](const char* name) {
    RectTransform* r = Child(ui.root(), name, {10, 10});
    auto* p = r->gameObject()->AddComponent<ParticleEmitter>();
    p->rate = 30;
    p->burst = 10;
    p->maxParticles = 40;
    p->lifetime = 1;
    return p;
  };
  ParticleEmitter* a = make("A");
  ParticleEmitter* b = make("B");
  ui.Frames(90);
  EXPECT_EQ(a->particleCount(), b->particleCount());
  EXPECT_LE(a->particleCount(), 40);
  EXPECT_GT(a->particleCount(), 20);
  a->Stop();
  // Stop ends only the emission. Particles already out live their 1 s, and 120 frames are 2 s, so
  // none may be left.
  ui.Frames(120);
  EXPECT_EQ(a->particleCount(), 0);
}

}  // namespace
}  // namespace engine
