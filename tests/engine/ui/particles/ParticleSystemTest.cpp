/*
 * Checks how a particle system emits, ages, moves and draws, on a simulated clock. A test builds a
 * ParticleFixture, sets the system's public fields, starts it with Play or Emit, steps the world
 * by frames or seconds, and then reads the particle count, the particles or the recorded draw
 * calls. Settings go in before Play or Emit, because they shape the particles as they are born.
 * Randomness comes from the seed given to the world, so a run can be repeated exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/particles/ParticleSystem.h"
#include "tests/support/UiTestHelpers.h"

using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;
using engine::Vec2;
using testing_support::MakeCanvas;
using testing_support::TestWorld;

namespace {

// Members initialise in the order they are declared: the box needs the canvas as its parent and
// the particle system needs the box, so moving one of them breaks the chain.
struct ParticleFixture {
    TestWorld world;
    engine::Canvas* canvas = MakeCanvas();
    GameObject* object =
        testing_support::MakeBox(&canvas->Object(), "PtcConfetti", {0, 0}, {10, 10}, false);
    ParticleSystem* ps = Make(object);

    explicit ParticleFixture(uint64_t seed = 1) : world({2026, 12, 24, 10, 0, 0}, seed) {}

    // Strips a new system down to silence: it does not start by itself, has no steady rate and
    // runs one cycle of 1 s, so a test sees just the emission it sets up. Static so that it can
    // also equip child objects.
    static ParticleSystem* Make(GameObject* o) {
        auto* ps = o->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->rateOverTime = 0;
        ps->looping = false;
        ps->duration = 1;
        return ps;
    }
    void Draw(testing_support::RecordingRenderer& renderer) {
        engine::DrawContext context{renderer, canvas->CanvasToScreenMatrix(), 1};
        ps->Draw(context);
    }
};

}  // namespace

TEST(ParticleSystem, BurstEmitsItsCountCappedByMaxParticles) {
    const struct {
        int minCount, maxCount, maxParticles;
        // A burst's count lies between minCount and maxCount and is then held to maxParticles: 30
        // wanted with room for 20 gives exactly 20, while 5 to 15 may land anywhere in that range.
        int low, high;
    } cases[] = {{30, 30, 1000, 30, 30}, {30, 30, 20, 20, 20}, {5, 15, 1000, 5, 15}};
    for (const auto& c : cases) {
        ParticleFixture f;
        // The burst's fields are its time in the cycle, the least and greatest count, the number
        // of repeats and the gap between them.
        f.ps->bursts = {{0, c.minCount, c.maxCount, 1, 0}};
        f.ps->maxParticles = c.maxParticles;
        // Two seconds outlast the test, so dying particles cannot hide an extra burst from the
        // later count.
        f.ps->startLifetime = {2, 2};
        f.ps->Play();
        f.world.Frames(1);
        EXPECT_GE(f.ps->ParticleCount(), c.low);
        EXPECT_LE(f.ps->ParticleCount(), c.high);
        f.world.Advance(0.5);
        // A count equal to its own clamp lies within low and high; in the first case a second
        // burst would make 60 and fail.
        EXPECT_EQ(f.ps->ParticleCount(), std::clamp(f.ps->ParticleCount(), c.low, c.high))
            << "one burst only";
    }
}

TEST(ParticleSystem, ParticlesDieAtTheirLifetimeAndANonLoopingSystemEnds) {
    ParticleFixture f;
    f.ps->bursts = {{0, 10, 10, 1, 0}};
    f.ps->startLifetime = {1.5f, 1.5f};
    f.ps->duration = 0.5f;
    f.ps->Play();
    // Stops 0.1 s short of the lifetime; the later step of 0.2 s goes just past it, to 1.6 s.
    f.world.Advance(1.4);
    EXPECT_EQ(f.ps->ParticleCount(), 10);
    // Emission ends with the cycle, yet the system counts as playing until its last particle dies.
    EXPECT_TRUE(f.ps->IsPlaying());
    EXPECT_FALSE(f.ps->IsEmitting()) << "the half-second cycle is over";
    f.world.Advance(0.2);
    EXPECT_EQ(f.ps->ParticleCount(), 0);
    EXPECT_FALSE(f.ps->IsPlaying());
    EXPECT_FALSE(f.ps->IsAlive());
}

TEST(ParticleSystem, RateLoopsAndStop) {
    ParticleFixture f;
    f.ps->rateOverTime = 30;
    // Longer than the whole test, so no particle dies of age and the count reflects emission
    // alone.
    f.ps->startLifetime = {10, 10};
    f.ps->looping = true;
    f.ps->bursts = {{0.5f, 4, 4, 2, 0.1f}};  // two bursts of four at 0.5 s and 0.6 s of each cycle
    f.ps->Play();
    // The fourth cycle starts at 3.0 s and is only 0.1 s old here, too young for its bursts.
    f.world.Advance(3.1);
    // 30 a second for 3.1 s, plus 8 per cycle started past 0.6 s (three of them).
    EXPECT_NEAR(f.ps->ParticleCount(), 93 + 24, 1);
    f.ps->Stop();
    EXPECT_FALSE(f.ps->IsPlaying());
    const int count = f.ps->ParticleCount();
    f.world.Advance(1);
    EXPECT_EQ(f.ps->ParticleCount(), count) << "stopped emitting; those alive live on";
    EXPECT_TRUE(f.ps->IsAlive());
    // Plain Stop leaves living particles to run out their time; this behaviour removes them at
    // once.
    f.ps->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(f.ps->ParticleCount(), 0);
}

TEST(ParticleSystem, PlayWithChildrenAndStartColourSetBeforePlay) {
    ParticleFixture f;
    GameObject* child = GameObject::Create("Sparks", f.object);
    ParticleSystem* sparks = ParticleFixture::Make(child);
    GameObject* hidden = GameObject::Create("Hidden", f.object);
    ParticleSystem* hiddenPs = ParticleFixture::Make(hidden);
    // Switched off before Play, so that Play, which reaches down to the children, has to pass it
    // by.
    hidden->SetActive(false);
    for (ParticleSystem* s : {f.ps, sparks, hiddenPs}) {
        s->bursts = {{0, 3, 3, 1, 0}};
    }
    // Compared with exact equality below, so the colour must reach the particles unrounded.
    const Color heart(0.9931225f, 0.4377358f, 1, 1);
    f.ps->startColor = heart;
    f.ps->Play();
    f.world.Frames(1);
    EXPECT_EQ(f.ps->ParticleCount(), 3);
    EXPECT_EQ(sparks->ParticleCount(), 3);
    EXPECT_EQ(hiddenPs->ParticleCount(), 0);
    for (const auto& p : f.ps->Particles()) {
        EXPECT_EQ(p.color, heart);
    }
    // The child keeps its own start colour: Play passes the start down, not the parent's settings.
    for (const auto& p : sparks->Particles()) {
        EXPECT_EQ(p.color, Color::White());
    }

    // False leaves the children out, so the child's three particles stay.
    f.ps->Stop(false, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(f.ps->ParticleCount(), 0);
    EXPECT_EQ(sparks->ParticleCount(), 3);
}

TEST(ParticleSystem, ScaledOrUnscaledTime) {
    for (bool unscaled : {false, true}) {
        ParticleFixture f;
        f.ps->useUnscaledTime = unscaled;
        f.ps->rateOverTime = 10;
        f.ps->looping = true;
        f.ps->startLifetime = {10, 10};
        f.ps->Play();
        // At scale 0 game time stands still: the scaled system emits nothing, while the unscaled
        // one emits 10 a second for 1 s.
        f.world.Engine().SetTimeScale(0);
        f.world.Advance(1);
        EXPECT_EQ(f.ps->ParticleCount(), unscaled ? 10 : 0);
    }
}

TEST(ParticleSystem, GravitySpeedAndSpaces) {
    ParticleFixture f;
    f.ps->startSpeed = {0, 0};
    f.ps->gravityModifier = 0.5f;
    f.ps->startLifetime = {5, 5};
    f.ps->Emit(1);
    f.world.Frames(60);
    // Semi-implicit steps fall a little further than the exact half g t squared.
    const float exact = 0.5f * 981 * 0.5f;
    // The exact fall is 245.25 after 1 s; 60 steps overshoot by 1/60, about 4.1, inside the 2 %
    // margin of about 4.9. Upwards is positive, so the fall is negative.
    EXPECT_NEAR(f.ps->Particles()[0].position.y, -exact, exact * 0.02f);

    ParticleFixture g;
    for (auto space :
         {ParticleSystem::SimulationSpace::Local, ParticleSystem::SimulationSpace::World}) {
        // Both passes share one system; clearing it makes index 0 the particle of this pass.
        g.ps->Clear();
        g.ps->simulationSpace = space;
        g.ps->startSpeed = {100, 100};
        g.ps->spread = 0;
        g.ps->direction = 0;  // to the right
        g.object->Transform().anchoredPosition = {200, 0};
        g.ps->Emit(1);
        g.world.Frames(30);
        g.object->Transform().anchoredPosition = {200, 300};  // the emitter moves away
        const Vec2 drawnAt =
            space == ParticleSystem::SimulationSpace::World
                ? g.ps->Particles()[0].position
                : g.object->Transform().LocalToWorld().Apply(g.ps->Particles()[0].position);
        // 30 frames are half a second, so a speed of 100 adds 50 to the start at 200. A
        // world-space particle stays there when the emitter moves; a local one is stored relative
        // to the emitter and follows it up to 300.
        const Vec2 expected =
            space == ParticleSystem::SimulationSpace::World ? Vec2{250, 0} : Vec2{250, 300};
        EXPECT_NEAR(drawnAt.x, expected.x, 0.5f);
        EXPECT_NEAR(drawnAt.y, expected.y, 0.5f);
        g.object->Transform().anchoredPosition = {0, 0};
    }
}

TEST(ParticleSystem, SameSeedSameParticles) {
    auto positions = [](uint64_t seed) {
        ParticleFixture f(seed);
        f.ps->bursts = {{0, 20, 20, 1, 0}};
        // Wide ranges of speed and direction make a particle's x depend on the random draws, so
        // another seed shows up in the list.
        f.ps->startSpeed = {50, 400};
        f.ps->spread = 180;
        f.ps->Play();
        f.world.Frames(10);
        std::vector<float> out;
        for (const auto& p : f.ps->Particles()) {
            out.push_back(p.position.x);
        }
        return out;
    };
    EXPECT_EQ(positions(7), positions(7));
    EXPECT_NE(positions(7), positions(8));
}

TEST(ParticleSystem, DrawsFadingRotatedQuadsInOneBatch) {
    ParticleFixture f;
    auto texture = testing_support::RecordingRenderer().CreateTexture({64, 32, {}}, "Fx");
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = texture;
    // The right half of the 64-wide texture, so u runs from 0.5 to 1.
    sprite->rect = {32, 0, 32, 32};
    f.ps->sprites = {sprite};
    f.ps->startSpeed = {0, 0};
    f.ps->startSize = {40, 40};
    f.ps->startLifetime = {1, 1};
    f.ps->startRotation = {90, 90};
    f.ps->startColor = Color(1, 0, 0, 0.8f);
    f.ps->colorOverLifetime = {{0, Color::White()}, {1, Color::White().WithAlpha(0)}};
    f.ps->Emit(3);
    f.world.Frames(30);  // half way through their lives

    testing_support::RecordingRenderer renderer;
    f.Draw(renderer);
    ASSERT_EQ(renderer.geometry.size(), 1u);
    const auto& batch = renderer.geometry[0];
    EXPECT_EQ(batch.texture, texture.get());
    // Three quads with 4 corners and 6 indices apiece, all in the one batch.
    EXPECT_EQ(batch.vertices.size(), 12u);
    EXPECT_EQ(batch.indices.size(), 18u);
    // Turned a quarter: the quad's top-left corner (in its own frame) is at the bottom-left on
    // screen. The particle sits at the canvas centre, pixel 540, 960.
    EXPECT_NEAR(batch.vertices[0].position.x, 520, 0.01f);
    // Half the size of 40 is 20, so unturned this corner would be at 520, 940; the quarter turn
    // brings it to 520, 980.
    EXPECT_NEAR(batch.vertices[0].position.y, 980, 0.01f);
    EXPECT_NEAR(batch.vertices[0].uv.x, 0.5f, 1e-6f);
    EXPECT_NEAR(batch.vertices[2].uv.x, 1.0f, 1e-6f);
    EXPECT_NEAR(batch.vertices[2].uv.y, 1.0f, 1e-6f);
    EXPECT_NEAR(batch.vertices[0].color.a, 0.4f, 0.02f) << "start alpha times half the fade";
    EXPECT_EQ(batch.vertices[0].color.g, 0);

    // Unrotated particles are plain copies.
    f.ps->Clear();
    f.ps->startRotation = {0, 0};
    f.ps->Emit(2);
    testing_support::RecordingRenderer plain;
    f.Draw(plain);
    // Without rotation no geometry is recorded: each particle becomes one texture copy whose
    // rectangle starts 20 left of and 20 above the centre.
    EXPECT_TRUE(plain.geometry.empty());
    ASSERT_EQ(plain.textures.size(), 2u);
    EXPECT_EQ(plain.textures[0].dst, (engine::Rect{520, 940, 40, 40}));
    EXPECT_EQ(plain.textures[0].src, sprite->rect);
}
