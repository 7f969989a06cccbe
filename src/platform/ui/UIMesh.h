#pragma once
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/render/Color.h"

namespace engine {

// A vertex of a UI mesh in the graphic's local units.
struct UIVertex {
  Vector2 position;
  Color32 color;
  Vector2 uv;
};

// The triangles a graphic draws, rebuilt only when the graphic changes.
class UIMesh {
 public:
  void Clear() {
    vertices.clear();
    indices.clear();
    solidVertices.clear();
    solidIndices.clear();
  }
  int AddVert(Vector2 p, Color32 c, Vector2 uv) {
    vertices.push_back({p, c, uv});
    return int(vertices.size()) - 1;
  }
  void AddTriangle(int a, int b, int c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
  }
  // Corners from (x0, y0) to (x1, y1) with uv from (u0, v0) to (u1, v1);
  // v0 belongs to y1 (textures run top to bottom, UI space bottom to top).
  void AddQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
               Color32 c) {
    int i = int(vertices.size());
    vertices.push_back({{x0, y0}, c, {u0, v1}});
    vertices.push_back({{x0, y1}, c, {u0, v0}});
    vertices.push_back({{x1, y1}, c, {u1, v0}});
    vertices.push_back({{x1, y0}, c, {u1, v1}});
    AddTriangle(i, i + 1, i + 2);
    AddTriangle(i, i + 2, i + 3);
  }

  // Untextured quad of one colour (uv unused), drawn before the textured part.
  void AddSolidQuad(float x0, float y0, float x1, float y1, Color32 c) {
    int i = int(solidVertices.size());
    solidVertices.push_back({{x0, y0}, c, {}});
    solidVertices.push_back({{x0, y1}, c, {}});
    solidVertices.push_back({{x1, y1}, c, {}});
    solidVertices.push_back({{x1, y0}, c, {}});
    for (int k : {0, 1, 2, 0, 2, 3}) solidIndices.push_back(i + k);
  }

  std::vector<UIVertex> vertices;
  std::vector<int> indices;
  std::vector<UIVertex> solidVertices;
  std::vector<int> solidIndices;
};

}  // namespace engine
