// Emits small sprites that drift, grow and fade: smoke, dust, sparks, confetti.
#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/assets/Sprite.h"
#include "engine/render/Drawable.h"

namespace zv {

// Lengths are in the node's units and times in seconds. A `Vec2` said to be a range holds the least and the most.
// It has random numbers of its own, so effects never change the course of a seeded game.
class ParticleSystem : public Drawable {
public:
    void Bind(Binder& bind) override;
    void Draw(Painter& painter) override;

    void Play();  // Gives off the burst and starts the stream, unless it is playing already.
    void Stop();  // Particles in flight live on.
    void Clear() { particles.clear(); }
    void Emit(int count);  // At once, playing or not.
    bool IsPlaying() const { return playing; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    // Emission.
    bool playOnEnable = true;
    bool emitting = true;  // The stream runs while it is playing and this is set.
    float rate = 10;       // A second.
    int burst = 0;
    float duration = 0;  // It stops by itself after this long; 0 is never.
    int maxParticles = 200;
    Vec2 area;  // The box around the node in which particles are born.

    // At birth.
    float startLifetime = 1;
    float lifetimeSpread = 0.2f;  // Each lives up to this share less.
    Vec2 speed{1, 1};             // A range.
    float direction = 90;         // Degrees from the +x axis,
    float spread = 0;             // give or take this many.
    Vec2 size{1, 1};              // A range of widths.
    Vec2 spin;                    // A range of degrees a second; a spinning particle starts at any angle.
    float inheritVelocity = 0;    // The share of the node's own movement that a particle keeps.

    // In flight.
    bool worldSpace = true;  // False makes particles follow the node.
    bool realTime = false;   // Ignores pause and slow motion.
    Vec2 velocity;           // Added to every particle's own.
    Vec2 gravity;
    float drag = 0;  // How quickly a particle loses its own velocity, a second.

    // Look. The curves run from 0 at birth to 1 at death.
    SpritePtr sprite;  // By default a soft dot.
    Color color;
    std::optional<Color> endColor;
    std::vector<Color> palette;  // Each particle is also tinted by one of these.
    Curve sizeOverLife{{0, 1}};
    Curve alphaOverLife{{0, 1}, {1, 0}};
    float stretch = 0;  // Above 0, particles point where they fly and lengthen by this many seconds of travel.
    bool additive = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Particle {
        Vec2 position, velocity;
        float age, lifetime, size, angle, spin;
        Color tint;
    };

    Affine BirthSpace() const;  // From the node's units to those that particles are kept in.
    void Spawn(float secondsAgo);
    void Advance(Particle& particle, float seconds, const Affine& space) const;

    std::vector<Particle> particles;
    bool playing = false, burstDue = false;
    float playedFor = 0;
    float owed = 0;  // The fraction of a particle that the stream has yet to give.
    std::optional<Vec2> lastPosition;
    Vec2 nodeVelocity;
};

}  // namespace zv
