/*
 * Checks how the event manager's subscriber lists behave when an event is raised. Each test
 * provides a manager in a fresh TestWorld, reaches it through EventManager::Instance(), adds
 * callbacks and raises with UpdateGem or UpdateItem, which have separate lists. Callbacks run in
 * the order they were added, and a raise is not remembered for later subscribers.
 */
#include <gtest/gtest.h>

#include "game/shell/links/EventManager.h"
#include "tests/support/TestWorld.h"

namespace {

// A screen that subscribes as the game's screens do: the Connection is its member.
class Screen : public engine::Component {
  public:
    void Subscribe(int* calls) {
        _gem = EventManager::Instance()->_updateGem.Connect([calls] { ++*calls; });
    }

  private:
    // Holding the Connection as a member ties the subscription to the component: once the object
    // is destroyed, the list is empty again and the captured counter pointer is no longer used.
    engine::Connection _gem;
};

TEST(EventManager, RaisesEverySubscriberInOrderAndKeepsNothingForLaterOnes) {
    testing_support::TestWorld world;
    world.Provide<EventManager>("EventManager");
    EventManager* events = EventManager::Instance();
    ASSERT_NE(events, nullptr);
    // Raised with nobody listening: nothing is held back for whoever subscribes next.
    events->UpdateGem();
    events->UpdateItem();
    std::vector<std::string> calls;
    events->_updateGem.Add([&] { calls.push_back("home"); });
    // Calling an empty std::function throws std::bad_function_call, so the list has to turn it
    // away when it is added rather than when the event is raised.
    events->_updateGem.Add(std::function<void()>());
    events->_updateGem.Add([&] { calls.push_back("session"); });
    events->updateItem.Add([&] { calls.push_back("profile"); });
    world.Frames(1);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(events->_updateGem.Count(), 2u) << "an empty callback is no subscriber";
    events->UpdateGem();
    EXPECT_EQ(calls, (std::vector<std::string>{"home", "session"})) << "only the gem's subscribers";
    events->UpdateItem();
    EXPECT_EQ(calls, (std::vector<std::string>{"home", "session", "profile"}));
}

TEST(EventManager, ADestroyedSubscriberIsNotCalledBack) {
    testing_support::TestWorld world;
    world.Provide<EventManager>("EventManager");
    auto* screen = world.Create("Home")->AddComponent<Screen>();
    int calls = 0;
    screen->Subscribe(&calls);
    EventManager::Instance()->UpdateGem();
    engine::GameObject::Destroy(screen->GetGameObject());
    world.Frames(1);
    EventManager::Instance()->UpdateGem();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(EventManager::Instance()->_updateGem.Empty());
}

TEST(EventManager, ASubscriberAddedWhileRaisingWaitsForTheNextTime) {
    testing_support::TestWorld world;
    world.Provide<EventManager>("EventManager");
    EventManager* events = EventManager::Instance();
    int late = 0;
    // The first raise runs the outer callback, which adds one inner callback. The second raise
    // calls that one, so late becomes 1, and adds another that would wait for a third raise.
    events->_updateGem.Add([&] { events->_updateGem.Add([&] { ++late; }); });
    events->UpdateGem();
    EXPECT_EQ(late, 0);
    events->UpdateGem();
    EXPECT_EQ(late, 1);
}

}  // namespace
