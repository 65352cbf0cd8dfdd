/*
 * Moves, emits and draws the particles of one emitter. Update passes the frame's time to Simulate,
 * which ages and moves the living particles, drops the dead ones and then lets EmitBetween fire
 * the bursts and steady rate due in that slice of the cycle; EmitOne rolls the new particle's
 * values. Draw only reads the resulting list. _playing and _emitting are separate, so a one-shot
 * system can stop emitting and still count as playing until its last particle dies.
 */
#include "engine/ui/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
// One world unit is 100 canvas units; gravity 1 is the usual 9.81 world units per second squared.
constexpr float kGravity = 981.0f;
// Shortest cycle Simulate accepts. With a length of 0 a looping system would take steps of 0
// seconds and its loop would never end.
constexpr float kMinDuration = 0.01f;

}  // namespace

// Runs fn on the systems found from this object down, collecting them before the first call. The
// search skips inactive objects, so this system is added by hand when it isn't among the results.
template <class Fn>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Fn&& fn) {
    if (!withChildren || !GetGameObject()) {
        fn(*this);
        return;
    }
    // Active children only: an inactive one plays when it is shown, if it plays on awake.
    std::vector<ParticleSystem*> systems;
    Object().GetComponentsInChildren<ParticleSystem>(systems, false);
    if (std::find(systems.begin(), systems.end(), this) == systems.end()) {
        fn(*this);
    }
    for (ParticleSystem* s : systems) {
        fn(*s);
    }
}

void ParticleSystem::Awake() {
    if (Engine* engine = Engine::Current()) {
        _rng.Seed(engine->Rng().Engine()());
    }
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) {
        PlaySelf();
    }
}

void ParticleSystem::OnDisable() {
    StopSelf(StopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& s) { s.StopSelf(behavior); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s._particles.clear(); });
}

// Does nothing while already emitting, so repeated calls don't restart the cycle. After a stop, or
// once a one-shot cycle has run out, it starts from time 0 with a newly picked delay and leaves
// living particles alone.
void ParticleSystem::PlaySelf() {
    if (_playing && _emitting) {
        return;
    }
    _playing = true;
    _emitting = true;
    _time = 0;
    _rateCarry = 0;
    _delay = std::max(0.0f, startDelay.Pick(_rng));
}

// Simulate doesn't look at _playing, so without the clear the living particles fly on to the end
// of their lives, and IsAlive stays true until then.
void ParticleSystem::StopSelf(StopBehavior behavior) {
    _playing = false;
    _emitting = false;
    if (behavior == StopBehavior::StopEmittingAndClear) {
        _particles.clear();
    }
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        EmitOne();
    }
}

void ParticleSystem::EmitOne() {
    // At the cap the particle is dropped, not postponed: EmitBetween has already taken it off the
    // carry.
    if (static_cast<int>(_particles.size()) >= maxParticles) {
        return;
    }
    // The order of the random picks below is part of the result: swapping two of them, or adding
    // one, changes what a given seed produces.
    Particle p;
    Vec2 offset;
    if (radius > 0) {
        const float a = _rng.Range(0.0f, 360.0f) * kDegToRad;
        // The square root spreads starts evenly over the disc: a quarter of the area lies within
        // half the radius, and a roll of 0.25 gives exactly half the radius.
        const float r = radius * std::sqrt(_rng.Value());
        offset = {std::cos(a) * r, std::sin(a) * r};
    }
    const float angle = (direction + _rng.Range(-spread, spread)) * kDegToRad;
    const float speed = startSpeed.Pick(_rng);
    Vec2 velocity{std::cos(angle) * speed, std::sin(angle) * speed};
    // Kept above zero because Draw divides the age by it.
    p.lifetime = std::max(0.001f, startLifetime.Pick(_rng));
    p.size = std::max(0.0f, startSize.Pick(_rng));
    p.rotation = startRotation.Pick(_rng);
    p.angularVelocity = angularVelocity.Pick(_rng);
    p.color = randomBetweenColors ? Lerp(startColor, startColor2, _rng.Value()) : startColor;
    p.sprite = sprites.empty() ? -1 : _rng.Range(0, static_cast<int>(sprites.size()));
    // World particles take the object's transform once, here, so later moves don't carry them
    // along. Size is a single number and takes the mean scale: 2 by 4 gives 3.
    if (simulationSpace == SimulationSpace::World && GetGameObject()) {
        const Affine toWorld = Transform().LocalToWorld();
        const Vec2 scale = Transform().LossyScale();
        offset = toWorld.Apply(offset);
        velocity = toWorld.ApplyVector(velocity);
        p.size *= (scale.x + scale.y) * 0.5f;
    }
    p.position = offset;
    p.velocity = velocity;
    _particles.push_back(p);
}

void ParticleSystem::EmitBetween(float from, float to) {
    for (const Burst& burst : bursts) {
        for (int k = 0; k < std::max(1, burst.cycles); ++k) {
            const float at = burst.time + k * std::max(0.0f, burst.interval);
            // The window includes its start but not its end, so a burst at 0.5 fires once when
            // steps meet there, in the later one.
            if (at >= from && at < to) {
                Emit(_rng.Range(burst.minCount, std::max(burst.minCount, burst.maxCount) + 1));
            }
        }
    }
    _rateCarry += std::max(0.0f, rateOverTime) * (to - from);
    // A hair of slack so that float sums (60 steps of 1/6) don't lose a whole particle.
    const int count = static_cast<int>(_rateCarry + 1e-4f);
    // The fraction waits for later steps: at 10 per second and 60 frames, about one particle
    // leaves every sixth frame. The slack can leave the carry slightly below zero, which the next
    // step evens out.
    _rateCarry -= count;
    Emit(count);
}

void ParticleSystem::Simulate(float dt) {
    // Written this way round so that NaN is turned away along with zero and negative times.
    if (!(dt > 0)) {
        return;
    }
    Vec2 gravity{0, -kGravity * gravityModifier};
    if (simulationSpace == SimulationSpace::Local && gravity.y != 0 && GetGameObject()) {
        // Local velocities are in the object's axes, so gravity is turned into them; otherwise a
        // rotated emitter's particles would fall sideways.
        gravity = Transform().WorldToLocal().ApplyVector(gravity);
    }
    // The power makes drag independent of frame rate: at 0.5, one step of a second keeps half the
    // speed, and two half-second steps keep about 0.707 each, again half.
    const float keep = drag <= 0 ? 1.0f : (drag >= 1 ? 0.0f : std::pow(1 - drag, dt));
    for (Particle& p : _particles) {
        p.age += dt;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
    // Removing the dead before emitting frees their places under maxParticles. New particles are
    // added afterwards and first move in the next step.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (_emitting) {
        float remaining = dt;
        // Only the wait is taken from the step: a delay of 0.1 in a step of 0.25 leaves 0.15 to
        // emit in.
        if (_delay > 0) {
            const float waited = std::min(_delay, remaining);
            _delay -= waited;
            remaining -= waited;
        }
        const float cycle = std::max(kMinDuration, duration);
        // Splits the step at cycle ends so that early bursts of the next cycle aren't missed. With
        // a duration of 1, a time of 0.9 and a step of 0.3, it emits for 0.9 to 1.0, then for 0 to
        // 0.2.
        while (remaining > 0 && _emitting) {
            const float step = std::min(remaining, cycle - _time);
            EmitBetween(_time, _time + step);
            _time += step;
            remaining -= step;
            if (_time >= cycle) {
                if (looping) {
                    _time = 0;
                } else {
                    _time = cycle;
                    _emitting = false;
                }
            }
        }
    }
    if (_playing && !_emitting && _particles.empty()) {
        _playing = false;
    }
}

void ParticleSystem::Update() {
    Engine* engine = Engine::Current();
    if (!engine) {
        return;
    }
    Simulate(useUnscaledTime ? engine->Time().unscaledDeltaTime : engine->Time().deltaTime);
    if (IsAlive()) engine->Demand().Moving();
}

// Blends between the keys around t and holds the end colours outside them. Keys at 0 and 0.5 give
// an even mix at 0.25.
Color ParticleSystem::Tint(float t) const {
    if (colorOverLifetime.empty()) {
        return Color::White();
    }
    if (t <= colorOverLifetime.front().time) {
        return colorOverLifetime.front().color;
    }
    for (size_t i = 1; i < colorOverLifetime.size(); ++i) {
        const GradientKey& a = colorOverLifetime[i - 1];
        const GradientKey& b = colorOverLifetime[i];
        if (t <= b.time) {
            const float span = b.time - a.time;
            return span <= 0 ? b.color : Lerp(a.color, b.color, (t - a.time) / span);
        }
    }
    return colorOverLifetime.back().color;
}

void ParticleSystem::Draw(DrawContext& context) {
    if (_particles.empty()) {
        return;
    }
    // World particles already had the object's transform applied in EmitOne; using it again would
    // move them twice.
    const Affine m = simulationSpace == SimulationSpace::World ? context.canvasToTarget
                                                               : context.ToTarget(Transform());
    Color base = color;
    base.a *= context.alpha;
    if (base.a <= 0) {
        return;
    }

    // One turned particle sends the whole system through the triangle path. Full turns such as 360
    // count as unrotated.
    bool rotated = !m.IsAxisAligned();
    for (size_t i = 0; i < _particles.size() && !rotated; ++i) {
        rotated = std::fmod(_particles[i].rotation, 360.0f) != 0;
    }

    // One pass per texture, in emission order within it.
    std::vector<const Texture*> textures;
    for (const Particle& p : _particles) {
        const Sprite* s = p.sprite >= 0 ? sprites[p.sprite].get() : nullptr;
        const Texture* t = s ? s->texture.get() : nullptr;
        if (std::find(textures.begin(), textures.end(), t) == textures.end()) {
            textures.push_back(t);
        }
    }
    for (const Texture* texture : textures) {
        _vertices.clear();
        _indices.clear();
        for (const Particle& p : _particles) {
            const Sprite* sprite = p.sprite >= 0 ? sprites[p.sprite].get() : nullptr;
            if ((sprite ? sprite->texture.get() : nullptr) != texture) {
                continue;
            }
            const float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
            const float width = p.size * Lerp(1, endSizeMultiplier, life);
            // Size is the width and the height follows the picture: a 64 by 32 sprite at size 20
            // is 10 high.
            const float aspect =
                sprite && sprite->rect.width > 0 ? sprite->rect.height / sprite->rect.width : 1;
            const float hw = width * 0.5f, hh = width * aspect * 0.5f;
            const Color tint = p.color * Tint(life) * base;
            Rect src{0, 0, 1, 1};
            if (sprite && texture && texture->Width() > 0 && texture->Height() > 0) {
                src = {sprite->rect.x / texture->Width(), sprite->rect.y / texture->Height(),
                       sprite->rect.width / texture->Width(),
                       sprite->rect.height / texture->Height()};
            }
            if (!rotated) {
                const Vec2 a = m.Apply(p.position + Vec2{-hw, hh});
                const Vec2 b = m.Apply(p.position + Vec2{hw, -hh});
                // The transform may flip an axis, so the corners are sorted to keep width and
                // height positive.
                const Rect dst{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                               std::abs(b.y - a.y)};
                if (texture) {
                    context.renderer.DrawTexture(*texture, sprite->rect, dst, tint, blend);
                } else {
                    context.renderer.FillRect(dst, tint);
                }
                continue;
            }
            const float r = p.rotation * kDegToRad;
            const float cs = std::cos(r), sn = std::sin(r);
            auto corner = [&](float x, float y) {
                return m.Apply(p.position + Vec2{x * cs - y * sn, x * sn + y * cs});
            };
            const int first = static_cast<int>(_vertices.size());
            _vertices.push_back({corner(-hw, hh), tint, {src.x, src.y}});
            _vertices.push_back({corner(hw, hh), tint, {src.x + src.width, src.y}});
            _vertices.push_back({corner(hw, -hh), tint, {src.x + src.width, src.y + src.height}});
            _vertices.push_back({corner(-hw, -hh), tint, {src.x, src.y + src.height}});
            // Two triangles share the diagonal from corner 0 to corner 2; first shifts them to
            // this particle's four vertices.
            for (int k : {0, 1, 2, 0, 2, 3}) {
                _indices.push_back(first + k);
            }
        }
        if (!_vertices.empty()) {
            context.renderer.DrawGeometry(texture, _vertices.data(),
                                          static_cast<int>(_vertices.size()), _indices.data(),
                                          static_cast<int>(_indices.size()), blend);
        }
    }
}

}  // namespace engine
