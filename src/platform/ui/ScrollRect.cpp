/*
 * Moves a content rectangle inside a view by changing its anchored position, from drags, wheel
 * steps, glide after release and spring-back at the ends. The pointer handlers record where a drag
 * began and place the content. LateUpdate measures the drag speed, runs the glide or spring once
 * the drag is over, and reports changes. All of this relies on bounds held in the view's local
 * space, which UpdateBounds must refresh before CalculateOffset reads them.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UIFields.h"

namespace engine {

REGISTER_COMPONENT(ScrollRect);

void ScrollRect::DescribeFields(FieldTable<ScrollRect>& f) {
  using J = nlohmann::ordered_json;
  f.Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Setter("movementType", [](ScrollRect& s, const J& v) {
        s.movementType = ui_fields::Enum<MovementType>(v, {"Unrestricted", "Elastic", "Clamped"});
      })
      .Field("elasticity", &ScrollRect::elasticity)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
}

namespace {

// Turns a distance past the end into the smaller distance shown, which grows ever more slowly and
// stays below viewSize. With a view of 500, 100 past the end shows as about 49.5.
float RubberDelta(float over, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.f : 1.f);
}

// Moves current towards target like a critically damped spring, with e approximating exp(-omega *
// dt). The caller must keep velocity between calls, as it carries the motion from one frame to the
// next.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // The step went past the target, so it lands there exactly and the speed becomes zero instead of
  // swinging back.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0;
  }
  return out;
}

float& Axis(Vector2& v, int a) { return a == 0 ? v.x : v.y; }
float AxisOf(Vector2 v, int a) { return a == 0 ? v.x : v.y; }

}  // namespace

RectTransform* ScrollRect::viewRect() const {
  RectTransform* v = viewport.get();
  return v ? v : transform();
}

void ScrollRect::UpdateBounds() {
  RectTransform* view = viewRect();
  viewBounds_ = view->rect();
  RectTransform* c = content.get();
  if (!c) {
    contentBounds_ = viewBounds_;
    return;
  }
  Vector2 corners[4];
  c->GetWorldCorners(corners);
  Affine2D toView = view->worldToLocalMatrix();
  // The extremes of all four corners give an upright box even when the content is rotated against
  // the view.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (Vector2 p : corners) {
    Vector2 q = toView.Apply(p);
    x0 = std::min(x0, q.x);
    y0 = std::min(y0, q.y);
    x1 = std::max(x1, q.x);
    y1 = std::max(y1, q.y);
  }
  // Content smaller than the view is padded to it, around its pivot.
  Vector2 pivot = c->pivot();
  float w = x1 - x0, h = y1 - y0;
  // With a view 100 wide, content 60 wide and pivot x 0, all 40 extra units go to the right, so
  // the content rests against the left edge.
  if (w < viewBounds_.width) {
    float extra = viewBounds_.width - w;
    x0 -= extra * pivot.x;
    x1 += extra * (1 - pivot.x);
  }
  if (h < viewBounds_.height) {
    float extra = viewBounds_.height - h;
    y0 -= extra * pivot.y;
    y1 += extra * (1 - pivot.y);
  }
  contentBounds_ = Rect::MinMax(x0, y0, x1, y1);
}

// Returns the correction that makes the content cover the view again after a move by delta, zero
// on an axis that needs none or does not scroll. With the view at 0 to 100 and content at 0 to
// 300, a delta x of 20 leaves a gap on the left and gives -20.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Vector2 mn = contentBounds_.min(), mx = contentBounds_.max();
  if (horizontal) {
    mn.x += delta.x;
    mx.x += delta.x;
    float maxOff = viewBounds_.xMax() - mx.x, minOff = viewBounds_.xMin() - mn.x;
    if (minOff < -0.001f) offset.x = minOff;
    else if (maxOff > 0.001f) offset.x = maxOff;
  }
  if (vertical) {
    mn.y += delta.y;
    mx.y += delta.y;
    float maxOff = viewBounds_.yMax() - mx.y, minOff = viewBounds_.yMin() - mn.y;
    if (maxOff > 0.001f) offset.y = maxOff;
    else if (minOff < -0.001f) offset.y = minOff;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
  RectTransform* c = content.get();
  if (!c) return;
  Vector2 cur = c->anchoredPosition();
  if (!horizontal) p.x = cur.x;
  if (!vertical) p.y = cur.y;
  if (p != cur) {
    c->SetAnchoredPosition(p);
    UpdateBounds();
  }
}

bool ScrollRect::LocalCursor(const PointerEventData& e, Vector2& out) const {
  return RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, nullptr, out);
}

// Old glide speed must not carry over into a new drag.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!isActiveAndEnabled() || !content) return;
  UpdateBounds();
  if (!LocalCursor(e, pointerStart_)) return;
  contentStart_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !isActiveAndEnabled() || !content) return;
  Vector2 cursor;
  if (!LocalCursor(e, cursor)) return;
  UpdateBounds();
  // The position comes from the whole movement since the drag began, so small errors do not add up
  // from event to event.
  Vector2 pos = contentStart_ + (cursor - pointerStart_);
  Vector2 offset = CalculateOffset(pos - content->anchoredPosition());
  pos += offset;
  // pos now sits exactly at the end; subtracting the rubber distance lets the content stick out by
  // that much.
  if (movementType == MovementType::Elastic) {
    if (offset.x != 0) pos.x -= RubberDelta(offset.x, viewBounds_.width);
    if (offset.y != 0) pos.y -= RubberDelta(offset.y, viewBounds_.height);
  }
  SetContentAnchoredPosition(pos);
}

// velocity_ is kept, so LateUpdate can carry the movement on.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(Vector2 delta) {
  if (!content) return;
  UpdateBounds();
  if (vertical && !horizontal) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  // Wheel up shows what is above: the content moves down.
  Vector2 pos = content->anchoredPosition() + Vector2(delta.x, -delta.y) * scrollSensitivity;
  // Only Clamped is corrected here; an Elastic list may pass its end and is pulled back in
  // LateUpdate.
  if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - content->anchoredPosition());
  SetContentAnchoredPosition(pos);
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  UpdateBounds();
  float dt = Time::unscaledDeltaTime();
  Vector2 offset = CalculateOffset({});
  if (!dragging_ && (offset != Vector2() || velocity_ != Vector2()) && dt > 0) {
    Vector2 pos = c->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
      if (movementType == MovementType::Elastic && AxisOf(offset, a) != 0) {
        float speed = AxisOf(velocity_, a);
        float smooth = elasticity;
        if (inertia) smooth *= 3;
        Axis(pos, a) = SmoothDamp(AxisOf(c->anchoredPosition(), a),
                                  AxisOf(c->anchoredPosition(), a) + AxisOf(offset, a), speed,
                                  smooth, dt);
        if (std::fabs(speed) < 1) speed = 0;
        Axis(velocity_, a) = speed;
      } else if (inertia) {
        // Raising to dt makes the slowdown independent of frame rate: with 0.135, a speed of 1000
        // falls to 135 after one second.
        Axis(velocity_, a) *= std::pow(decelerationRate, dt);
        if (std::fabs(AxisOf(velocity_, a)) < 1) Axis(velocity_, a) = 0;
        Axis(pos, a) += AxisOf(velocity_, a) * dt;
      } else {
        Axis(velocity_, a) = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      Vector2 off = CalculateOffset(pos - c->anchoredPosition());
      pos += off;
    }
    SetContentAnchoredPosition(pos);
  }
  if (dragging_ && inertia && dt > 0) {
    // prevPosition_ still holds the last recorded position, since it is updated further down. The
    // blend evens out jerky pointer steps: at a dt of 0.02, a fifth of the new speed is taken in.
    Vector2 nv = (c->anchoredPosition() - prevPosition_) / dt;
    velocity_ = Vector2::Lerp(velocity_, nv, std::min(1.f, dt * 10));
  }
  // The first pass only records the state, so listeners hear of changes and not of the starting
  // position.
  if (!hasPrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
      c->anchoredPosition() != prevPosition_) {
    if (hasPrev_) onValueChanged.Invoke(normalizedPosition());
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    prevPosition_ = c->anchoredPosition();
    hasPrev_ = true;
  }
}

// With content 300 long, a view of 100 and 50 units hidden before the view's lower edge, the
// result is 50 / 200 = 0.25. Past an elastic end it leaves the 0 to 1 range.
Vector2 ScrollRect::normalizedPosition() {
  UpdateBounds();
  Vector2 out;
  for (int a = 0; a < 2; ++a) {
    float cs = AxisOf(contentBounds_.size(), a), vs = AxisOf(viewBounds_.size(), a);
    float cmin = AxisOf(contentBounds_.min(), a), vmin = AxisOf(viewBounds_.min(), a);
    if (cs <= vs + 0.001f) Axis(out, a) = vmin > cmin ? 1.f : 0.f;
    else Axis(out, a) = (vmin - cmin) / (cs - vs);
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  SetNormalizedPosition(p.x, 0);
  SetNormalizedPosition(p.y, 1);
}

// Inverse of normalizedPosition: with 200 units hidden, 0.25 puts the content's lower edge 50
// before the view's. The speed is dropped so that a glide does not move the content off again.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* c = content.get();
  if (!c) return;
  UpdateBounds();
  float hidden = AxisOf(contentBounds_.size(), axis) - AxisOf(viewBounds_.size(), axis);
  float targetMin = AxisOf(viewBounds_.min(), axis) - value * hidden;
  float shift = targetMin - AxisOf(contentBounds_.min(), axis);
  if (std::fabs(shift) > 0.01f) {
    Vector2 lp = c->localPosition();
    Axis(lp, axis) += shift;
    c->SetLocalPosition(lp);
    velocity_ = {};
    UpdateBounds();
  }
}

}  // namespace engine
