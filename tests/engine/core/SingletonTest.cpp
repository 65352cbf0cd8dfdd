/*
 * Tests two ways to reach a shared object by type: a singleton component that registers itself as
 * it is built, and a service table that holds an interface on behalf of an owning component. Both
 * are tied to the running engine, so each test builds a TestWorld first. Destruction shows up
 * after a stepped frame, which is why Frames(1) follows each Destroy before the lookups are
 * checked again.
 */
#include <gtest/gtest.h>

#include "engine/core/Services.h"
#include "engine/core/Singleton.h"
#include "tests/support/TestWorld.h"

namespace {
class ScreenService : public Singleton<ScreenService> {
  public:
    // Looks itself up while it is being built: managers find each other in their Awake.
    void Awake() override { foundInAwake = Instance(); }
    // Does not call up: the base still notices.
    void OnDestroy() override { ++destroyedCount; }
    ScreenService* foundInAwake = nullptr;
    // Static, so the count carries over from one test to the next. Compare it with a value read
    // beforehand, not with a fixed number.
    static inline int destroyedCount = 0;
};

// A session-like service: an interface a component implements, put for as long as it lives.
struct Session {
    virtual ~Session() = default;
    virtual int Mode() const = 0;
};
// The two bases are unrelated, so the component can be found through Session without the caller
// knowing the component type.
class SessionScreen final : public engine::Component, public Session {
  public:
    int Mode() const override { return 3; }
};
}  // namespace

TEST(SingletonPattern, IsFoundOnceBuiltAndNeverCreatedByALookup) {
    testing_support::TestWorld world;
    EXPECT_EQ(ScreenService::Instance(), nullptr) << "a lookup creates nothing";
    EXPECT_FALSE(ScreenService::Exists());
    world.Frames(1);
    EXPECT_EQ(ScreenService::Instance(), nullptr);

    auto* placed = world.Install<ScreenService>("Placed");
    EXPECT_EQ(ScreenService::Instance(), placed);
    EXPECT_EQ(placed->foundInAwake, placed) << "found from its own Awake on";

    auto* second = world.Install<ScreenService>("Second");
    EXPECT_EQ(ScreenService::Instance(), placed) << "the first built stays the instance";
    engine::GameObject::Destroy(second->GetGameObject());
    world.Frames(1);
    EXPECT_EQ(ScreenService::Instance(), placed) << "a duplicate going leaves the instance";

    // Read after the duplicate has gone, so the one step expected below belongs to the placed
    // instance alone.
    const int destroyedBefore = ScreenService::destroyedCount;
    engine::GameObject::Destroy(placed->GetGameObject());
    world.Frames(1);
    EXPECT_EQ(ScreenService::destroyedCount, destroyedBefore + 1);
    EXPECT_EQ(ScreenService::Instance(), nullptr);
    // Once the instance has been destroyed, a newly built component doesn't take its place for the
    // rest of this engine's life. The next test shows that a new engine lifts this.
    world.Install<ScreenService>("Late");
    EXPECT_EQ(ScreenService::Instance(), nullptr) << "nothing once the instance has gone";
}

TEST(SingletonPattern, StartsAfreshWithEveryEngine) {
    {
        // The inner scope ends the first engine while its service is still installed, so the
        // cleared lookup below comes from the change of engine and not from an explicit Destroy.
        testing_support::TestWorld world;
        world.Install<ScreenService>("First run");
        ASSERT_NE(ScreenService::Instance(), nullptr);
    }
    testing_support::TestWorld next;
    EXPECT_EQ(ScreenService::Instance(), nullptr);
    auto* made = next.Install<ScreenService>("Second run");
    EXPECT_EQ(ScreenService::Instance(), made);
}

TEST(Services, HoldAnInterfaceForAsLongAsItsOwnerLivesAndAllowAReplacement) {
    testing_support::TestWorld world;
    auto* services = engine::Services::Current();
    ASSERT_NE(services, nullptr);
    EXPECT_EQ(services->Get<Session>(), nullptr);

    auto* screen = world.Create("Screen")->AddComponent<SessionScreen>();
    // The object is passed twice because it plays both parts: the interface to be found, and the
    // owner whose destruction ends the entry.
    services->Put<Session>(screen, screen);
    ASSERT_EQ(services->Get<Session>(), screen);
    EXPECT_EQ(services->Get<Session>()->Mode(), 3);

    auto* other = world.Create("Other")->AddComponent<SessionScreen>();
    // The other screen hasn't been put yet, so Withdraw has to compare it with the current entry
    // and not simply clear the slot.
    services->Withdraw<Session>(other);
    EXPECT_EQ(services->Get<Session>(), screen) << "withdrawing another one changes nothing";
    services->Put<Session>(other, other);
    EXPECT_EQ(services->Get<Session>(), other) << "a later Put replaces";

    engine::GameObject::Destroy(other->GetGameObject());
    world.Frames(1);
    // The first screen is still alive here, yet it doesn't come back: a replaced entry is
    // forgotten, not stacked.
    EXPECT_EQ(services->Get<Session>(), nullptr) << "null once its owner is destroyed";
}
