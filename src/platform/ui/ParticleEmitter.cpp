/*
 * Simulates particles on the CPU and draws each as one quad in the graphic's mesh. Update feeds
 * frame time to Simulate, which ages and moves the particles, removes the expired ones and emits
 * new ones, then marks the vertices dirty so that OnPopulateMesh rebuilds the quads. Random
 * numbers come from the emitter's own state, seeded in OnEnable.
 */
#include "platform/ui/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Time.h"
#include "platform/ui/UIFields.h"

namespace engine {

REGISTER_COMPONENT(ParticleEmitter);

void ParticleEmitter::DescribeFields(FieldTable<ParticleEmitter>& f) {
  using J = nlohmann::ordered_json;
  f.Setter("sprite", [](ParticleEmitter& p, const J& v) { p.sprite = ui_fields::SpriteValue(v); })
      .Field("rate", &ParticleEmitter::rate)
      .Field("burst", &ParticleEmitter::burst)
      .Field("lifetime", &ParticleEmitter::lifetime)
      .Field("speedMin", &ParticleEmitter::speedMin)
      .Field("speedMax", &ParticleEmitter::speedMax)
      .Field("angle", &ParticleEmitter::angle)
      .Field("spread", &ParticleEmitter::spread)
      .Field("gravity", &ParticleEmitter::gravity)
      .Field("startSize", &ParticleEmitter::startSize)
      .Field("endSize", &ParticleEmitter::endSize)
      .Setter("startColor", [](ParticleEmitter& p, const J& v) { p.startColor = ui_fields::ColorValue(v); })
      .Setter("endColor", [](ParticleEmitter& p, const J& v) { p.endColor = ui_fields::ColorValue(v); })
      .Field("maxParticles", &ParticleEmitter::maxParticles)
      .Field("playOnAwake", &ParticleEmitter::playOnAwake)
      .Field("loop", &ParticleEmitter::loop)
      .Field("duration", &ParticleEmitter::duration)
      .Field("useUnscaledTime", &ParticleEmitter::useUnscaledTime)
      .Field("seed", &ParticleEmitter::seed);
}

ParticleEmitter::ParticleEmitter() {
  wantsUpdate_ = true;
  SetRaycastTarget(false);
}

// A 32-bit xorshift step. The low 24 bits divided by 2^24 fit a float exactly and give a value
// from 0 up to, but not including, 1.
float ParticleEmitter::Random01() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return float(state_ & 0xFFFFFF) / float(0x1000000);
}

void ParticleEmitter::OnEnable() {
  Graphic::OnEnable();
  // A zero state would stay zero through every xorshift step, so seed 0 becomes 1. This must
  // precede Play, whose burst already draws numbers.
  state_ = seed ? seed : 1;
  particles_.reserve(size_t(std::max(1, maxParticles)));
  // Four vertices and six indices per particle. The max keeps a negative maxParticles from turning
  // into a huge size_t.
  ReserveMesh(size_t(std::max(1, maxParticles)) * 4, size_t(std::max(1, maxParticles)) * 6);
  if (playOnAwake) Play();
}

// Restarts the clock and the emission but keeps living particles and the random state.
void ParticleEmitter::Play() {
  playing_ = true;
  elapsed_ = 0;
  carry_ = 0;
  if (burst > 0) Emit(burst);
}

void ParticleEmitter::Stop(bool clear) {
  // Without clear, the particles in flight live on, since Update keeps running until none are
  // left.
  playing_ = false;
  if (clear) {
    particles_.clear();
    SetVerticesDirty();
  }
}

void ParticleEmitter::Emit(int count) {
  constexpr float kPi = 3.14159265358979f;
  // Particles beyond maxParticles are dropped, not queued.
  for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
    // Angle 90 with spread 40 gives directions from 70 to 110 degrees. Each particle draws angle,
    // speed and life in that order; changing it changes what a seed produces.
    float a = (angle + (Random01() - 0.5f) * spread) * kPi / 180.f;
    float sp = speedMin + (speedMax - speedMin) * Random01();
    particles_.push_back({{0, 0}, {std::cos(a) * sp, std::sin(a) * sp}, 0, lifetime * (0.8f + 0.4f * Random01())});
  }
  SetVerticesDirty();
}

void ParticleEmitter::Simulate(float dt) {
  if (dt <= 0) return;
  for (Particle& p : particles_) {
    p.age += dt;
    p.vel.y -= gravity * dt;
    p.pos += p.vel * dt;
  }
  // Removal comes before emission, so the slots freed count towards maxParticles in the same step.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
  if (playing_) {
    elapsed_ += dt;
    if (loop || elapsed_ <= duration) {
      // The fraction is carried over. At rate 10 and steps of 0.016 s, carry_ grows by 0.16,
      // reaches 1.12 on the seventh step, emits one particle and keeps 0.12.
      carry_ += rate * dt;
      int n = int(carry_);
      carry_ -= float(n);
      if (n > 0) Emit(n);
    }
    // A run that does not loop counts as playing until its last particle has died.
    if (!loop && elapsed_ > duration && particles_.empty()) playing_ = false;
  }
  SetVerticesDirty();
}

void ParticleEmitter::Update() {
  if (particles_.empty() && !playing_) return;
  Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleEmitter::OnPopulateMesh(UIMesh& mesh, const Rect& rect) {
  Vector2 c = rect.center();
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (sprite) u0 = sprite->u0, v0 = sprite->v0, u1 = sprite->u1, v1 = sprite->v1;
  Color base = color() * tint();
  for (const Particle& p : particles_) {
    float t = p.life > 0 ? std::clamp(p.age / p.life, 0.f, 1.f) : 1;
    // Half the side, as the quad extends s each way: sizes 24 to 8 at t = 0.5 give a side of 16
    // and s = 8.
    float s = (startSize + (endSize - startSize) * t) / 2;
    Color col = Color::Lerp(startColor, endColor, t) * base;
    Vector2 q = c + p.pos;
    mesh.AddQuad(q.x - s, q.y - s, q.x + s, q.y + s, u0, v0, u1, v1, Color32::From(col));
  }
}

}  // namespace engine
