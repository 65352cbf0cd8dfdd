/*
 * Builds the sponsor break's object tree in code and returns the component that drives it. A
 * persistent canvas holds a full-screen backdrop, which carries the rays, the card and the close
 * button; the texts and the badge hang from the card. The SponsorBreak component is added last,
 * because Setup needs the finished countdown, status and button. Artwork is optional: a missing
 * sprite leaves a plain image, and the badge and close button then take a fallback colour.
 */
#include "game/services/SponsorBreakLayout.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderSystem.h"
#include "game/services/ServiceSettings.h"
#include "game/services/SponsorBreak.h"

namespace QuillmereSDK {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Color kBackdrop{0.16f, 0.07f, 0.2f, 0.94f};
constexpr Color kCard{1.0f, 0.97f, 0.99f, 1};
constexpr Color kInk{0.45f, 0.18f, 0.42f, 1};
constexpr Color kBadge{0.96f, 0.42f, 0.62f, 1};
// Title and ribbon are placed from this height: 1040 / 2 - 20 puts the ribbon's centre at 500,
// near the card's top edge at 520.
constexpr Vec2 kCardSize{860, 1040};
// Same rule as the game's screens: match height on outputs wider than 9:16.

std::shared_ptr<engine::Sprite> Sprite(const char* path) {
    // Gives null when there is no resource system or no such sprite, which callers test to choose
    // a fallback colour.
    engine::Resources* resources = engine::Resources::Current();
    return resources && resources->HasSprite(path) ? resources->LoadSprite(path) : nullptr;
}

// Makes a decorative image: it takes no taps, so it never gets in the way of a control. A null
// sprite name is allowed.
engine::Image* MakeImage(GameObject* parent, const std::string& name, const char* sprite,
                         Color color, Vec2 size, Vec2 position) {
    GameObject* object = GameObject::Create(name, parent);
    object->Transform().SetSize(size);
    object->Transform().anchoredPosition = position;
    auto* image = object->AddComponent<engine::Image>();
    image->sprite = sprite ? Sprite(sprite) : nullptr;
    // Sprites with a border are sliced, so their corners keep their shape when the image is
    // stretched to another size.
    if (image->sprite && image->sprite->HasBorder()) {
        image->type = engine::Image::Type::Sliced;
    }
    image->color = color;
    image->raycastTarget = false;
    return image;
}

engine::Text* MakeText(GameObject* parent, const std::string& name, const std::string& text,
                       int fontSize, bool bold, Color color, Vec2 size, Vec2 position) {
    GameObject* object = GameObject::Create(name, parent);
    object->Transform().SetSize(size);
    object->Transform().anchoredPosition = position;
    auto* label = object->AddComponent<engine::Text>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->bold = bold;
    label->color = color;
    return label;
}

}  // namespace

SponsorBreak* SponsorBreakLayout::Build() {
    GameObject* root = GameObject::Create("SponsorBreakCanvas");
    // Open passes this null on to its caller, so a failed build has to stop before anything is
    // attached.
    if (!root) {
        return nullptr;
    }
    // Scene loads leave the canvas alone, so it stays until SponsorBreak::Close destroys it.
    root->MarkPersistent();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = SponsorBreak::kSortingOrder;
    canvas->matchByShape = true;
    if (engine::UiRenderSystem* ui = engine::UiRenderSystem::Current()) {
        ui->FitCanvas(*canvas);
    }

    GameObject* screen = GameObject::Create("SponsorBreak", root);
    screen->Transform().StretchToParent();
    auto* backdrop = screen->AddComponent<engine::Image>();
    backdrop->color = kBackdrop;
    backdrop->raycastTarget = true;  // nothing under the break takes a tap

    // At 1400 units square the rays reach past the 860 by 1040 card on all sides.
    MakeImage(screen, "Rays", "Ui/Fx/RaysPink", Color{1, 1, 1, 0.35f}, {1400, 1400}, {0, 60});
    engine::Image* card = MakeImage(screen, "Card", "Ui/Popup/Frame", kCard, kCardSize, {0, 0});
    GameObject* cardObject = &card->Object();
    MakeImage(cardObject, "TitleRibbon", "Ui/Popup/TitleRibbon", Color::White(), {640, 150},
              {0, kCardSize.y / 2 - 20});
    MakeText(cardObject, "Title", "Sponsor break", 60, true, Color::White(), {600, 110},
             {0, kCardSize.y / 2 - 14});
    MakeText(cardObject, "Message",
             "A word from our sponsors: Sweet Duo's studio is brought to you by glitter, "
             "ribbons and a lot of imagination.",
             42, false, kInk, {700, 260}, {0, 220});
    engine::Image* badge = MakeImage(cardObject, "CountdownBadge", "Ui/Button/RoundPink",
                                     Color::White(), {260, 260}, {0, -60});
    // The countdown digits are white, so without its artwork the badge turns pink to keep them
    // readable.
    if (!badge->sprite) {
        badge->color = kBadge;
    }
    // Starts empty; Open writes the first number through ShowRemaining. It shares the badge's
    // position, so the digits sit in its middle.
    engine::Text* countdown =
        MakeText(cardObject, "Countdown", "", 120, true, Color::White(), {240, 200}, {0, -60});
    engine::Text* status =
        MakeText(cardObject, "Status", "Your reward arrives when the countdown ends.", 38, false,
                 kInk, {700, 160}, {0, -310});

    // Hangs from the screen's top right corner rather than the card, and the negative offsets pull
    // it inwards. It is built without MakeImage, which would switch off taps on the image.
    GameObject* closeObject = GameObject::Create("OnClickCloseAd", screen);
    closeObject->Transform().SetAnchor({1, 1});
    closeObject->Transform().SetSize({140, 140});
    closeObject->Transform().anchoredPosition = {-110, -130};
    auto* closeImage = closeObject->AddComponent<engine::Image>();
    closeImage->sprite = Sprite("Ui/Button/Close");
    if (!closeImage->sprite) {
        closeImage->color = Color{1, 1, 1, 0.9f};
    }
    auto* close = closeObject->AddComponent<engine::Button>();

    // Placed on the screen object, one level below the canvas root, which is why Close climbs to
    // the top parent before destroying.
    auto* sponsorBreak = screen->AddComponent<SponsorBreak>();
    const ServiceSettings* settings = ServiceSettings::Get();
    // These are starting values for a break built directly; Open overwrites the length and the
    // mode straight afterwards.
    sponsorBreak->Setup(countdown, status, close, settings ? settings->sponsorBreakSeconds : 5.0,
                        SponsorBreak::Mode::PlayerCloses);
    return sponsorBreak;
}

}  // namespace QuillmereSDK
