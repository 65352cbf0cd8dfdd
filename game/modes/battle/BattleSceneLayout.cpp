/*
 * Builds the battle scoring screen and the templates for what the object pool spawns during the
 * show. Build creates the panels, names, couples, comment window, banners and like button and
 * wires them into BattleSceneController and CommentController. Creation order also decides drawing
 * order among siblings, so what is made later lies on top. A template only holds the recipe for a
 * copy, and each run of a recipe is counted. The scene is left inactive, and the comment window is
 * sized last because that needs the wired references.
 */
#include "game/modes/battle/BattleSceneLayout.h"

#include <atomic>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/particles/ParticleSystem.h"
#include "game/dressing/CoupleDollController.h"
#include "game/dressing/startup/StartupParts.h"
#include "game/modes/ModesUi.h"
#include "game/modes/battle/BattleSceneController.h"
#include "game/modes/battle/BattleUi.h"
#include "game/modes/battle/CommentController.h"
#include "game/modes/battle/ItemCommentController.h"
#include "game/modes/battle/TextBonusController.h"
#include "game/shell/ui/UiParts.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// Shared by all templates here and across all scenes; it only goes up.
std::atomic<long> g_builtCopies{0};

// Wraps a builder so that each run raises the counter. A pooled object that is reused without
// running its builder leaves the count as it is, which makes the number a measure of how well
// reuse works.
engine::ObjectTemplate Counted(std::string name, std::function<GameObject*(GameObject*)> build) {
    return {std::move(name), [build = std::move(build)](GameObject* parent) {
                ++g_builtCopies;
                return build(parent);
            }};
}

engine::Text* ScoreText(GameObject* parent, const char* name) {
    engine::Text* text = ModesUi::MakeCaption(parent, name, "0", 66, {60, 0}, {300, 100});
    return text;
}

// A score panel anchored to one edge of the stage so that the slide-in numbers read as the
// distance from that edge.
GameObject* ScorePanel(GameObject* stage, const char* name, const char* sprite, bool leftEdge,
                       float x, engine::Ref<engine::Text>& score, const char* scoreName) {
    engine::Image* panel =
        BattleUi::Picture(stage, name, sprite, UiParts::kLilac, {0, 0}, {480, 150});
    engine::RectTransform& rt = panel->Object().Transform();
    // The pivot sits on the same side as the anchor, so x is the gap between the stage edge and
    // the panel's near edge. The player's 550 puts the 480 wide panel at 550 to 1030 from the
    // left; the bot's -540 puts it at 540 to 1020 from the right.
    rt.SetAnchor({leftEdge ? 0.0f : 1.0f, 1});
    rt.pivot = {leftEdge ? 0.0f : 1.0f, 0.5f};
    rt.anchoredPosition = {x, -230};
    BattleUi::Picture(&panel->Object(), "Heart", "Ui/Icon/Heart", UiParts::kHotPink, {-150, 0},
                      {90, 90});
    score = ScoreText(&panel->Object(), scoreName);
    return &panel->Object();
}

// Uses the same edge anchoring as ScorePanel, so both slide in by the same rule, 130 units lower
// (-360 against -230).
engine::Text* NameLabel(GameObject* stage, const char* name, bool leftEdge, float x) {
    engine::Text* text = ModesUi::MakeCaption(stage, name, "", 50, {0, 0}, {480, 80});
    engine::RectTransform& rt = text->Object().Transform();
    rt.SetAnchor({leftEdge ? 0.0f : 1.0f, 1});
    rt.pivot = {leftEdge ? 0.0f : 1.0f, 0.5f};
    rt.anchoredPosition = {x, -360};
    // Names vary in length, so the text is fitted to its 480 by 80 box.
    text->bestFit = true;
    return text;
}

}  // namespace

long BattleSceneLayout::BuiltCopies() {
    return g_builtCopies.load();
}

// The ParticleSystem has to be on the root object, since SpawnBullet looks for it there to restart
// the trail on each flight.
engine::ObjectTemplate BattleSceneLayout::BulletTemplate() {
    return Counted("BattleBullet", [](GameObject* parent) {
        GameObject* object = GameObject::Create("Bullet", parent);
        object->Transform().sizeDelta = {60, 60};
        engine::Image* core = BattleUi::Picture(object, "Core", "Particles/Bullet",
                                                engine::Color{1, 0.85f, 0.4f, 1}, {0, 0}, {70, 70});
        core->blend = engine::BlendMode::Add;
        auto* trail = object->AddComponent<engine::ParticleSystem>();
        trail->playOnAwake = true;
        trail->looping = true;
        trail->duration = 1;
        // At 40 a second and lifetimes of 0.2 to 0.35 seconds, about 8 to 14 sparks are alive at
        // once, and a half second flight gives off about 20.
        trail->rateOverTime = 40;
        trail->startLifetime = {0.2f, 0.35f};
        trail->startSpeed = {10, 40};
        trail->startSize = {24, 40};
        trail->spread = 180;
        trail->endSizeMultiplier = 0.2f;
        trail->startColor = {1, 0.9f, 0.5f, 1};
        // In world space the sparks stay where they were given off and form a trail; in local
        // space they would travel along with the bullet.
        trail->simulationSpace = engine::ParticleSystem::SimulationSpace::World;
        if (auto sprite = UiParts::FindSprite("Particles/Sparkle")) {
            trail->sprites = {sprite};
        }
        return object;
    });
}

engine::ObjectTemplate BattleSceneLayout::StarExplosionTemplate() {
    return Counted("BattleStarExplosion", [](GameObject* parent) {
        engine::ParticleSystem* burst =
            ModesUi::MakeBurst(parent, "StarExplosion", "Particles/Star", {0, 0}, 10);
        burst->spread = 180;
        burst->startColor = {1, 0.9f, 0.45f, 1};
        burst->startSize = {30, 56};
        return &burst->Object();
    });
}

// The Text has to be on the returned object itself, where SpawnScoreFly looks for it. The "+0" is
// replaced on each spawn, and the box height takes part in keeping the number on screen.
engine::ObjectTemplate BattleSceneLayout::ScoreFlyTemplate() {
    return Counted("BattleScoreFly", [](GameObject* parent) {
        engine::Text* text = ModesUi::MakeCaption(parent, "TxtFly", "+0", 64, {0, 0}, {260, 90});
        text->color = engine::Color{1, 0.95f, 0.55f, 1};
        return &text->Object();
    });
}

// The root carries the TextBonusController, without which SpawnTextBonus shows no score. Its
// pictures and text are children, wired here once per copy.
engine::ObjectTemplate BattleSceneLayout::TextBonusTemplate() {
    return Counted("BattleTextBonus", [](GameObject* parent) {
        GameObject* object = GameObject::Create("TextBonus", parent);
        object->Transform().sizeDelta = {420, 120};
        auto* bonus = object->AddComponent<TextBonusController>();
        bonus->imgBgText = BattleUi::Picture(object, "ImgBgText", "Ui/Cheer/TextBg", UiParts::kPink,
                                             {-40, 0}, {330, 100});
        bonus->imgText = BattleUi::Picture(object, "ImgText", "Ui/Cheer/CheerCute",
                                           UiParts::kHotPink, {-40, 0}, {300, 90});
        bonus->imgBgScore = BattleUi::Picture(object, "ImgBgScore", "Ui/Cheer/ScoreBg",
                                              UiParts::kPink, {160, 0}, {150, 90});
        bonus->txtScore = ModesUi::MakeCaption(object, "TxtScore", "+0", 44, {160, 0}, {150, 80});
        // The position in this list is the slot in listImageText, from Cute at 0 to Recommend at
        // 5, so reordering the names would put the wrong word on a cheer.
        const char* words[6] = {"Ui/Cheer/CheerCute",     "Ui/Cheer/CheerPretty",
                                "Ui/Cheer/CheerGorgeous", "Ui/Cheer/CheerPerfect",
                                "Ui/Cheer/CheerCustom",   "Ui/Cheer/CheerRecommend"};
        for (size_t i = 0; i < 6; ++i) {
            bonus->listImageText[i] = UiParts::FindSprite(words[i]);
        }
        return object;
    });
}

engine::ObjectTemplate BattleSceneLayout::CommentTemplate() {
    return Counted("BattleComment", [](GameObject* parent) {
        GameObject* object = GameObject::Create("ItemComment", parent);
        object->Transform().sizeDelta = kCommentSize;
        auto* item = object->AddComponent<ItemCommentController>();
        BattleUi::Picture(object, "Bubble", "Ui/Battle/CommentBubble",
                          engine::Color{1, 1, 1, 0.85f}, {0, 0}, kCommentSize);
        // Two lines at the smallest label size hold the longest comment in the bubble.
        engine::Text* text = UiParts::MakeLabel(object, "TxtComment", "", UiParts::kMinFontSize,
                                                UiParts::kInk, {0, 24}, {kCommentSize.x - 30, 100});
        text->bestFit = true;
        text->lineSpacing = 0.9f;
        item->_txtComment = text;
        // Five icons 40 wide stand 44 apart, at x -160, -116, -72, -28 and 16. The last ends at
        // 36, clear of the number's box, which starts at 60.
        for (int i = 0; i < 5; ++i) {
            engine::Image* icon = BattleUi::Picture(
                object, "Reaction" + std::to_string(i), "Ui/Battle/Reaction0" + std::to_string(i),
                UiParts::kHotPink, {-160.0f + 44.0f * static_cast<float>(i), -50}, {40, 40});
            item->_listReaction.push_back(icon);
        }
        engine::Text* num = UiParts::MakeLabel(object, "TxtReactionNum", "0", UiParts::kMinFontSize,
                                               UiParts::kPlum, {120, -50}, {120, 46});
        item->_txtReactionNum = num;
        return object;
    });
}

BattleSceneController* BattleSceneLayout::Build(GameObject* parent, GameObject* canvas) {
    GameObject* root = BattleUi::Root(parent, "BattleScene");
    auto* battle = root->AddComponent<BattleSceneController>();
    engine::Image* background = StartupParts::MakeBackground(
        root, "ImgBackground", "Battle/Background/BattleBg00", {0.9f, 0.85f, 1.0f, 1});
    // Makes the background take the touches that no control above it uses, so they don't reach a
    // screen behind.
    background->raycastTarget = true;
    battle->imgBackground = background;

    GameObject* stage = BattleUi::Stage(root);
    // The x values of the panels and names are the resting places that NameSlideIn slides to, so
    // they have to be changed in both places.
    battle->_botScorePanel = ScorePanel(stage, "BotScorePanel", "Ui/Battle/ScorePanelBot", false,
                                        -540, battle->_txtBotScore, "TxtBotScore");
    battle->_playerScorePanel = ScorePanel(stage, "PlayerScorePanel", "Ui/Battle/ScorePanelPlayer",
                                           true, 550, battle->_txtPlayerScore, "TxtPlayerScore");
    battle->txtBotName = NameLabel(stage, "TxtBotName", false, -535);
    battle->txtPlayerName = NameLabel(stage, "TxtPlayerName", true, 555);

    battle->botCoupleDoll = StartupParts::MakeCouple(
        stage, "BotCouple", {-270, -720}, BattleUi::kCoupleScale, BattleUi::kCoupleSpacing);
    battle->playerCoupleDoll = StartupParts::MakeCouple(
        stage, "PlayerCouple", {270, -720}, BattleUi::kCoupleScale, BattleUi::kCoupleSpacing);
    // Bullets and cheer labels are spawned under these holders. Made after the couples, they draw
    // over the dolls.
    battle->botHolder = BattleUi::Group(stage, "BotHolder", {-270, -80}, {10, 10});
    battle->playerHolder = BattleUi::Group(stage, "PlayerHolder", {270, -80}, {10, 10});

    // The comments rise through a window at the bottom, between the couples' feet.
    GameObject* comments = BattleUi::Group(stage, "CommentController", {0, -560}, {400, 400});
    comments->Transform().pivot = {0.5f, 1};
    GameObject* mask = BattleUi::Group(comments, "RectMask", {0, 0}, {400, 300});
    mask->Transform().SetAnchor({0.5f, 0});
    mask->Transform().pivot = {0.5f, 0};
    // Set again after the anchor and pivot have moved to the bottom centre, so the window's lower
    // edge rests on the bottom of its group.
    mask->Transform().anchoredPosition = {0, 0};
    mask->AddComponent<engine::RectMask>();
    GameObject* holder = GameObject::Create("ContentHolder", mask);
    auto* commentController = comments->AddComponent<CommentController>();
    commentController->_itemCommentPrefab = CommentTemplate();
    commentController->_contentHolder = holder;
    commentController->rectMask = mask;
    commentController->rectCanvas = canvas;
    battle->_commentController = commentController;

    engine::Image* win = BattleUi::Picture(stage, "WinBanner", "Ui/Result/WinRibbon",
                                           UiParts::kHotPink, {0, 260}, {760, 260});
    // With a sprite the banner takes the picture's own size; without one it keeps the 760 by 260
    // given above.
    if (win->sprite) win->SetNativeSize();
    win->Object().SetActive(false);
    battle->_winBanner = &win->Object();
    engine::Image* lose = BattleUi::Picture(stage, "LoseBanner", "Ui/Result/LoseRibbon",
                                            UiParts::kGray, {0, 260}, {760, 260});
    if (lose->sprite) lose->SetNativeSize();
    lose->Object().SetActive(false);
    battle->_loseBanner = &lose->Object();

    engine::Button* love = UiParts::MakePictureButton(
        stage, "OnClickBtnLove", "Ui/Battle/LikeButton", UiParts::kHotPink, {0, 0}, {200, 200});
    love->Object().Transform().SetAnchor({0.5f, 0});
    love->Object().Transform().anchoredPosition = {400, 170};
    // The plain pointer holds because the button lives under the same root as the controller.
    love->onClick.Add([battle] { battle->OnClickBtnLove(); });
    battle->btnLove = &love->Object();
    // As a child of the like button, the hand disappears with it when the battle is decided.
    battle->hand = ModesUi::MakeHand(&love->Object(), "Hand", {30, -40}, 20);

    // Only recipes are stored here; no copy is built until one is spawned.
    battle->ptcBullet = BulletTemplate();
    battle->ptcStarExplosion = StarExplosionTemplate();
    battle->txtFly = ScoreFlyTemplate();
    battle->textBonusController = TextBonusTemplate();

    root->SetActive(false);
    // Sized now that its references are wired (the layout fills them after creating it).
    commentController->SizeWindow();
    holder->Transform().SetAnchors({0, 0}, {1, 1});
    // Read after SizeWindow, which may have changed the 300 set above.
    const float maskHeight = mask->Transform().sizeDelta.y;
    // With stretched anchors sizeDelta is added to the parent's size, so this makes the holder as
    // wide as the window and 0 high. It then acts as a line: in a 300 high window the lower edge
    // is at -150, and the offset below counts up from there.
    holder->Transform().sizeDelta = {0, -maskHeight};
    // A new comment appears whole just above the window's bottom edge, not cut in half by it.
    holder->Transform().anchoredPosition = {0, -maskHeight / 2 + kCommentSize.y / 2 + 20};
    return battle;
}
