/*
 * Builds the versus screen in code and returns its controller with the scene references filled.
 * The controller is added to the root first, because each side writes its couple and name label
 * straight into the controller's fields. The backgrounds go on the full-screen root, while the
 * couples, emblem and countdown go on the centred stage. The battle and result controllers are not
 * set here; they arrive through the controller's Init.
 */
#include "game/modes/battle/VersusSceneLayout.h"

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/dressing/CoupleDollController.h"
#include "game/dressing/startup/StartupParts.h"
#include "game/modes/ModesUi.h"
#include "game/modes/battle/BattleUi.h"
#include "game/modes/battle/VersusSceneController.h"
#include "game/shell/ui/UiParts.h"

namespace {

using engine::GameObject;

// One side: the couple standing on its plate with the name above.
GameObject* Side(GameObject* stage, const char* name, float x,
                 engine::Ref<CoupleDollController>& couple, engine::Ref<engine::Text>& label,
                 const char* plate) {
    GameObject* holder = BattleUi::Group(stage, name, {x, -120}, {540, 1100});
    BattleUi::Picture(holder, "Glow", "Ui/Common/Glow", engine::Color{1, 1, 1, 0.55f}, {0, -80},
                      {560, 760});
    // Assigned through the reference parameter, so the couple lands in the controller's field for
    // whichever side is being built.
    couple = StartupParts::MakeCouple(holder, "Couple", {0, -520}, BattleUi::kCoupleScale,
                                      BattleUi::kCoupleSpacing);
    BattleUi::Picture(holder, "NamePlate", plate, UiParts::kCream, {0, -560}, {420, 100});
    engine::Text* text =
        UiParts::MakeLabel(holder, "Name", "", 46, UiParts::kPlum, {0, -560}, {380, 80});
    // Names vary in length, so the text is fitted to its 380 by 80 box, which lies inside the 420
    // by 100 plate at the same position.
    text->bestFit = true;
    label = text;
    return holder;
}

}  // namespace

VersusSceneController* VersusSceneLayout::Build(GameObject* parent) {
    GameObject* root = BattleUi::Root(parent, "VersusScene");
    auto* versus = root->AddComponent<VersusSceneController>();
    // The arena the emblem bursts open on; the lightning fades in over it.
    engine::Image* base = StartupParts::MakeBackground(root, "Base", VersusSceneLayout::kStage,
                                                       engine::Color{0.3f, 0.16f, 0.42f, 1});
    base->raycastTarget = true;  // the session behind takes no taps
    engine::Image* bolt = StartupParts::MakeBackground(root, "ImgBgBolt", "Ui/Versus/BgBolt",
                                                       engine::Color{0.55f, 0.3f, 0.75f, 1});
    bolt->raycastTarget = false;
    versus->imgBgBolt = bolt;

    GameObject* stage = BattleUi::Stage(root);
    // Each side is 540 wide and centred 270 from the middle, so the two fill the 1080 stage
    // without overlapping, the opponent on the left.
    versus->botHolder = Side(stage, "BotHolder", -270, versus->botCoupleDoll, versus->txtBotName,
                             "Ui/Common/NamePlate");
    versus->playerHolder = Side(stage, "PlayerHolder", 270, versus->playerCoupleDoll,
                                versus->txtPlayerName, "Ui/Common/NamePlate");

    GameObject* emblem = BattleUi::Group(stage, "SkeVs", {0, 340}, {600, 560});
    auto* skeleton = emblem->AddComponent<engine::SkeletonGraphic>();
    skeleton->raycastTarget = false;
    // This skeleton has to supply the animations "VSOpen2" and "Default", which the controller
    // plays by name.
    skeleton->Load("Versus");
    versus->skeVs = skeleton;

    // The starting text equals what Reset writes for a 3 second countdown, so the label reads the
    // same before and after the first Init.
    engine::Text* countdown =
        ModesUi::MakeCaption(stage, "TxtCountdown", "Waiting\n00:03", 72, {0, 770}, {700, 220});
    countdown->Object().Transform().anchoredPosition = {0, 770};
    versus->txtCountdown = countdown;

    // Hidden last, once everything is wired; the controller's Show switches this same root on,
    // since it is the controller's own object.
    root->SetActive(false);
    return versus;
}
