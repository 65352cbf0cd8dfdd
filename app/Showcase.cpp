/*
 * Builds a small demo scene entirely in code, as one tree of objects under a single canvas. The
 * helpers stack up: a box is an object with an image, a label is a stretched text, and a button is
 * a box with a label and a press animation. Build lays these out and wires the callbacks, which
 * outlive the call, so they hold counters through shared pointers and scene objects through Refs
 * tested before use. Sibling order decides what covers what, so the order of creation matters.
 */
#include "app/Showcase.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/particles/ParticleSystem.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace tw = engine::tweens;

constexpr Color kBackdrop = Color::Hex(0xfde7f1ff);
constexpr Color kPink = Color::Hex(0xf48fb1ff);
constexpr Color kLilac = Color::Hex(0xb39ddbff);
constexpr Color kMint = Color::Hex(0x80cbc4ff);
constexpr Color kInk = Color::Hex(0x5d3a58ff);

// Gives null when there is no current resource store or it has no such sprite. Callers rely on
// that null to choose a plain colour instead.
std::shared_ptr<engine::Sprite> Sprite(const char* path) {
    auto* resources = engine::Resources::Current();
    return resources && resources->HasSprite(path) ? resources->LoadSprite(path) : nullptr;
}

// The colour multiplies with nothing when the sprite is absent, so callers pass white for art and
// a visible colour otherwise. Slicing is switched on only for sprites with a border, whose corners
// then keep their shape at any box size.
GameObject* Box(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Color color,
                const char* sprite = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->Transform().anchoredPosition = pos;
    go->Transform().sizeDelta = size;
    auto* image = go->AddComponent<engine::Image>();
    image->color = color;
    if (sprite) {
        image->sprite = Sprite(sprite);
        if (image->sprite && image->sprite->HasBorder()) image->type = engine::Image::Type::Sliced;
    }
    return go;
}

engine::Text* Label(GameObject* parent, const std::string& name, const std::string& text, int size,
                    Color color = kInk) {
    GameObject* go = GameObject::Create(name, parent);
    // The label fills its parent, so a caller that wants a margin shrinks it afterwards through
    // sizeDelta.
    go->Transform().StretchToParent();
    auto* label = go->AddComponent<engine::Text>();
    label->SetText(text);
    label->fontSize = size;
    label->bold = true;
    label->color = color;
    return label;
}

// The press animation every button of the game has: shrink while held, spring back.
engine::Button* PressButton(GameObject* parent, const std::string& handler,
                            const std::string& caption, Vec2 pos, const char* sprite,
                            Color fallback) {
    // The art carries its own colour; the plain colour stands in when the art is missing.
    GameObject* go =
        Box(parent, handler, pos, {420, 130}, Sprite(sprite) ? Color::White() : fallback, sprite);
    auto* button = go->AddComponent<engine::Button>();
    Label(go, "Label", caption, 46, Color::White())->shadow = true;
    // The handlers keep a Ref rather than the raw pointer, so a press or release arriving after
    // the button is gone does nothing.
    engine::Ref<GameObject> ref = go;
    button->onPointerDown.Add([ref] {
        if (ref) tw::DOScale(ref.Get(), 0.9f, 0.08f).SetUpdate(true);
    });
    button->onPointerUp.Add([ref] {
        if (ref) tw::DOScale(ref.Get(), 1.0f, 0.12f).SetEase(engine::Ease::OutBack).SetUpdate(true);
    });
    return button;
}

void Build(engine::Scene&) {
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<engine::Canvas>();
    // The zero position and size are only placeholders, since StretchToParent sets the rectangle.
    // Being the first child of the canvas keeps it behind the rest.
    Box(root, "Backdrop", {0, 0}, {0, 0}, kBackdrop)->Transform().StretchToParent();

    GameObject* title =
        Box(root, "Title", {0, 0}, {900, 170},
            Sprite("Ui/Popup/TitleRibbon") ? Color::White() : kLilac, "Ui/Popup/TitleRibbon");
    // The anchor moves to the middle of the top edge first, so the -140 that follows is measured
    // from there and puts the title 140 units below it.
    title->Transform().SetAnchor({0.5f, 1});
    title->Transform().anchoredPosition = {0, -140};
    Label(title, "TitleText", "Sweet Duo engine", 60, Color::White())->outline = true;

    // A counter the pulse button raises, so a script can check the click went through.
    GameObject* counterBox = Box(root, "CounterBox", {0, 560}, {600, 110}, Color::White());
    auto* counter = Label(counterBox, "CounterText", "Taps: 0", 48);

    // The particle system is created near the end of Build, after the click handler that plays it.
    // The handler therefore captures this shared holder, which is filled in later; a Ref captured
    // by value here would stay empty.
    auto burstRefHolder = std::make_shared<engine::Ref<engine::ParticleSystem>>();
    // Captured copies are const inside the handler, so the count lives behind a pointer and
    // survives from click to click.
    auto taps = std::make_shared<int>(0);
    engine::Ref<engine::Text> counterRef = counter;
    PressButton(root, "OnClickPulse", "Pulse", {-250, 380}, "Ui/Button/PillPink", kPink)
        ->onClick.Add([=] {
            *taps += 1;
            if (counterRef) counterRef->SetText("Taps: " + std::to_string(*taps));
            if (auto* fx = burstRefHolder->Get()) fx->Play();
        });

    // A panel that slides in and out with an eased tween and fades with its canvas group.
    GameObject* panel =
        Box(root, "Panel", {1200, -420}, {760, 420}, Color::White(), "Ui/Panel/PanelWhite");
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    Label(panel, "PanelText", "Hello from a tween!", 52);
    engine::Ref<GameObject> panelRef = panel;
    engine::Ref<engine::CanvasGroup> groupRef = group;
    // Starts false to match the panel's place at x = 1200. The first click flips it to true and
    // slides the panel to x = 0, the next one sends it back to 1200.
    auto shown = std::make_shared<bool>(false);
    PressButton(root, "OnClickTogglePanel", "Panel", {250, 380}, "Ui/Button/PillMint", kMint)
        ->onClick.Add([=] {
            if (!panelRef) return;
            *shown = !*shown;
            // Stops a slide still under way, so that two quick clicks do not leave two tweens
            // pulling the panel in opposite directions.
            tw::Kill(panelRef.Get());
            tw::DOAnchorPosX(panelRef.Get(), *shown ? 0.0f : 1200.0f, 0.45f)
                .SetEase(*shown ? engine::Ease::OutBack : engine::Ease::InQuad);
            if (groupRef) tw::DOFade(groupRef.Get(), *shown ? 1.0f : 0.4f, 0.45f);
        });

    // A text field; what is typed is echoed below it.
    GameObject* field =
        Box(root, "NameField", {0, 200}, {760, 120}, Color::White(), "Ui/Common/InputField");
    auto* input = field->AddComponent<engine::InputField>();
    input->characterLimit = 16;
    auto* typed = Label(field, "FieldText", "", 46);
    typed->horizontalAlign = engine::HorizontalAlign::Left;
    // Relative to the stretched parent: 760 - 60 leaves 700 units for the text. The hint gets the
    // same inset, so both start at the same place.
    typed->Transform().sizeDelta = {-60, 0};
    auto* hint = Label(field, "FieldHint", "Type a name...", 46, Color(0.6f, 0.5f, 0.6f, 1));
    hint->horizontalAlign = engine::HorizontalAlign::Left;
    hint->Transform().sizeDelta = {-60, 0};
    input->textComponent = typed;
    input->placeholder = hint;
    GameObject* echoBox = GameObject::Create("EchoBox", root);
    echoBox->Transform().anchoredPosition = {0, 90};
    echoBox->Transform().sizeDelta = {760, 80};
    auto* echo = Label(echoBox, "NameEcho", "", 40);
    engine::Ref<engine::Text> echoRef = echo;
    input->onValueChanged = [echoRef](const std::string& text) {
        if (echoRef) echoRef->SetText(text);
    };

    // 200 rows, of which only those in view are alive.
    auto view = engine::CreateScrollView(root, "List", {0, -420}, {860, 800});
    view.root->AddComponent<engine::Image>()->color = Color(1, 1, 1, 0.6f);
    auto* list = view.root->AddComponent<engine::RecyclingList>();
    // The width adds up to that of the view: 820 plus 20 of padding on either side is 860. Each
    // row takes 110 + 14 = 124 units, so the 800 high view shows six to seven at a time.
    list->cellSize = {820, 110};
    list->spacing = {0, 14};
    list->padding = {20, 20, 16, 16};
    engine::ObjectTemplate row{
        "ShowcaseRow", [](GameObject* parent) {
            GameObject* cell = Box(parent, "Row", {0, 0}, {820, 110}, kLilac, "Ui/Panel/Row");
            Label(cell, "RowText", "", 42, kInk);
            return cell;
        }};
    // Cells are reused for other rows, so everything that depends on the index must be set again
    // here. Indexes start at 0 and captions at 1: index 0 reads "Row 1 of 200".
    list->Setup(view.scroll, row, [](int index, GameObject* cell) {
        cell->SetName("Row" + std::to_string(index));
        if (auto* text = cell->GetComponentInChildren<engine::Text>()) {
            text->SetText("Row " + std::to_string(index + 1) + " of 200");
        }
        if (auto* image = cell->GetComponent<engine::Image>()) {
            // With art, rows alternate by swapping the sprite under a white tint; without it, they
            // alternate by colour. Index 0 gets Row or lilac, index 1 RowHighlight or pink.
            const bool art = image->sprite != nullptr;
            image->color = art ? Color::White() : (index % 2 == 0 ? kLilac : kPink);
            if (art)
                image->sprite = Sprite(index % 2 == 0 ? "Ui/Panel/Row" : "Ui/Panel/RowHighlight");
        }
    });
    // Must agree with the "of 200" written in the row captions above.
    list->SetCount(200);

    // Drawn over everything else: the burst and the sliding panel.
    GameObject* burstHolder = GameObject::Create("Burst", root);
    // The same position as the Pulse button, so the burst comes out of it.
    burstHolder->Transform().anchoredPosition = {-250, 380};
    auto* burst = burstHolder->AddComponent<engine::ParticleSystem>();
    // Together with looping off, this leaves the click as the trigger, with one burst for each
    // play.
    burst->playOnAwake = false;
    burst->looping = false;
    burst->duration = 1;
    burst->startLifetime = {0.6f, 1.0f};
    burst->startSpeed = {250, 500};
    burst->startSize = {24, 44};
    burst->spread = 180;
    burst->radius = 30;
    burst->drag = 0.6f;
    burst->startColor = kPink;
    burst->startColor2 = kLilac;
    burst->randomBetweenColors = true;
    burst->bursts.push_back({0, 24, 32, 1, 0.1f});
    if (auto sparkle = Sprite("Particles/Sparkle")) burst->sprites.push_back(sparkle);

    *burstRefHolder = burst;
    // The panel slides to the list's own centre, (0, -420), and was created before it. Without
    // this move the list would cover it.
    panel->SetAsLastSibling();
}

}  // namespace

// The caller picks the index, which is also the number the scene is loaded by.
void RegisterShowcaseScene(engine::Engine& engine, int index) {
    engine.Scenes().Register(index, "Showcase", Build);
}

}  // namespace app
