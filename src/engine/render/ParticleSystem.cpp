/*
 * Moves and draws particles on the CPU. `LateUpdate` measures the node's velocity, advances and
 * removes old particles, then gives birth to the burst and the stream; `Draw` only reads the
 * result. `Play` and `Stop` set flags that `LateUpdate` acts on, while `Emit` spawns at once.
 * Positions are kept in world units or in the node's own, and `BirthSpace` and `Draw` must agree
 * on which.
 */
#include "engine/render/ParticleSystem.h"

#include <random>

#include "engine/Runtime.h"
#include "engine/render/Geometry.h"
#include "engine/render/Painter.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"

namespace zv {
namespace {

struct Scatter : System {
    std::minstd_rand numbers;
};

// Both ends can come out or nearly so: the generator may return its very maximum, which gives
// exactly `high`. Callers that turn the result into an index must allow for that.
float Between(float low, float high) {
    std::minstd_rand& numbers = Runtime::Get<Scatter>().numbers;
    return Lerp(low, high, static_cast<float>(numbers()) / static_cast<float>(std::minstd_rand::max()));
}

float Within(Vec2 range) {
    return Between(range.x, range.y);
}

float Around(float reach) {
    return Between(-reach, reach);
}

const Sprite& SoftDot() {
    static const SpritePtr dot = [] {
        constexpr int kSide = 64;
        Bitmap bitmap(kSide, kSide);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // Maps pixel centres to about -0.98 to 0.98 on each axis, so the distance is near
                // 0 in the middle and about 1.39 in the corners.
                const float fromCenter = glm::length((Vec2(x, y) + 0.5f) / (kSide / 2.f) - 1.f);
                bitmap.At(x, y) = {255, 255, 255, static_cast<std::uint8_t>(SmoothStep(255, 0, fromCenter))};
            }
        }
        return Sprite::Create(Texture::Create(std::move(bitmap), Filter::Exact));
    }();
    return *dot;
}

}  // namespace

void ParticleSystem::Bind(Binder& bind) {
    Drawable::Bind(bind);
    bind.Field("playOnEnable", playOnEnable);
    bind.Field("emitting", emitting);
    bind.Field("rate", rate);
    bind.Field("burst", burst);
    bind.Field("duration", duration);
    bind.Field("maxParticles", maxParticles);
    bind.Field("area", area);
    bind.Field("startLifetime", startLifetime);
    bind.Field("lifetimeSpread", lifetimeSpread);
    bind.Field("speed", speed);
    bind.Field("direction", direction);
    bind.Field("spread", spread);
    bind.Field("size", size);
    bind.Field("spin", spin);
    bind.Field("inheritVelocity", inheritVelocity);
    bind.Field("worldSpace", worldSpace);
    bind.Field("realTime", realTime);
    bind.Field("velocity", velocity);
    bind.Field("gravity", gravity);
    bind.Field("drag", drag);
    bind.Optional("sprite", sprite);
    bind.Field("color", color);
    // Engages the optional before reading into it. While it is empty, `Draw` uses `color` for the
    // whole life.
    bind.Custom("endColor", [this](const Value& value) { ReadValue(value, endColor.emplace()); });
    bind.Field("palette", palette);
    bind.Field("sizeOverLife", sizeOverLife);
    bind.Field("alphaOverLife", alphaOverLife);
    bind.Field("stretch", stretch);
    bind.Field("additive", additive);
    bind.Action("Play", this, &ParticleSystem::Play);
    bind.Action("Stop", this, &ParticleSystem::Stop);
    bind.Action("Clear", this, &ParticleSystem::Clear);
    bind.Action("Emit", this, &ParticleSystem::Emit);
}

void ParticleSystem::Play() {
    if (playing) return;
    playing = burstDue = true;  // The burst waits for the end of the frame: the node may yet be put in its place.
    playedFor = owed = 0;
}

void ParticleSystem::Stop() {
    playing = false;
}

void ParticleSystem::Emit(int count) {
    // The cap keeps a huge count from looping for nothing. `Spawn` also refuses when full: with
    // 150 of 200 alive, `Emit(100)` adds 50.
    for (int i = 0; i < std::min(count, maxParticles); ++i) Spawn(0);
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
    // Otherwise a node enabled again elsewhere would seem to have leapt there, and its particles
    // would inherit that speed.
    lastPosition.reset();
    nodeVelocity = {};
}

void ParticleSystem::LateUpdate() {
    const float seconds = realTime ? Time::RealDelta() : Time::Delta();
    // Guards the division below. While time stands still, a due burst waits too.
    if (seconds <= 0) return;
    const Affine space = BirthSpace();
    // The first frame has no last position and gives zero. So does local space, whose origin never
    // moves, so `inheritVelocity` has no effect there.
    nodeVelocity = (space.origin - lastPosition.value_or(space.origin)) / seconds;
    lastPosition = space.origin;

    // Comes before the births, as `Spawn` advances a newborn by its own share of the frame.
    for (Particle& particle : particles) Advance(particle, seconds, space);
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (std::exchange(burstDue, false)) Emit(burst);
    if (playing && emitting && rate > 0) {
        // At a rate of 10 and a frame of 0.25 s, 2.5 are owed: one is born 0.15 s ago, one 0.05 s
        // ago, and 0.5 carries over. The cap bounds the loop after a long frame.
        for (owed += std::min(rate * seconds, static_cast<float>(maxParticles)); owed >= 1;) Spawn(--owed / rate);
    }
    playedFor += seconds;
    // With no stream there is nothing to wait for, so a burst-only effect stops in the frame of
    // its burst and can be played again.
    if (rate <= 0 || (duration > 0 && playedFor >= duration)) Stop();
}

Affine ParticleSystem::BirthSpace() const {
    return worldSpace ? GetNode().ToWorld() : Affine{};
}

// Births are spread over the frame, so that a fast emitter leaves an even stream and not a row of clumps.
void ParticleSystem::Spawn(float secondsAgo) {
    // A lifetime of 0 would have `Draw` divide by zero; the clamp of the spread to 0.99 below
    // keeps it above 0 as well.
    if (ParticleCount() >= maxParticles || startLifetime <= 0) return;
    const Affine space = BirthSpace();
    const Vec2 place{Around(area.x / 2), Around(area.y / 2)};
    const Vec2 heading = Direction(direction + Around(spread));
    // With three colours the draw runs from 0 to 3 and truncates to 0, 1 or 2; the rare exact 3 is
    // brought back to 2.
    const auto lastTint = static_cast<int>(palette.size()) - 1;
    // Starts where the node was at the moment of birth: at 10 units a second and 0.1 s ago, one
    // unit back. `age` is left out and so starts at 0.
    Particle particle{
        .position = space.Point(place) - nodeVelocity * secondsAgo,
        .velocity = space.Vector(heading * Within(speed)) + nodeVelocity * inheritVelocity,
        .lifetime = startLifetime * (1 - Between(0, Clamp(lifetimeSpread, 0, 0.99f))),
        .size = Within(size) * glm::length(space.x),
        .angle = spin == Vec2() ? 0 : Around(180),
        .spin = Within(spin),
        .tint = palette.empty() ? Color::white : palette[std::min(TruncToInt(Between(0, lastTint + 1.f)), lastTint)],
    };
    Advance(particle, secondsAgo, space);
    particles.push_back(particle);
}

// `velocity` and `gravity` keep to the world's axes however the node is turned or mirrored.
void ParticleSystem::Advance(Particle& particle, float seconds, const Affine& space) const {
    const float scale = glm::length(space.x);
    // Dividing, rather than subtracting a share, means that strong drag slows a particle but never
    // reverses it: a drag of 2 over 0.5 s halves its velocity. The shared `velocity` is added
    // afterwards and is not dragged.
    particle.velocity = (particle.velocity + gravity * scale * seconds) / (1 + drag * seconds);
    particle.position += (particle.velocity + velocity * scale) * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
}

void ParticleSystem::Draw(Painter& painter) {
    const Sprite& picture = sprite ? *sprite : SoftDot();
    // World-space particles already had the node's transform applied at birth; applying it again
    // would move them twice.
    const Affine space = worldSpace ? Affine{} : GetNode().ToWorld();
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        Color tint = Lerp(color, endColor.value_or(color), life) * particle.tint;
        tint.a *= Clamp01(alphaOverLife.Evaluate(life));

        // `size` is the width and the height follows the picture: a 20 by 10 sprite at size 3 is
        // drawn 3 by 1.5.
        Vec2 extent = picture.size / picture.size.x * particle.size * sizeOverLife.Evaluate(life);
        float angle = particle.angle;
        // The direction of flight replaces the spun angle. At 4 units a second, a stretch of 0.1
        // adds 0.4 to the length.
        if (stretch > 0) {
            const Vec2 flight = particle.velocity + velocity;
            angle = std::atan2(flight.y, flight.x) * kRad2Deg;
            extent.x += glm::length(flight) * stretch;
        }
        painter.SetTransform(space * Affine::From(particle.position, angle, Vec2(1)));
        painter.DrawSprite(picture, RectBetween(-extent / 2.f, extent / 2.f), {.color = tint, .additive = additive});
    }
}

}  // namespace zv
