#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct Sprite;

// Sprite particles drawn in the UI tree: cheers, bullets, bursts, confetti, hearts. An emitter
// fires bursts at set times of its cycle and a steady rate; each particle gets a start lifetime,
// speed, size, rotation and colour from their ranges, leaves in a direction within a spread,
// falls with gravity, spins, and is tinted by a colour gradient over its life. Units are canvas
// units (speed per second; gravity 1 is 981 units per second squared, one world unit being 100
// canvas units). Particles live in the object's own space (they move with it) or in world space
// (they stay where they were emitted). Each system draws its particles in one textured-triangle
// batch per texture, or as plain copies when nothing is rotated. The random source is seeded from
// the engine's when the component is added, so runs with one seed repeat exactly.
class ParticleSystem : public Graphic {
  public:
    struct Range {
        float min = 0;
        float max = 0;
        float Pick(Random& rng) const { return rng.Range(min, max); }
    };
    struct Burst {
        float time = 0;  // seconds into the cycle
        int minCount = 10;
        int maxCount = 10;
        int cycles = 1;  // repeats within one cycle of the system
        float interval = 0.1f;
    };
    struct GradientKey {
        float time;  // 0..1 of a particle's life
        Color color;
    };
    enum class SimulationSpace { Local, World };
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float rotation = 0;         // degrees, counter-clockwise
        float angularVelocity = 0;  // degrees per second
        Color color;
        int sprite = -1;
    };

    ParticleSystem() { raycastTarget = false; }

    // Cycle.
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;  // plays whenever the object becomes active
    Range startDelay{0, 0};
    // Each particle.
    Range startLifetime{1, 1};
    Range startSpeed{100, 100};
    Range startSize{20, 20};
    Range startRotation{0, 0};
    Range angularVelocity{0, 0};
    Color startColor = Color::White();
    // When set, each particle's colour is a random mix between startColor and this one.
    bool randomBetweenColors = false;
    Color startColor2 = Color::White();
    float gravityModifier = 0;
    // Fraction of the speed lost per second (0 keeps it).
    float drag = 0;
    // Size at the end of a particle's life, as a multiple of its start size.
    float endSizeMultiplier = 1;
    // Tint over each particle's life, keys in ascending time; empty for none.
    std::vector<GradientKey> colorOverLifetime;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    bool useUnscaledTime = false;
    int maxParticles = 1000;
    // Emission.
    float rateOverTime = 10;  // particles per second
    std::vector<Burst> bursts;
    // Shape: particles start within `radius` of the object's pivot and leave at `direction`
    // (degrees, 90 is up) give or take `spread` degrees.
    float radius = 0;
    float direction = 90;
    float spread = 25;
    // Pictures; each particle takes one at random. Without any, particles are plain squares.
    std::vector<std::shared_ptr<Sprite>> sprites;
    BlendMode blend = BlendMode::Blend;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits that many particles at once, playing or not.
    void Emit(int count);
    void SetRandomSeed(uint64_t seed) { _rng.Seed(seed); }

    // From Play until Stop, or (not looping) until the cycle ended and every particle died.
    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const { return _emitting; }
    bool IsAlive() const { return _playing || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& Particles() const { return _particles; }
    // Seconds into the current cycle.
    float CycleTime() const { return _time; }

    // Runs the simulation for dt seconds (Update does it with the frame's time).
    void Simulate(float dt);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Draw(DrawContext& context) override;
    bool Raycast(Vec2) const override { return false; }

  private:
    void PlaySelf();
    void StopSelf(StopBehavior behavior);
    void EmitOne();
    void EmitBetween(float from, float to);
    Color Tint(float t) const;
    template <class Fn>
    void ForSelfAndChildren(bool withChildren, Fn&& fn);

    Random _rng;
    std::vector<Particle> _particles;
    bool _playing = false;
    bool _emitting = false;
    float _time = 0;
    float _delay = 0;
    float _rateCarry = 0;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine
