#pragma once
#include <vector>

namespace framework {

// Points on quadratic and cubic Bézier curves, for curved motion such as the
// flying coins. P is any point type with + and * by a float.
class BezierUtils {
 public:
  template <class P>
  static P CalculateCubicBezierPoint(float t, const P& p0, const P& p1, const P& p2, const P& p3) {
    float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
  }

  // The quadratic point for three control points.
  template <class P>
  static P CalculateCubicBezierPoint(float t, const P& p0, const P& p1, const P& p2) {
    float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
  }

  // segmentNum points at t = i / segmentNum for i = 1..segmentNum: the start point
  // is left out and the last point is the end point.
  template <class P>
  static std::vector<P> GetBeizerList(const P& startPoint, const P& controlPoint, const P& endPoint,
                                      int segmentNum) {
    std::vector<P> points;
    if (segmentNum <= 0) return points;
    points.reserve(segmentNum);
    for (int i = 1; i <= segmentNum; ++i) {
      float t = static_cast<float>(i) / static_cast<float>(segmentNum);
      points.push_back(i == segmentNum ? endPoint
                                       : CalculateCubicBezierPoint(t, startPoint, controlPoint, endPoint));
    }
    return points;
  }

  template <class P>
  static std::vector<P> GetBeizerList(const P& startPoint, const P& controlPoint, const P& controlPoint2,
                                      const P& endPoint, int segmentNum) {
    std::vector<P> points;
    if (segmentNum <= 0) return points;
    points.reserve(segmentNum);
    for (int i = 1; i <= segmentNum; ++i) {
      float t = static_cast<float>(i) / static_cast<float>(segmentNum);
      points.push_back(i == segmentNum ? endPoint
                                       : CalculateCubicBezierPoint(t, startPoint, controlPoint,
                                                                   controlPoint2, endPoint));
    }
    return points;
  }
};

}  // namespace framework
