/*
 * Builds the home screen as a tree of objects and hands the pieces to Home, TutorialController and
 * Tutorial through their fields. Each builder adds one part of the screen to the view and ties its
 * buttons, where it has some, to Home's handlers; how the screen behaves afterwards is left to
 * those components. The order of creation matters, because later siblings are drawn over earlier
 * ones and a few objects are picked up again by child index or by name. The sliding bars are
 * created at the end positions of their slide, so the layout is complete before a slide has run.
 */
#include "game/modes/HomeLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RaycastArea.h"
#include "engine/ui/Text.h"
#include "engine/ui/particles/ParticleSystem.h"
#include "game/dressing/CoupleDollController.h"
#include "game/dressing/DollController.h"
#include "game/dressing/TouchDollController.h"
#include "game/dressing/startup/StartupParts.h"
#include "game/modes/AttentionPulse.h"
#include "game/modes/Home.h"
#include "game/modes/HomeDollReaction.h"
#include "game/modes/HomeThemeLayout.h"
#include "game/modes/ModesUi.h"
#include "game/modes/Tutorial.h"
#include "game/modes/TutorialController.h"
#include "game/modes/cosplay/CosplayScreensLayout.h"
#include "game/shell/ui/UiParts.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// An empty box for layout, with no picture of its own. The position is the offset of the box's
// pivot from the anchor point on the parent: with anchor and pivot both {0, 0.5}, an x of 50 puts
// the left edge 50 in from the parent's left side.
GameObject* Group(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pivot,
                  Vec2 position, Vec2 size) {
    GameObject* group = GameObject::Create(name, parent);
    engine::RectTransform& rt = group->Transform();
    rt.SetAnchor(anchor);
    rt.pivot = pivot;
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    return group;
}

// A big mode card: the tap area is the button's object, the picture its "Face" child (which the
// attention animation may scale without fighting the press animation).
engine::Button* MakeModeCard(GameObject* bar, const std::string& handler, const char* picture,
                             const std::string& label, float x) {
    GameObject* object = Group(bar, handler, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {340, 360});
    // The face takes no raycasts, so this area on the button's object is what catches the tap, and
    // scaling the face leaves it unchanged.
    object->AddComponent<engine::RaycastArea>();
    auto* button = object->AddComponent<engine::Button>();
    button->transition = engine::Button::Transition::None;
    // Must stay the first child, since AddTutorialMarks takes it as Child(0). HomeThemeLayout
    // finds it by the name "Face" and its caption by "Label". The caption hangs on the face so
    // that both scale together.
    engine::Image* face =
        UiParts::MakeImage(object, "Face", picture, UiParts::kPink, {0, 0}, {340, 360});
    face->raycastTarget = false;
    engine::Text* caption =
        ModesUi::MakeCaption(&face->Object(), "Label", label, 52, {0, -132}, {320, 76});
    caption->outlineWidth = 6;
    return button;
}

// The two cards that receive the tutorial's marks; the cosplay card is finished inside MakeModeBar
// and not handed back.
struct ModeCards {
    engine::Button* battle = nullptr;
    engine::Button* dressUp = nullptr;
};

// Builds one row of cards, centred in the bottom bar. With three cards the centres are 355 apart,
// so cards 340 wide leave gaps of 15 and the outer ones end at 525, inside the row's half width of
// 540. With two cards, centres at -190 and 190 leave a gap of 40.
ModeCards MakeModeBar(GameObject* bottomBar, const std::string& name, bool hasCosplay, Home* home) {
    GameObject* bar = Group(bottomBar, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1080, 380});
    const float battleX = hasCosplay ? -355.0f : -190.0f;
    const float dressUpX = hasCosplay ? 0.0f : 190.0f;
    ModeCards cards;
    cards.battle = MakeModeCard(bar, "OnClickBattle", "Ui/Home/ModeBattle", "Battle", battleX);
    cards.dressUp =
        MakeModeCard(bar, "OnClickDressUp", "Ui/Home/ModeDressUp", "Dress Up", dressUpX);
    // The handlers hold a plain pointer, so Home has to live as long as the buttons; both belong
    // to the tree under the "Home" object.
    cards.battle->onClick.Add([home] { home->OnClickBattle(); });
    cards.dressUp->onClick.Add([home] { home->OnClickDressUp(); });
    if (hasCosplay) {
        engine::Button* cosplay =
            MakeModeCard(bar, "OnClickCosplay", "Ui/Home/ModeCosplay", "Cosplay", 355);
        cosplay->onClick.Add([home] { home->OnClickCosplay(); });
        CosplayScreensLayout::AddButtonDoll(cosplay);
    }
    return cards;
}

// The tutorial's highlight behind a mode card's face, its hand in front, and the face's
// attention animation.
void AddTutorialMarks(engine::Button* card, const std::string& prefix, GameObject*& highlight,
                      GameObject*& hand, AttentionPulse*& animator) {
    GameObject* object = &card->Object();
    // Read before the glow is added and moved to the first place. After that Child(0) would be the
    // glow, and the pulse would end up on it instead of the face.
    GameObject* face = object->Child(0);
    // At 440 by 460 the glow reaches 50 beyond each side of the 340 by 360 card, which leaves a
    // rim showing around the face.
    engine::Image* glow =
        UiParts::MakeImage(object, prefix + "Tutorial", "Ui/Tutorial/Highlight",
                           engine::Color{1, 0.95f, 0.6f, 0.8f}, {0, 0}, {440, 460});
    glow->raycastTarget = false;
    glow->Object().SetAsFirstSibling();
    glow->Object().SetActive(false);
    highlight = &glow->Object();
    hand = ModesUi::MakeHand(object, prefix + "HandTutorial", {40, 30}, 10);
    animator = face ? face->AddComponent<AttentionPulse>() : nullptr;
    if (animator) {
        // Building the screen must not set a card pulsing, so the animation is handed over
        // switched off, like the hidden glow.
        animator->SetEnabled(false);
    }
}

// The bar hangs from the top edge with its pivot in the centre: an end position of -140 puts its
// 220 of height between 30 and 250 below the edge. At the slide's start of 300 its lower edge is
// still 190 above the screen.
void BuildTopBar(GameObject* view, Home* home) {
    GameObject* bar =
        Group(view, "TopBar", {0.5f, 1}, {0.5f, 0.5f}, {0, Home::kTopBarEndY}, {1080, 220});
    home->topBar = bar;

    engine::Button* profile = UiParts::MakePictureButton(
        bar, "OnClickBtnProfile", "Ui/Common/AvatarFrame", UiParts::kPink, {-420, 10}, {190, 190});
    profile->transition = engine::Button::Transition::None;
    profile->onClick.Add([home] { home->OnClickBtnProfile(); });
    engine::Image* avatar = UiParts::MakeImage(&profile->Object(), "Avatar", "Avatar/Avatar00",
                                               UiParts::kLilac, {0, 0}, {158, 158});
    avatar->raycastTarget = false;
    // Goes before the button's other children so that it is drawn beneath them; at 158 against the
    // button's 190 it leaves 16 free on each side.
    avatar->Object().SetAsFirstSibling();
    home->_currentProfileAvatar = avatar;

    // HomeThemeLayout looks up "RankPill" and, inside it, "Crown" to give them their seasonal
    // look, so renaming either one drops that look without an error.
    engine::Image* rank = UiParts::MakeImage(bar, "RankPill", "Ui/Button/PillSmallLemon",
                                             UiParts::kPink, {-420, -120}, {200, 70});
    rank->raycastTarget = false;
    engine::Image* crown = UiParts::MakeImage(&rank->Object(), "Crown", "Ui/Icon/Crown",
                                              UiParts::kPink, {-78, 2}, {64, 64});
    crown->raycastTarget = false;
    // The text reads "#1000" until something writes a rank through the field below.
    engine::Text* rankText = ModesUi::MakeCaption(&rank->Object(), "TxtCurIndexLeaderboard",
                                                  "#1000", 36, {16, 2}, {140, 56});
    home->txtCurIndexLeaderboard = rankText;

    home->_txtGem = ModesUi::MakeDiamondBar(bar, "BarDiamond", {40, 10}, 330);
    engine::Button* plus = UiParts::MakePictureButton(
        bar, "OnClickBtnFreeDiamond", "Ui/Button/IconPlus", UiParts::kMint, {205, 10}, {94, 101});
    plus->transition = engine::Button::Transition::None;
    plus->onClick.Add([home] { home->OnClickBtnFreeDiamond(); });
    home->_iconPlus = &plus->Object();

    engine::Button* settings =
        ModesUi::MakeIconButton(bar, "OnClickBtnSetting", "Ui/Button/IconSettings", "", {420, 10});
    settings->onClick.Add([home] { home->OnClickBtnSetting(); });
}

// Both side bars use a pivot on their outer edge, so the end positions 50 and -50 are the margins
// to the screen's sides. At the start positions of -300 and 300 the 180-wide bars lie wholly
// outside, 120 beyond the edge.
void BuildSideBars(GameObject* view, Home* home) {
    GameObject* left = Group(view, "MiddleLeftBar", {0, 0.5f}, {0, 0.5f},
                             {Home::kMiddleLeftEndX, 150}, {180, 760});
    home->middleLeftBar = left;
    engine::Button* daily = ModesUi::MakeIconButton(left, "OnClickDailyReward",
                                                    "Ui/Button/IconCalendar", "Daily", {0, 260});
    daily->onClick.Add([home] { home->OnClickDailyReward(); });
    home->_buttonReward = daily;
    // Each of the two notices has its own field and sits on an opposite side of the icon, so they
    // can be shown together without overlapping.
    home->_dailyNoti =
        ModesUi::MakeBadge(&daily->Object(), "DailyNoti", "Ui/Badge/RedDot", {56, 60});
    home->_dailyNoti1 =
        ModesUi::MakeBadge(&daily->Object(), "DailyNoti1", "Ui/Badge/Alert", {-56, 60});
    engine::Button* task =
        ModesUi::MakeIconButton(left, "OnClickTask", "Ui/Button/IconTasks", "Tasks", {0, 20});
    task->onClick.Add([home] { home->OnClickTask(); });
    home->_taskNoti = ModesUi::MakeBadge(&task->Object(), "TaskNoti", "Ui/Badge/RedDot", {56, 60});
    home->_taskNoti1 =
        ModesUi::MakeBadge(&task->Object(), "TaskNoti1", "Ui/Badge/Alert", {-56, 60});
    engine::Button* leaderboard = ModesUi::MakeIconButton(
        left, "OnClickLeaderboard", "Ui/Button/IconLeaderboard", "", {0, -220});
    leaderboard->onClick.Add([home] { home->OnClickLeaderboard(); });
    home->txtCurIndexLeaderboard2 = ModesUi::MakeCaption(
        &leaderboard->Object(), "TxtCurIndexLeaderboard2", "#1000", 34, {0, -90}, {226, 52});

    GameObject* right = Group(view, "MiddleRightBar", {1, 0.5f}, {1, 0.5f},
                              {Home::kMiddleRightEndX, 150}, {180, 760});
    home->middleRightBar = right;
    engine::Button* gallery = ModesUi::MakeIconButton(right, "OnClickGallery",
                                                      "Ui/Button/IconGallery", "Gallery", {0, 260});
    gallery->onClick.Add([home] { home->OnClickGallery(); });
    engine::Button* gift = ModesUi::MakeIconButton(right, "OnClickBtnGiftDiamond",
                                                   "Ui/Button/IconVideo", "+300", {0, 20});
    gift->onClick.Add([home] { home->OnClickBtnGiftDiamond(); });
    engine::Image* giftDiamond = UiParts::MakeImage(&gift->Object(), "Diamond", "Ui/Icon/Diamond",
                                                    UiParts::kLilac, {-86, -92}, {52, 52});
    giftDiamond->raycastTarget = false;
    home->_buttonWatchAdsEarnCoin = &gift->Object();
}

// With its centre 330 above the bottom edge and a height of 380, the bar covers 140 to 520, which
// keeps it 40 below the couple's feet at 560. Both rows of cards occupy the same place, so only
// one of them may be active at a time.
void BuildBottomBar(GameObject* view, Home* home, TutorialController* tutorial) {
    GameObject* bar =
        Group(view, "BottomBar", {0.5f, 0}, {0.5f, 0.5f}, {0, Home::kBottomBarEndY}, {1080, 380});
    home->bottomBar = bar;
    MakeModeBar(bar, "MiddleBar", false, home);
    ModeCards cards = MakeModeBar(bar, "MiddleBarHasCosplay", true, home);
    // The indices follow the order of the two MakeModeBar calls above; anything added to the bar
    // before them would shift both.
    home->middleBar = bar->Child(0);
    home->middleBarHasCosplay = bar->Child(1);
    // Until loading has finished the bar without the cosplay button is the one shown.
    bar->Child(1)->SetActive(false);

    GameObject* highlight = nullptr;
    GameObject* hand = nullptr;
    AttentionPulse* animator = nullptr;
    // The marks go on the cards of the row with cosplay only, so they cannot be seen while that
    // row is hidden. The same three locals serve both cards, which is why they are stored before
    // the second call overwrites them.
    AddTutorialMarks(cards.battle, "PkMode", highlight, hand, animator);
    tutorial->_pkModeTutorial = highlight;
    tutorial->_pkModeHandTutorial = hand;
    tutorial->_pkModeButtonAnimator = animator;
    AddTutorialMarks(cards.dressUp, "AvatarMode", highlight, hand, animator);
    tutorial->_avatarModeTutorial = highlight;
    tutorial->_avatarModeHandTutorial = hand;
    tutorial->_avatarModeButtonAnimator = animator;
}

void BuildCouple(GameObject* view, Home* home) {
    CoupleDollController* couple =
        StartupParts::MakeCouple(view, "Couple", {0, HomeLayout::kCoupleFeetY},
                                 HomeLayout::kDollScale, HomeLayout::kDollSpacing);
    couple->Transform().SetAnchor({0.5f, 0});
    home->coupleDoll = couple;

    // Made at {0, 0}, then tied to the bottom centre like the couple. The height is 560 + 700 =
    // 1260 above the bottom edge and follows kCoupleFeetY when that changes.
    engine::ParticleSystem* hearts =
        ModesUi::MakeBurst(view, "HeartParticle", "Particles/Heart", {0, 0}, 14);
    hearts->Transform().SetAnchor({0.5f, 0});
    hearts->Transform().anchoredPosition = {0, HomeLayout::kCoupleFeetY + 700};
    hearts->radius = 260;
    home->heartParticle = hearts;

    // Each doll gets its own touch and reaction components, and the reaction must be given the
    // touch and skeleton of the same doll, or a tap on one would animate the other. The heart
    // system is shared by both.
    for (DollController* doll : {couple->GetDollGirl(), couple->GetDollBoy()}) {
        auto* touch = doll->Object().AddComponent<TouchDollController>();
        touch->_currentDollController = doll;
        touch->_homeMainView = view;
        auto* reaction = doll->Object().AddComponent<HomeDollReaction>();
        reaction->touch = touch;
        reaction->anim = doll->GetAnim();
        doll->homeHeartParticle = hearts;
    }
    couple->ResetSkinCoupleDoll();
}

void BuildAmbientParticles(GameObject* view, Home* home) {
    struct Ambient {
        const char* name;
        const char* sprite;
        engine::Vec2 position;
    };
    // Positions count from the bottom centre of the view. The name "PtcPetals" is also the key by
    // which HomeThemeLayout finds the petals to turn them into snow.
    const Ambient ambient[] = {{"PtcPetals", "Particles/Petal", {-300, 1500}},
                               {"PtcSparkles", "Particles/Sparkle", {300, 1300}}};
    for (const Ambient& a : ambient) {
        engine::ParticleSystem* particles = ModesUi::MakeBurst(view, a.name, a.sprite, {0, 0}, 6);
        particles->Transform().SetAnchor({0.5f, 0});
        particles->Transform().anchoredPosition = a.position;
        particles->direction = -90;
        particles->gravityModifier = 0.02f;
        // Stays inactive until something shows it through listPtcHome.
        particles->Object().SetActive(false);
        home->listPtcHome.push_back(particles);
    }
    home->confettiStar = ModesUi::MakeBurst(view, "ConfettiStar", "Particles/Star", {0, 200}, 20);
}

// An overlay across the whole view, created after the buttons and so drawn over them. Its images
// take no raycasts, otherwise the full-size mask would swallow the taps meant for the buttons
// below.
void BuildPointerEffect(GameObject* view) {
    GameObject* object = GameObject::Create("TutorialPointer", view);
    object->Transform().StretchToParent();
    auto* tutorial = object->AddComponent<Tutorial>();
    engine::Image* mask = UiParts::MakeImage(
        object, "Mask", "Ui/Common/White", engine::Color{0.2f, 0.1f, 0.2f, 0.45f}, {0, 0}, {0, 0});
    mask->Transform().StretchToParent();
    mask->raycastTarget = false;
    mask->Object().SetActive(false);
    engine::Image* highlight = UiParts::MakeImage(object, "Highlight", "Ui/Tutorial/TapRing",
                                                  engine::Color::White(), {0, 0}, {140, 140});
    highlight->raycastTarget = false;
    highlight->Object().SetActive(false);
    engine::ParticleSystem* particle =
        ModesUi::MakeBurst(object, "Particle", "Particles/Sparkle", {0, 0}, 10);
    particle->Object().SetActive(false);
    engine::Image* star = UiParts::MakeImage(object, "Star", "Particles/Star",
                                             engine::Color::White(), {0, 0}, {24, 24});
    star->raycastTarget = false;
    // Hidden by a zero alpha, unlike the mask and the highlight: the star's object stays active,
    // so raising the alpha is enough to make it appear.
    star->color.a = 0;
    tutorial->_mask = mask;
    tutorial->_highlight = highlight;
    tutorial->_particle = particle;
    tutorial->_star = star;
}

}  // namespace

// The components go on the root rather than the view, because Show toggles the view and they have
// to outlast its being hidden. The caller gets the Home component, not the object.
Home* HomeLayout::Build(GameObject* parent) {
    GameObject* root = GameObject::Create("Home", parent);
    root->Transform().StretchToParent();
    auto* home = root->AddComponent<Home>();
    auto* tutorial = root->AddComponent<TutorialController>();
    home->rectCanvas = parent;

    // Has to remain the root's first child, the one Show switches on and off.
    GameObject* view = GameObject::Create("HomeView", root);
    view->Transform().StretchToParent();
    engine::Image* background =
        StartupParts::MakeBackground(view, "Background", kBackground, {1.0f, 0.9f, 0.95f, 1});
    background->raycastTarget = false;
    // The scenery is opaque: copied, not blended.
    background->blend = engine::BlendMode::None;
    // From here on the order is back to front: particles behind the couple, the couple behind the
    // bars, then the hands and the pointer effect on top.
    BuildAmbientParticles(view, home);
    BuildCouple(view, home);
    BuildTopBar(view, home);
    BuildSideBars(view, home);
    BuildBottomBar(view, home, tutorial);
    home->_handTutTouch = ModesUi::MakeHand(view, "HandTutTouch", {0, 0}, 0);
    home->_handTutTouch2 = ModesUi::MakeHand(view, "HandTutTouch2", {0, 0}, 0);
    BuildPointerEffect(view);
    // Comes last because it finds its targets by name in the finished view and skips those it does
    // not find.
    HomeThemeLayout::Decorate(view);
    return home;
}
