/*
 * Builds the object tree of one item button and wires it to its ItemBtn. The root keeps the tag,
 * the ItemBtn and the Button, while the pictures hang under the content object, so switching that
 * off leaves the components in place. The optional marks start hidden and are handed to ItemBtn,
 * which shows them during set-up or on choosing; the references must therefore be set before
 * SetInfoItemBtn runs.
 */
#include "game/dressing/ItemBtnLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/dressing/ItemBtn.h"
#include "game/shell/ui/EntryTag.h"
#include "game/shell/ui/UiParts.h"

namespace {

// The zero size passed in does not matter, since stretching ties the image to its parent. It takes
// no raycasts, so a tap passes through to the frame.
engine::Image* Overlay(engine::GameObject* parent, const char* name, const char* sprite,
                       engine::Color fallback) {
    engine::Image* image = UiParts::MakeImage(parent, name, sprite, fallback, {0, 0}, {0, 0});
    image->Transform().StretchToParent();
    image->raycastTarget = false;
    return image;
}

// A mark in a corner of the frame, at the sprite's own size.
engine::Image* CornerMark(engine::GameObject* parent, const char* name, const char* sprite,
                          engine::Color fallback, engine::Vec2 anchor, engine::Vec2 offset,
                          engine::Vec2 fallbackSize) {
    engine::Image* image = UiParts::MakeImage(parent, name, sprite, fallback, offset, fallbackSize);
    image->Transform().SetAnchor(anchor);
    image->raycastTarget = false;
    // Without a sprite the image keeps fallbackSize and the fallback colour, so the mark can still
    // be seen.
    if (image->sprite) {
        image->SetNativeSize();
    }
    return image;
}

}  // namespace

engine::ObjectTemplate ItemBtnLayout::Template() {
    return {kTemplateName, [](engine::GameObject* parent) {
                engine::GameObject* root = engine::GameObject::Create(kTemplateName, parent);
                // The content, frame, border and veil all stretch to their parents, so this one
                // size decides theirs.
                root->Transform().sizeDelta = kSize;
                root->AddComponent<EntryTag>(kEntryTag);
                auto* itemBtn = root->AddComponent<ItemBtn>();

                // Everything shown lives under the content that the grid switches off while
                // the button is out of view.
                engine::GameObject* mask = engine::GameObject::Create("Mask", root);
                mask->Transform().StretchToParent();
                itemBtn->mask = mask;

                engine::Image* frame = UiParts::MakeImage(mask, "Frame", "Ui/Item/Frame",
                                                          UiParts::kCream, {0, 0}, {0, 0});
                frame->Transform().StretchToParent();

                engine::GameObject* imgObject = engine::GameObject::Create("Img", mask);
                auto* img = imgObject->AddComponent<engine::Image>();
                img->raycastTarget = false;
                // Leaves 6 units on each side of the 180 button, (180 - 168) / 2. It lasts until
                // SetInfoItemBtn gives the image a sprite and its native size.
                imgObject->Transform().sizeDelta = {168, 168};

                engine::Image* border =
                    Overlay(mask, "BorderChosen", "Ui/Item/ChosenBorder", UiParts::kHotPink);
                border->Object().SetActive(false);
                // The worn item is told by a shape too, not only by the border's colour.
                engine::Image* tick =
                    UiParts::MakeImage(&border->Object(), "ChosenTick", "Ui/Mark/Tick",
                                       UiParts::kMint, {32, 32}, {52, 52});
                // As a child of the border the tick appears and disappears with it, so ItemBtn
                // needs no reference to it.
                tick->Transform().SetAnchor({0, 0});
                tick->raycastTarget = false;

                // The daily lock: a veil of the locked frame greys the item, the calendar lock
                // sits in its corner.
                engine::GameObject* lock = engine::GameObject::Create("Lock", mask);
                lock->Transform().StretchToParent();
                engine::Image* veil =
                    Overlay(lock, "FrameLocked", "Ui/Item/FrameLocked", {0.3f, 0.25f, 0.3f, 0.35f});
                // The real sprite gets a white tint, which keeps its own colours, at 0.6 opacity;
                // the dark fallback colour is meant for a plain rectangle.
                if (veil->sprite) {
                    veil->color = {1, 1, 1, 0.6f};
                }
                // The offset runs inward from the corner: from anchor {1, 0} of a 180 button,
                // {-34, 34} lands at (146, 34).
                CornerMark(lock, "LockDaily", "Ui/Mark/LockDaily", UiParts::kLilac, {1, 0},
                           {-34, 34}, {72, 72});
                lock->SetActive(false);

                engine::Image* isNew = CornerMark(mask, "ItemNew", "Ui/Mark/New", UiParts::kHotPink,
                                                  {0, 1}, {44, -24}, {90, 60});
                isNew->Object().SetActive(false);

                engine::Image* hint = CornerMark(mask, "MarkHintBattle", "Ui/Mark/Hint",
                                                 UiParts::kMint, {1, 1}, {-30, -30}, {56, 56});
                hint->Object().SetActive(false);

                itemBtn->SetParts(img, border->GetGameObject(), lock);
                itemBtn->itemNew = isNew->GetGameObject();
                itemBtn->imgMarkHintBattle = hint;
                itemBtn->imgNone = UiParts::FindSprite("Ui/Item/None");

                auto* button = root->AddComponent<engine::Button>();
                // The frame is the button's graphic, and the one image here whose raycastTarget is
                // not turned off.
                button->targetGraphic = frame;
                // The handler holds a Ref and looks it up at the tap, so it does nothing once the
                // ItemBtn is gone.
                engine::Ref<ItemBtn> self(itemBtn);
                button->onClick.Add([self] {
                    if (ItemBtn* b = self.Get()) {
                        b->OnClickBtn();
                    }
                });
                return root;
            }};
}
