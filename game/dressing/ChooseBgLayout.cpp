/*
 * Builds the object tree of the battle theme chooser and hands its parts to ChooseBgController.
 * Build lays out the backdrop, the versus panels, the card grid and the battle button, using the
 * helpers above it for the repeated pieces. Panel and Card store references to what they create,
 * since the controller and the cards animate these objects afterwards. Creation order matters:
 * later siblings lie over earlier ones. The tree is returned hidden, and the controller's Init
 * sets the poses from which the entrance starts.
 */
#include "game/dressing/ChooseBgLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/particles/ParticleSystem.h"
#include "game/dressing/ChooseBgController.h"
#include "game/dressing/ItemChooseBg.h"
#include "game/dressing/startup/MainSceneLayout.h"
#include "game/dressing/startup/StartupParts.h"
#include "game/shell/ui/UiParts.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// A picture that ignores raycasts, so decoration laid over a button does not swallow its taps.
// Pictures meant to be tapped are made with UiParts::MakeImage directly.
engine::Image* Picture(GameObject* parent, const std::string& name, std::string_view sprite,
                       engine::Color fallback, Vec2 position, Vec2 size) {
    engine::Image* image = UiParts::MakeImage(parent, name, sprite, fallback, position, size);
    image->raycastTarget = false;
    return image;
}

// A one-shot effect: it neither loops nor plays by itself, and with a rate of zero the burst is
// the only source of particles. The object stays inactive until the choice effects need it.
engine::ParticleSystem* StarBurst(GameObject* parent) {
    GameObject* object = GameObject::Create("StarExplosion", parent);
    object->Transform().sizeDelta = {10, 10};
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    particles->playOnAwake = false;
    particles->looping = false;
    particles->duration = 1.0f;
    particles->rateOverTime = 0;
    particles->bursts = {{0, 14, 20, 1, 0.1f}};
    particles->startLifetime = {0.5f, 0.9f};
    particles->startSpeed = {200, 420};
    particles->startSize = {30, 56};
    particles->spread = 180;
    particles->drag = 2.0f;
    particles->endSizeMultiplier = 0.3f;
    particles->startColor = {1, 0.9f, 0.5f, 1};
    particles->randomBetweenColors = true;
    particles->startColor2 = {1, 1, 1, 1};
    // Particles stay nearly opaque for 70% of their life and fade out in the rest: one living 0.9
    // s is still at 0.9 alpha after 0.63 s.
    particles->colorOverLifetime = {{0, {1, 1, 1, 1}}, {0.7f, {1, 1, 1, 0.9f}}, {1, {1, 1, 1, 0}}};
    // A missing star picture leaves the particle system's own sprite list untouched.
    if (auto sprite = UiParts::FindSprite("Particles/Star")) {
        particles->sprites = {sprite};
    }
    object->SetActive(false);
    return particles;
}

// A side's panel: the avatar in its frame over a name plate.
GameObject* Panel(GameObject* parent, const std::string& name, const char* sprite, float x,
                  engine::Ref<engine::Image>& avatar, engine::Ref<engine::Text>& label) {
    // The avatar and label parameters are outputs, written straight into the controller's fields.
    // The avatar is centred on its frame and is 36 smaller, which leaves a rim of 18 on each side.
    engine::Image* panel = Picture(parent, name, sprite, UiParts::kLilac, {x, 0}, {340, 430});
    GameObject* object = &panel->Object();
    Picture(object, "AvatarFrame", "Ui/Common/AvatarFrame", UiParts::kPink, {0, 50}, {250, 250});
    avatar = Picture(object, "Avatar", "Avatar/Avatar00", UiParts::kLilac, {0, 50}, {214, 214});
    Picture(object, "NamePlate", "Ui/Common/NamePlate", UiParts::kCream, {0, -140}, {300, 86});
    engine::Text* text =
        UiParts::MakeLabel(object, "Name", "", 40, UiParts::kPlum, {0, -140}, {270, 66});
    // Names differ in length, so the text is fitted to the plate; its box leaves a margin of 15 at
    // the sides and 10 above and below.
    text->bestFit = true;
    label = text;
    return object;
}

// Builds one theme card. The glow comes first so that it lies behind the face, and the borders,
// tick and star come after so that they lie over it. The marks and effects start inactive, as no
// card is chosen yet.
ItemChooseBg* Card(GameObject* row, int index, Vec2 position) {
    GameObject* object = GameObject::Create("ItemChooseBg" + std::to_string(index), row);
    object->Transform().anchoredPosition = position;
    object->Transform().sizeDelta = {ChooseBgLayout::kCardWidth, ChooseBgLayout::kCardHeight};
    auto* card = object->AddComponent<ItemChooseBg>();
    // 90 larger than the card, so the glow shows 45 past each edge around the face.
    engine::Image* appear =
        Picture(object, "FxAppear", "Ui/Common/Glow", engine::Color{1, 0.9f, 0.5f, 0.9f}, {0, 0},
                {ChooseBgLayout::kCardWidth + 90, ChooseBgLayout::kCardHeight + 90});
    appear->Object().SetActive(false);
    card->fxAppear = &appear->Object();
    engine::Image* face =
        UiParts::MakeImage(object, "OnClickChooseItem", "Battle/Card/Frame", UiParts::kCream,
                           {0, 0}, {ChooseBgLayout::kCardWidth, ChooseBgLayout::kCardHeight});
    auto* button = face->Object().AddComponent<engine::Button>();
    // The handler keeps a plain pointer to the card, so the button has to stay within the card's
    // own object and go away with it.
    button->onClick.Add([card] { card->OnClickChooseItem(); });
    card->imgBg =
        Picture(&face->Object(), "ImgBg", "Battle/Background/BattleBg00", UiParts::kLilac, {0, 20},
                {ChooseBgLayout::kCardWidth - 24, ChooseBgLayout::kCardHeight - 80});
    // The title spans -142 to -82 and the picture above ends at -90, so the title overlaps the
    // picture's lower edge by 8.
    card->imgNameBg = Picture(&face->Object(), "ImgNameBg", "Battle/Title/BattleTitle00",
                              UiParts::kPink, {0, -112}, {180, 60});
    engine::Image* choose =
        Picture(object, "ImgBorderChoose", "Battle/Card/BorderChoose", UiParts::kHotPink, {0, 0},
                {ChooseBgLayout::kCardWidth + 16, ChooseBgLayout::kCardHeight + 16});
    choose->Object().SetActive(false);
    card->imgBorderChoose = choose;
    // 12 past the card on each side against 8 for the choice border, so the highlight still shows
    // around a chosen card.
    engine::Image* highlight = Picture(
        object, "ImgBorderHL", "Battle/Card/BorderHighlight", engine::Color{1, 0.85f, 0.3f, 1},
        {0, 0}, {ChooseBgLayout::kCardWidth + 24, ChooseBgLayout::kCardHeight + 24});
    highlight->Object().SetActive(false);
    card->imgBorderHL = highlight;
    // The chosen card is told by a tick too, not only by a border's colour; top left, as the
    // star of the choice effects takes the top right corner.
    engine::Image* tick = Picture(
        object, "ChosenTick", "Ui/Mark/Tick", UiParts::kMint,
        {-(ChooseBgLayout::kCardWidth / 2 - 26), ChooseBgLayout::kCardHeight / 2 - 26}, {64, 64});
    tick->Object().SetActive(false);
    card->imgTickChoose = tick;
    engine::Image* top = Picture(
        object, "FxTop", "Ui/Icon/Star", engine::Color{1, 0.9f, 0.4f, 1},
        {ChooseBgLayout::kCardWidth / 2 - 20, ChooseBgLayout::kCardHeight / 2 - 20}, {70, 70});
    top->Object().SetActive(false);
    card->fxTop = &top->Object();
    card->starExplosion = StarBurst(object);
    return card;
}

}  // namespace

ChooseBgController* ChooseBgLayout::Build(GameObject* parent, int cardCount) {
    GameObject* root = GameObject::Create("ChooseBgBattleScene", parent);
    root->Transform().StretchToParent();
    auto* controller = root->AddComponent<ChooseBgController>();
    engine::Image* backdrop = StartupParts::MakeBackground(
        root, "Background", MainSceneLayout::kBackground, {0.85f, 0.8f, 1.0f, 1});
    backdrop->raycastTarget = true;  // the screens behind do not take taps
    engine::Image* shadeImage = Picture(root, "Shade", "Ui/Common/White",
                                        engine::Color{0.45f, 0.3f, 0.6f, 0.35f}, {0, 0}, {0, 0});
    // Set outright, so the tint does not depend on whether MakeImage used its fallback colour.
    shadeImage->color = engine::Color{0.45f, 0.3f, 0.6f, 0.35f};
    GameObject* shade = &shadeImage->Object();
    shade->Transform().StretchToParent();

    // The content keeps the phone's width in the middle of wider screens.
    GameObject* stage = GameObject::Create("Stage", root);
    // Anchored to the middle across and to both ends vertically: the width is fixed at 1080, and
    // the zero height delta means the full height of the root.
    stage->Transform().SetAnchors({0.5f, 0}, {0.5f, 1});
    stage->Transform().sizeDelta = {1080, 0};

    GameObject* top = GameObject::Create("Versus", stage);
    top->Transform().SetAnchor({0.5f, 1});
    top->Transform().anchoredPosition = {0, -470};
    top->Transform().sizeDelta = {1080, 460};
    // The panels are built at the same positions, -185 and 185, that the controller slides them
    // back to.
    controller->playerHolder =
        Panel(top, "PlayerHolder", "Ui/Roulette/PlayerPanel", -ChooseBgController::kPanelRestX,
              controller->imgPlayerAvatar, controller->txtPlayerName);
    controller->botHolder =
        Panel(top, "BotHolder", "Ui/Roulette/BotPanel", ChooseBgController::kPanelRestX,
              controller->imgBotAvatar, controller->txtBotName);
    engine::Image* vs =
        Picture(top, "TranfVs", "Ui/Versus/V", UiParts::kHotPink, {0, 20}, {200, 200});
    // The S is a child of the V, so scaling the one object in tranfVs brings up the whole mark.
    Picture(&vs->Object(), "S", "Ui/Versus/S", UiParts::kLilac, {40, -30}, {160, 160});
    controller->tranfVs = &vs->Object();

    engine::Text* title = UiParts::MakeLabel(stage, "Title", "Choose the battle theme", 52,
                                             UiParts::kCream, {0, 0}, {1000, 80});
    title->Transform().SetAnchor({0.5f, 0.5f});
    title->Transform().anchoredPosition = {0, 250};
    title->outline = true;
    title->outlineColor = UiParts::kPlum;
    title->outlineWidth = 5;

    // The area holds the offset of -80 and the row inside rests at 0. The controller drops the row
    // to -600 and tweens it back to 0, so a lasting offset belongs on the area, not on the row.
    GameObject* area = GameObject::Create("CardArea", stage);
    area->Transform().anchoredPosition = {0, -80};
    area->Transform().sizeDelta = {1080, 640};
    GameObject* row = GameObject::Create("LayMove", area);
    row->Transform().sizeDelta = {1080, 640};
    controller->layMove = row;
    // Rounds up: 10 cards give (10 + 4) / 5 = 2 rows, 11 give 3.
    const int rows = (cardCount + kColumns - 1) / kColumns;
    for (int i = 0; i < cardCount; ++i) {
        const int column = i % kColumns;
        const int line = i / kColumns;
        // Columns are centred on the middle one: column 0 gives (0 - 2) * 208 = -416 and column 4
        // gives 416. With the card width the grid spans 1028 of the 1080 available. A short last
        // row fills from the left.
        const float x =
            (static_cast<float>(column) - (kColumns - 1) / 2.0f) * (kCardWidth + kCardGap);
        const float y = ((rows - 1) / 2.0f - static_cast<float>(line)) * (kCardHeight + kCardGap);
        // The position in this list becomes the card's index in the controller and the theme index
        // passed to the battle, so the order must stay that of the themes.
        controller->listItemChooseBg.push_back(Card(row, i, {x, y}));
    }

    engine::Button* battle = UiParts::MakePillButton(stage, "OnClickBattle", "Battle!", "Pink",
                                                     UiParts::kHotPink, {0, 0}, {460, 160});
    // The anchor is changed first and the position given again, since it is measured from the
    // anchor, here the bottom edge.
    battle->Object().Transform().SetAnchor({0.5f, 0});
    battle->Object().Transform().anchoredPosition = {0, 230};
    battle->onClick.Add([controller] { controller->OnClickBattle(); });
    controller->btnBattle = &battle->Object();

    // The caller has to show the screen as well as call Init, because the introduction only starts
    // on an active screen.
    root->SetActive(false);
    return controller;
}
