#include "game/modes/HomeThemeLayout.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/particles/ParticleSystem.h"
#include "game/shell/theme/ThemeImage.h"
#include "game/shell/theme/ThemeObject.h"
#include "game/shell/theme/ThemeParticles.h"
#include "game/shell/theme/ThemeText.h"
#include "game/shell/ui/UiParts.h"

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr engine::Color kChristmasRed{0.86f, 0.16f, 0.24f, 1};
constexpr engine::Color kSnow{1, 1, 1, 1};

// A seasonal sticker: a holder whose ThemeObject shows its one child in season only.
GameObject* AddSeasonal(GameObject* parent, const std::string& name, const char* sprite,
                        Vec2 position, Vec2 size, float rotation = 0) {
    if (!parent || !UiParts::FindSprite(sprite)) {
        return nullptr;
    }
    // The component goes on the holder and not on the art, so hiding the art does not deactivate
    // the component that must show it again.
    GameObject* holder = GameObject::Create(name, parent);
    holder->Transform().SetSize({0, 0});
    engine::Image* image = UiParts::MakeImage(holder, name + "Art", sprite, kSnow, position, size);
    image->raycastTarget = false;
    image->Transform().localRotation = rotation;
    image->Object().SetActive(false);  // the everyday look until the switch says otherwise
    holder->AddComponent<ThemeObject>()->_enableOnChristmas = true;
    return holder;
}

void ThemeCaption(GameObject* label) {
    auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
    if (!text) {
        return;
    }
    auto* theme = label->AddComponent<ThemeText>();
    // Starts from the label's current look and changes only the outline, so other settings carry
    // over into the season.
    TextMaterial christmas = TextMaterial::Of(*text);
    christmas.outline = true;
    christmas.outlineColor = kChristmasRed;
    theme->_themeMaterial = christmas;
}

void DecorateModeCards(GameObject* bar) {
    if (!bar) {
        return;
    }
    for (size_t i = 0; i < bar->ChildCount(); ++i) {
        GameObject* face = bar->Child(i)->Find("Face");
        if (!face) {
            continue;
        }
        // Snow lying on the card's top edge, kept inside the card's own rectangle.
        AddSeasonal(face, "SnowCap", "Ui/Christmas/SnowCap", {0, 140}, {300, 76});
        ThemeCaption(face->Find("Label"));
    }
}

}  // namespace

void HomeThemeLayout::Decorate(GameObject* view) {
    if (!view) {
        return;
    }
    // One winter scene instead of the spring street: the snow, the lights, the tree and the
    // snowman are painted into it, where no button can be covered.
    if (GameObject* background = view->Find("Background")) {
        background->AddComponent<ThemeImage>()->_themeSprite =
            UiParts::FindSprite(HomeThemeLayout::kWinterBackground);
    }
    // Kept on the view, which is shown before the petals first fly: the switch is read then.
    if (GameObject* petals = view->Find("PtcPetals")) {
        auto* snow = view->AddComponent<ThemeParticles>();
        snow->_particles = petals->GetComponent<engine::ParticleSystem>();
        if (std::shared_ptr<engine::Sprite> flake = UiParts::FindSprite("Particles/Snowflake")) {
            snow->_themeSprites = {flake};
        }
    }
    if (GameObject* bottom = view->Find("BottomBar")) {
        DecorateModeCards(bottom->Find("MiddleBar"));
        DecorateModeCards(bottom->Find("MiddleBarHasCosplay"));
    }
    if (GameObject* top = view->Find("TopBar")) {
        if (GameObject* rank = top->FindDeep("RankPill")) {
            auto* pill = rank->AddComponent<ThemeImage>();
            pill->_themeSprite = UiParts::FindSprite("Ui/Christmas/PillRed");
            if (GameObject* crown = rank->Find("Crown")) {
                auto* everyday = rank->AddComponent<ThemeObject>();
                everyday->_themeObject = crown;
                everyday->_enableOnChristmas = false;
            }
            AddSeasonal(rank, "Bell", "Ui/Christmas/Bell", {-78, 2}, {64, 64});
        }
    }
}
