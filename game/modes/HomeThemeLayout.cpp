/*
 * Adds the Christmas look to an already built home view, finding its parts by name. Stickers,
 * captions and the rank pill receive theme components holding their seasonal data; the season
 * itself is not checked here, as switching is left to those components. A part or sprite that is
 * not found skips only its own decoration, so renaming an object in HomeLayout loses it without an
 * error.
 */
#include "game/modes/HomeThemeLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/theme/ThemeImage.h"
#include "game/shell/theme/ThemeObject.h"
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
    // Goes through all cards of the bar, so the cosplay card is covered too. The cap, 76 high at y
    // 150, reaches 188 and overhangs the face's top edge at 180 by 8.
    for (size_t i = 0; i < bar->ChildCount(); ++i) {
        GameObject* face = bar->Child(i)->Find("Face");
        if (!face) {
            continue;
        }
        AddSeasonal(face, "SnowCap", "Ui/Christmas/SnowCap", {0, 150}, {300, 76});
        ThemeCaption(face->Find("Label"));
    }
}

}  // namespace

void HomeThemeLayout::Decorate(GameObject* view) {
    if (!view) {
        return;
    }
    if (GameObject* bottom = view->Find("BottomBar")) {
        // Both variants are decorated, since either may be the one on show.
        DecorateModeCards(bottom->Find("MiddleBar"));
        DecorateModeCards(bottom->Find("MiddleBarHasCosplay"));
        AddSeasonal(bottom, "Tree", "Ui/Christmas/Tree", {-450, 250}, {150, 190});
        AddSeasonal(bottom, "Snowman", "Ui/Christmas/Snowman", {450, 245}, {140, 180});
    }
    if (GameObject* top = view->Find("TopBar")) {
        // Hung under the bar's buttons and drawn behind them, so the rank pill stays readable.
        if (GameObject* garland =
                AddSeasonal(top, "Garland", "Ui/Christmas/Garland", {0, -128}, {1080, 96})) {
            garland->SetAsFirstSibling();
        }
        AddSeasonal(top->Find("OnClickBtnProfile"), "SantaHat", "Ui/Christmas/SantaHat", {-44, 78},
                    {120, 100}, 20);
        if (GameObject* rank = top->FindDeep("RankPill")) {
            auto* pill = rank->AddComponent<ThemeImage>();
            pill->_themeSprite = UiParts::FindSprite("Ui/Christmas/PillRed");
            if (GameObject* crown = rank->Find("Crown")) {
                // The reverse of a sticker: the crown shows outside the season. The bell added
                // below has the same position and size, so it takes the crown's place.
                auto* everyday = rank->AddComponent<ThemeObject>();
                everyday->_themeObject = crown;
                everyday->_enableOnChristmas = false;
            }
            AddSeasonal(rank, "Bell", "Ui/Christmas/Bell", {-78, 8}, {64, 64});
        }
    }
    if (GameObject* left = view->Find("MiddleLeftBar")) {
        AddSeasonal(left->Find("OnClickDailyReward"), "Holly", "Ui/Christmas/Holly", {-52, 58},
                    {72, 60});
        AddSeasonal(left->Find("OnClickTask"), "CandyCane", "Ui/Christmas/CandyCane", {-56, 52},
                    {44, 72}, -15);
    }
    if (GameObject* right = view->Find("MiddleRightBar")) {
        AddSeasonal(right->Find("OnClickGallery"), "Snowflake", "Ui/Christmas/Snowflake", {56, 58},
                    {56, 56});
        AddSeasonal(right->Find("OnClickBtnGiftDiamond"), "Ornament", "Ui/Christmas/OrnamentRed",
                    {56, 58}, {52, 60});
    }
}
