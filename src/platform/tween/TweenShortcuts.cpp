/*
 * Builds tweens for properties of UI objects. The shortcuts hand Make an end value, a getter that
 * copies the property into floats and a setter that writes floats back. Make guards both against a
 * destroyed object, tags the tween with that object and registers it with TweenManager, whose
 * Update then drives it. DOKill finds the tweens again through the same object. DOPath and
 * DOCounter animate a number that is not read from the object, so they supply the start value
 * themselves.
 */
#include "platform/tween/TweenShortcuts.h"

#include <cmath>
#include <memory>
#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

// A tween of n floats on an object held by Ref.
template <class T, class Get, class Set>
TweenPtr Make(T* obj, int n, const float* to, float duration, Get get, Set set) {
  if (!obj) return DOTween::DelayedCall(0, nullptr);
  Ref<T> ref(obj);
  // Both lambdas look the object up through ref on each call and do nothing once it is gone, so no
  // raw pointer outlives the object.
  auto t = std::make_shared<Tweener>(
      n, [ref, get](float* out) { if (T* o = ref.get()) get(*o, out); },
      [ref, set](const float* v) { if (T* o = ref.get()) set(*o, v); }, to, duration);
  // The id is the address of the Object base, the same pointer type DOKill passes on. A plain T*
  // could have a different address under multiple inheritance and would then not match.
  t->SetTarget({static_cast<const Object*>(obj), [ref] { return bool(ref); }});
  TweenManager::Get().Add(t);
  return t;
}

}  // namespace

TweenPtr DOAnchorPos(RectTransform* t, Vector2 to, float d) {
  float v[2] = {to.x, to.y};
  return Make(t, 2, v, d, [](RectTransform& r, float* o) { o[0] = r.anchoredPosition().x; o[1] = r.anchoredPosition().y; },
              [](RectTransform& r, const float* v) { r.SetAnchoredPosition({v[0], v[1]}); });
}

TweenPtr DOAnchorPosX(RectTransform* t, float to, float d) {
  // The setter reads the current y on each call, so an X tween and a Y tween can run on one object
  // together.
  return Make(t, 1, &to, d, [](RectTransform& r, float* o) { o[0] = r.anchoredPosition().x; },
              [](RectTransform& r, const float* v) { r.SetAnchoredPosition({v[0], r.anchoredPosition().y}); });
}

TweenPtr DOAnchorPosY(RectTransform* t, float to, float d) {
  return Make(t, 1, &to, d, [](RectTransform& r, float* o) { o[0] = r.anchoredPosition().y; },
              [](RectTransform& r, const float* v) { r.SetAnchoredPosition({r.anchoredPosition().x, v[0]}); });
}

TweenPtr DOMove(RectTransform* t, Vector2 to, float d) {
  float v[2] = {to.x, to.y};
  return Make(t, 2, v, d, [](RectTransform& r, float* o) { o[0] = r.position().x; o[1] = r.position().y; },
              [](RectTransform& r, const float* v) { r.SetPosition({v[0], v[1]}); });
}

TweenPtr DOLocalMove(RectTransform* t, Vector2 to, float d) {
  float v[2] = {to.x, to.y};
  return Make(t, 2, v, d, [](RectTransform& r, float* o) { o[0] = r.localPosition().x; o[1] = r.localPosition().y; },
              [](RectTransform& r, const float* v) { r.SetLocalPosition({v[0], v[1]}); });
}

TweenPtr DOPath(RectTransform* t, std::vector<Vector2> pts, float d) {
  // Without points the tween aims at the current position, so it still takes d seconds.
  if (pts.empty()) return DOMove(t, t ? t->position() : Vector2(), d);
  // The setter fills these on its first call, and shared pointers let copies of the setter work on
  // the same data.
  auto path = std::make_shared<std::vector<Vector2>>(std::move(pts));
  auto lengths = std::make_shared<std::vector<float>>();
  float one = 1;
  // Progress 0..1 maps to distance along the path from the start position.
  auto tw = Make(t, 1, &one, d, [](RectTransform&, float* o) { o[0] = 0; },
                 [path, lengths](RectTransform& r, const float* v) {
                   // The first call puts the object's position at that moment in front of the
                   // points and sums up distances. Later calls reuse them, so a restart begins
                   // from the same place.
                   if (lengths->empty()) {
                     path->insert(path->begin(), r.position());
                     float total = 0;
                     lengths->push_back(0);
                     for (size_t i = 1; i < path->size(); ++i) {
                       total += Vector2::Distance((*path)[i - 1], (*path)[i]);
                       lengths->push_back(total);
                     }
                   }
                   float total = lengths->back();
                   float want = v[0] * total;
                   // Finds the segment that ends at or beyond the wanted distance. From (0,0)
                   // through (3,4) and (3,10) the lengths are 0, 5, 11; progress 0.5 wants 5.5, so
                   // i becomes 2, k is 0.5 / 6 and the object stands at (3, 4.5).
                   size_t i = 1;
                   while (i + 1 < path->size() && (*lengths)[i] < want) ++i;
                   float seg = (*lengths)[i] - (*lengths)[i - 1];
                   // Two equal points in a row make a segment of length zero; k = 1 avoids
                   // dividing by it.
                   float k = seg > 0 ? (want - (*lengths)[i - 1]) / seg : 1;
                   r.SetPosition(Vector2::Lerp((*path)[i - 1], (*path)[std::min(i, path->size() - 1)], k));
                 });
  float zero = 0;
  std::static_pointer_cast<Tweener>(tw)->SetStart(&zero);
  return tw;
}

TweenPtr DOScale(RectTransform* t, float to, float d) { return DOScale(t, Vector2(to, to), d); }

TweenPtr DOScale(RectTransform* t, Vector2 to, float d) {
  float v[2] = {to.x, to.y};
  return Make(t, 2, v, d, [](RectTransform& r, float* o) { o[0] = r.localScale().x; o[1] = r.localScale().y; },
              [](RectTransform& r, const float* v) { r.SetLocalScale(Vector2(v[0], v[1])); });
}

TweenPtr DORotate(RectTransform* t, float deg, float d) {
  // The angle is treated as a plain number: going from 350 to 10 turns back through 340 degrees,
  // not forward through 20.
  return Make(t, 1, &deg, d, [](RectTransform& r, float* o) { o[0] = r.localRotation(); },
              [](RectTransform& r, const float* v) { r.SetLocalRotation(v[0]); });
}

TweenPtr DOSizeDelta(RectTransform* t, Vector2 to, float d) {
  float v[2] = {to.x, to.y};
  return Make(t, 2, v, d, [](RectTransform& r, float* o) { o[0] = r.sizeDelta().x; o[1] = r.sizeDelta().y; },
              [](RectTransform& r, const float* v) { r.SetSizeDelta({v[0], v[1]}); });
}

TweenPtr DOFade(Graphic* g, float to, float d) {
  return Make(g, 1, &to, d, [](Graphic& x, float* o) { o[0] = x.color().a; },
              [](Graphic& x, const float* v) { x.SetAlpha(v[0]); });
}

TweenPtr DOColor(Graphic* g, Color to, float d) {
  float v[4] = {to.r, to.g, to.b, to.a};
  // Alpha is one of the four components, so a DOFade running on the same graphic writes the same
  // value and the later setter wins.
  return Make(g, 4, v, d,
              [](Graphic& x, float* o) { Color c = x.color(); o[0] = c.r; o[1] = c.g; o[2] = c.b; o[3] = c.a; },
              [](Graphic& x, const float* v) { x.SetColor({v[0], v[1], v[2], v[3]}); });
}

TweenPtr DOFillAmount(Image* i, float to, float d) {
  return Make(i, 1, &to, d, [](Image& x, float* o) { o[0] = x.fillAmount(); },
              [](Image& x, const float* v) { x.SetFillAmount(v[0]); });
}

TweenPtr DOFade(CanvasGroup* g, float to, float d) {
  return Make(g, 1, &to, d, [](CanvasGroup& x, float* o) { o[0] = x.alpha; },
              [](CanvasGroup& x, const float* v) { x.alpha = v[0]; });
}

TweenPtr DOCounter(Text* t, int from, int to, float d) {
  float e = float(to);
  // Rounds to the nearest integer, so 9.7 shows as 10 where a bare cast would show 9.
  auto tw = Make(t, 1, &e, d, [](Text&, float* o) { o[0] = 0; },
                 [](Text& x, const float* v) { x.SetText(std::to_string(int(std::lround(v[0])))); });
  float f = float(from);
  std::static_pointer_cast<Tweener>(tw)->SetStart(&f);
  // Replaces the OutQuad default; a caller can still chain another SetEase.
  tw->SetEase(Ease::Linear);
  return tw;
}

int DOKill(Object* target, bool complete) { return TweenManager::Get().Kill(target, complete); }

}  // namespace engine
