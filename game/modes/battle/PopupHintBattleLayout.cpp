#include "game/modes/battle/PopupHintBattleLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/modes/battle/BattleUi.h"
#include "game/modes/battle/PopupHintBattle.h"
#include "game/shell/popups/PopupLayout.h"
#include "game/shell/ui/UiParts.h"

engine::ObjectTemplate PopupHintBattleLayout::Template() {
    return {
        "PopupHintBattle", [](engine::GameObject* parent) {
            PopupLayout layout =
                PopupLayout::Build(parent, "PopupHintBattle", "Battle Theme", {920, 1300});
            engine::GameObject* panel = layout.Panel();
            // The controller has to exist before the rest is built, since the layout's wiring,
            // both ways of closing and the picture references all use it.
            auto* popup = layout.root->AddComponent<PopupHintBattle>();
            layout.Wire(*popup);
            layout.AddCloseButton(*popup);
            BattleUi::Picture(panel, "BgFrame", "Ui/Panel/Inset", UiParts::kCream, {0, 280},
                              {800, 470});
            // Shares its centre with the 800 by 470 frame made before it; at 770 by 440 it leaves
            // a 15 unit border on each side.
            popup->imgBg = BattleUi::Picture(panel, "ImgBg", "Battle/Background/BattleBg00",
                                             UiParts::kLilac, {0, 280}, {770, 440});
            engine::Text* hint =
                UiParts::MakeLabel(panel, "TxtHint", "", 42, UiParts::kInk, {0, -40}, {780, 150});
            hint->bestFit = true;
            popup->txtHint = hint;
            engine::Text* wear = UiParts::MakeLabel(panel, "Wear", "Wear these for a bonus:", 36,
                                                    UiParts::kHotPink, {0, -145}, {780, 50});
            wear->bold = true;
            // Pointers to the controller's three separate fields let one loop fill them; item i is
            // stored through items[i].
            engine::Ref<engine::Image>* items[] = {&popup->imgItem1, &popup->imgItem2,
                                                   &popup->imgItem3};
            for (int i = 0; i < 3; ++i) {
                // Centres the row on the panel: x is -240, 0 and 240, so frames 210 wide stand 30
                // apart.
                const float x = static_cast<float>(i - 1) * 240.0f;
                engine::Image* frame =
                    BattleUi::Picture(panel, "ItemFrame" + std::to_string(i + 1), "Ui/Item/Frame",
                                      UiParts::kCream, {x, -300}, {210, 210});
                // The mark is a child of the frame, so its offset is counted from the frame and is
                // the same for each item.
                BattleUi::Picture(&frame->Object(), "Hint", "Ui/Mark/Hint", UiParts::kHotPink,
                                  {78, 78}, {64, 64});
                *items[i] =
                    BattleUi::Picture(panel, "ImgItem" + std::to_string(i + 1), "Ui/Item/None",
                                      UiParts::kLilac, {x, -300}, {160, 160});
            }
            engine::Button* go = UiParts::MakePillButton(panel, "OnClickClose", "Let's go!", "Pink",
                                                         UiParts::kHotPink, {0, -520}, {420, 140});
            go->onClick.Add([popup] { popup->OnClickClose(); });
            return layout.root;
        }};
}
