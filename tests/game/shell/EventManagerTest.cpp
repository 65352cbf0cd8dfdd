#include <gtest/gtest.h>

#include "game/shell/links/EventManager.h"
#include "tests/support/TestWorld.h"

namespace {

class Screen : public engine::Component {};

TEST(EventManager, RaisesEverySubscriberInOrderAndKeepsNothingForLaterOnes) {
    testing_support::TestWorld world;
    world.Provide<EventManager>("EventManager");
    EventManager* events = EventManager::Instance();
    // Raised with nobody listening: nothing is held back for whoever subscribes next.
    events->UpdateGem();
    events->UpdateItem();
    std::vector<std::string> calls;
    events->_updateGem += [&] { calls.push_back("home"); };
    events->_updateGem += std::function<void()>();
    events->_updateGem += [&] { calls.push_back("session"); };
    events->updateItem += [&] { calls.push_back("profile"); };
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
    EventManager::Instance()->_updateGem.Add(screen, [&] { ++calls; });
    EventManager::Instance()->UpdateGem();
    engine::GameObject::Destroy(screen->GetGameObject());
    world.Frames(1);
    EventManager::Instance()->UpdateGem();
    EXPECT_EQ(calls, 1);
}

TEST(EventManager, ASubscriberAddedWhileRaisingWaitsForTheNextTime) {
    testing_support::TestWorld world;
    world.Provide<EventManager>("EventManager");
    EventManager* events = EventManager::Instance();
    int late = 0;
    events->_updateGem += [&] { events->_updateGem += [&] { ++late; }; };
    events->UpdateGem();
    EXPECT_EQ(late, 0);
    events->UpdateGem();
    EXPECT_EQ(late, 1);
}

}  // namespace
