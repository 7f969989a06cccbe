#pragma once
#include <cstdint>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace engine {

template <class T>
class FieldTable;

// A small particle system drawn in its canvas like any graphic: particles
// leave the centre of the rect at `rate` per second (plus bursts), fly at a
// speed within the spread around `angle`, fall with gravity, and change size
// and colour over their life. Deterministic for a given seed.
class ParticleEmitter : public Graphic {
 public:
  ParticleEmitter();
  const Sprite* sprite = nullptr;
  float rate = 10;            // per second while playing
  int burst = 0;              // emitted at once when it starts playing
  float lifetime = 1;         // seconds
  float speedMin = 100, speedMax = 200;  // units per second
  float angle = 90;           // degrees, 90 is up
  float spread = 360;         // degrees around angle
  float gravity = 0;          // units per second squared, downwards
  float startSize = 24, endSize = 8;
  Color startColor = Color::White();
  Color endColor{1, 1, 1, 0};
  int maxParticles = 64;
  bool playOnAwake = true;
  bool loop = true;           // keeps emitting at `rate`; otherwise only bursts
  float duration = 1;         // seconds of emission when not looping
  bool useUnscaledTime = false;
  uint32_t seed = 1;

  void Play();
  void Stop(bool clear = false);
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  int particleCount() const { return int(particles_.size()); }
  // Advances by dt seconds (Update does this with the frame time).
  void Simulate(float dt);

  const Texture* mainTexture() const override { return sprite ? sprite->texture : nullptr; }
  void OnEnable() override;
  void Update() override;
  static void DescribeFields(FieldTable<ParticleEmitter>& f);

 protected:
  void OnPopulateMesh(UIMesh& mesh, const Rect& rect) override;

 private:
  struct Particle {
    Vector2 pos, vel;
    float age, life;
  };
  float Random01();
  std::vector<Particle> particles_;
  bool playing_ = false;
  float carry_ = 0, elapsed_ = 0;
  uint32_t state_ = 1;
};

}  // namespace engine
