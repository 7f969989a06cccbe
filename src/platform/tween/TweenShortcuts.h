#pragma once
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/render/Color.h"
#include "platform/tween/DOTween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Object;
class RectTransform;
class Text;

// Tweens of UI objects. Each targets its object (DOKill(object) stops them)
// and dies quietly, without callbacks, when the object is destroyed.
TweenPtr DOAnchorPos(RectTransform* t, Vector2 to, float duration);
TweenPtr DOAnchorPosX(RectTransform* t, float to, float duration);
TweenPtr DOAnchorPosY(RectTransform* t, float to, float duration);
// World position (window pixels, y up, on screen-space canvases).
TweenPtr DOMove(RectTransform* t, Vector2 to, float duration);
TweenPtr DOLocalMove(RectTransform* t, Vector2 to, float duration);
// Along world points, straight between them, at even speed overall.
TweenPtr DOPath(RectTransform* t, std::vector<Vector2> points, float duration);
TweenPtr DOScale(RectTransform* t, float to, float duration);
TweenPtr DOScale(RectTransform* t, Vector2 to, float duration);
TweenPtr DORotate(RectTransform* t, float degrees, float duration);
TweenPtr DOSizeDelta(RectTransform* t, Vector2 to, float duration);
TweenPtr DOFade(Graphic* g, float to, float duration);
TweenPtr DOColor(Graphic* g, Color to, float duration);
TweenPtr DOFillAmount(Image* i, float to, float duration);
TweenPtr DOFade(CanvasGroup* g, float to, float duration);
// Counts a label from one number to another ("%d" formatted), linear.
TweenPtr DOCounter(Text* t, int from, int to, float duration);
// Kills every tween of the object; returns how many.
int DOKill(Object* target, bool complete = false);

}  // namespace engine
