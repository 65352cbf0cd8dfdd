/*
 * Checks how themed components choose between an everyday and a seasonal look from the
 * ui_theme_christmas preference. Each test gets its own started GameWorld, uses RemoteArrives to
 * store the preference and mark the remote values as done, then runs frames or toggles an object
 * so that its component looks at the switch. Two routes are covered: a component active while the
 * values are outstanding applies them in a later frame, and one activated after they are in
 * applies them within the activation. A later change of the preference alone shows only once the
 * object has been deactivated and activated again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/particles/ParticleSystem.h"
#include "game/services/CloudServiceManager.h"
#include "game/shell/theme/ThemeImage.h"
#include "game/shell/theme/ThemeObject.h"
#include "game/shell/theme/ThemeParticles.h"
#include "game/shell/theme/ThemeText.h"
#include "tests/support/GameWorld.h"

using QuillmereSDK::CloudServiceManager;

namespace {

class Theme : public ::testing::Test {
  protected:
    void SetUp() override {
        // The tables must be in the content folder before Start, which opens the resources on it.
        game.Content().CopyTables();
        game.Start();
    }

    // The preference is stored before the done flag goes up, so whatever reacts to the flag
    // already finds the new value. The game must be started, since Prefs() goes through the
    // context that Start sets.
    void RemoteArrives(bool christmas) {
        game.Prefs().SetInt("ui_theme_christmas", christmas ? 1 : 0);
        CloudServiceManager::SetIsDoneRemote(true);
    }

    // A decoration under a holder whose ThemeObject takes its first child.
    engine::GameObject* Decoration(bool enableOnChristmas) {
        engine::GameObject* holder = engine::GameObject::Create("Holder");
        // The child exists before the component is added, so it is there whenever the component
        // first looks for it.
        engine::GameObject* decoration = engine::GameObject::Create("Decoration", holder);
        holder->AddComponent<ThemeObject>()->_enableOnChristmas = enableOnChristmas;
        return decoration;
    }

    testing_support::GameWorld game;
};

TEST_F(Theme, ADecorationIsShownExactlyWhenTheSwitchEqualsItsSetting) {
    struct Case {
        bool christmas, enableOnChristmas, shown;
    };
    // The four rows are the whole truth table: shown is true exactly where the first two values
    // are equal.
    for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false},
                         Case{false, false, true}}) {
        // A new engine for each row drops the objects of the row before. The data folder survives
        // the restart, so RemoteArrives has to write the preference again for every row.
        game.Restart();
        RemoteArrives(c.christmas);
        engine::GameObject* decoration = Decoration(c.enableOnChristmas);
        // Starts from the opposite of the expected state, so a component that does nothing fails
        // in every row. For {true, false, false} the decoration starts visible and has to be
        // hidden.
        decoration->SetActive(!c.shown);
        game.World().Frames(1);
        EXPECT_EQ(decoration->ActiveSelf(), c.shown)
            << "switch " << c.christmas << ", enable on Christmas " << c.enableOnChristmas;
    }
}

TEST_F(Theme, AnElementEnabledBeforeTheValuesArriveChangesTheFrameAfter) {
    // GameWorld only registers the manager and leaves building it to the first use; this builds it
    // before the element exists, with the remote values still outstanding.
    CloudServiceManager::Instance();
    engine::GameObject* decoration = Decoration(true);
    decoration->SetActive(false);
    game.World().Frames(30);
    EXPECT_FALSE(decoration->ActiveSelf()) << "the layout's look until the values are in";
    RemoteArrives(true);
    game.World().Frames(1);
    EXPECT_TRUE(decoration->ActiveSelf());
}

TEST_F(Theme, DisabledWhileWaitingThenEnabledAfterTheValuesAppliesAtOnce) {
    CloudServiceManager::Instance();
    engine::GameObject* decoration = Decoration(true);
    decoration->SetActive(false);
    engine::GameObject* holder = decoration->Parent();
    game.World().Frames(2);
    // The holder is switched off, not the decoration, because the ThemeObject sits on the holder
    // and has to be inactive when the values arrive.
    holder->SetActive(false);
    RemoteArrives(true);
    game.World().Frames(5);
    EXPECT_FALSE(decoration->ActiveSelf()) << "an inactive element does not wait";
    // No frame runs between this and the check, so an update left to the next frame would fail.
    holder->SetActive(true);
    EXPECT_TRUE(decoration->ActiveSelf()) << "applied in the activation itself";
}

TEST_F(Theme, AnElementShownIsNotChangedUntilItsNextActivation) {
    RemoteArrives(true);
    engine::GameObject* decoration = Decoration(true);
    game.World().Frames(1);
    ASSERT_TRUE(decoration->ActiveSelf());
    // The done flag stays up and only the preference changes; the five frames that follow show
    // that an active element does not poll it.
    game.Prefs().SetInt("ui_theme_christmas", 0);
    game.World().Frames(5);
    EXPECT_TRUE(decoration->ActiveSelf());
    decoration->Parent()->SetActive(false);
    decoration->Parent()->SetActive(true);
    EXPECT_FALSE(decoration->ActiveSelf()) << "read afresh at every activation";
}

TEST_F(Theme, ImagesAndTextsSwapToTheirSeasonalLookAndBack) {
    // The sprites are left empty because only their identity matters: the checks compare shared
    // pointers, and two separate allocations are never equal.
    auto everyday = std::make_shared<engine::Sprite>();
    auto seasonal = std::make_shared<engine::Sprite>();
    engine::GameObject* object = engine::GameObject::Create("Themed");
    auto* image = object->AddComponent<engine::Image>();
    image->sprite = everyday;
    auto* text = object->AddComponent<engine::Text>();
    text->color = engine::Color::White();
    // Nothing set but the seasonal look: the element and its default are its own object's.
    object->AddComponent<ThemeImage>()->_themeSprite = seasonal;
    TextMaterial red;
    red.color = engine::Color{1, 0, 0, 1};
    red.outline = true;
    object->AddComponent<ThemeText>()->_themeMaterial = red;

    RemoteArrives(true);
    game.World().Frames(1);
    EXPECT_EQ(image->sprite, seasonal);
    EXPECT_EQ(text->color, red.color);
    EXPECT_TRUE(text->outline);

    game.Prefs().SetInt("ui_theme_christmas", 0);
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(image->sprite, everyday);
    EXPECT_EQ(text->color, engine::Color::White());
    EXPECT_FALSE(text->outline);
}

TEST_F(Theme, AFlatPanelShowsItsSeasonalPictureUntintedAndGoesBackToItsTint) {
    auto seasonal = std::make_shared<engine::Sprite>();
    const engine::Color tint{1.0f, 0.88f, 0.93f, 1};
    engine::GameObject* object = engine::GameObject::Create("Panel");
    auto* image = object->AddComponent<engine::Image>();
    // With no sprite set, the everyday look of this panel is a null picture plus the tint, and
    // both have to come back out of season.
    image->color = tint;
    auto* theme = object->AddComponent<ThemeImage>();
    theme->_themeSprite = seasonal;
    theme->_themeColor = engine::Color::White();

    RemoteArrives(true);
    game.World().Frames(1);
    EXPECT_EQ(image->sprite, seasonal);
    EXPECT_EQ(image->color, engine::Color::White());

    // Each round goes out of season and back in. Round 0 starts from the look applied by the frame
    // above, round 1 from a look applied by an activation.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);  // the second time back must not take the picture for the default
        game.Prefs().SetInt("ui_theme_christmas", 0);
        object->SetActive(false);
        object->SetActive(true);
        EXPECT_EQ(image->sprite, nullptr) << "no picture out of season";
        EXPECT_EQ(image->color, tint);
        game.Prefs().SetInt("ui_theme_christmas", 1);
        object->SetActive(false);
        object->SetActive(true);
        EXPECT_EQ(image->sprite, seasonal);
    }
}

TEST_F(Theme, ParticlesThrowTheirSeasonalPicturesInSeasonOnly) {
    auto petal = std::make_shared<engine::Sprite>();
    auto flake = std::make_shared<engine::Sprite>();
    engine::GameObject* holder = engine::GameObject::Create("View");
    engine::GameObject* object = engine::GameObject::Create("Petals", holder);
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    particles->sprites = {petal};
    auto* theme = holder->AddComponent<ThemeParticles>();
    // The component is on the parent and the particle system on the child, so the link between
    // them is set by hand.
    theme->_particles = particles;
    theme->_themeSprites = {flake};

    struct Case {
        bool christmas;
        std::shared_ptr<engine::Sprite> shown;
    };
    RemoteArrives(true);
    // The third row repeats the first, to show that going back to the petal does not lose the
    // seasonal list.
    for (const Case& c : {Case{true, flake}, Case{false, petal}, Case{true, flake}}) {
        game.Prefs().SetInt("ui_theme_christmas", c.christmas ? 1 : 0);
        holder->SetActive(false);
        holder->SetActive(true);
        game.World().Frames(1);
        // A size of one shows that the list is replaced and not appended to, and the ASSERT stops
        // the test before index 0 is read from an empty list.
        ASSERT_EQ(particles->sprites.size(), 1u);
        EXPECT_EQ(particles->sprites[0], c.shown) << "Christmas " << c.christmas;
    }
}

}  // namespace
