/*
 * Builds the object trees of the gallery screen, of its list entries and of the information popup,
 * and connects their buttons and fields to the controllers. The entry and the popup share one
 * picture builder and differ in size and doll scale. Nothing here reads a saved couple: the
 * controllers receive the built parts, and the list calls back into the screen controller to fill
 * a cell for an index. Callbacks hold their controller through a Ref and do nothing once it is
 * gone.
 */
#include "game/gallery/GalleryLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RaycastArea.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/ScrollVisibility.h"
#include "engine/ui/Text.h"
#include "game/dressing/BackgroundController.h"
#include "game/dressing/BackgroundLayout.h"
#include "game/dressing/CoupleDollController.h"
#include "game/dressing/startup/StartupParts.h"
#include "game/gallery/GallerySceneController.h"
#include "game/gallery/ItemGalleryController.h"
#include "game/gallery/PopupGalleryInfoController.h"
#include "game/shell/lists/ScrollGalleryOptimize.h"
#include "game/shell/popups/PopupLayout.h"
#include "game/shell/ui/EntryTag.h"
#include "game/shell/ui/LayoutHelpers.h"
#include "game/shell/ui/UiParts.h"

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr engine::Color kBackdrop{1.0f, 0.93f, 0.96f, 1};

// The parts of one built picture, used just long enough to hand them to the entry's or the popup's
// controller.
struct Picture {
    GameObject* root = nullptr;
    CoupleDollController* couple = nullptr;
    BackgroundController* background = nullptr;
    engine::Image* filter = nullptr;
};

// A saved couple's picture: backdrop, the girl's backgrounds, the couple on the bottom edge and
// the filter overlay, clipped to the rectangle.
Picture MakePicture(GameObject* parent, Vec2 position, Vec2 size, float dollScale, float spacing) {
    Picture p;
    p.root = GameObject::Create("Picture", parent);
    p.root->Transform().anchoredPosition = position;
    p.root->Transform().sizeDelta = size;
    p.root->AddComponent<engine::RectMask>();
    GameObject* backdrop = GameObject::Create("Backdrop", p.root);
    backdrop->Transform().StretchToParent();
    auto* backdropImage = backdrop->AddComponent<engine::Image>();
    backdropImage->color = kBackdrop;
    // The picture leaves taps to whatever holds it; in a gallery entry that is the button around
    // the whole card.
    backdropImage->raycastTarget = false;
    p.background = BackgroundLayout::Build(p.root, "Background");
    p.background->GetGameObject()->Transform().StretchToParent();
    // With the centre anchor set below, the offset counts from the middle of the picture: at the
    // popup's height of 780 it is -390 + 10 = -380, ten units above the bottom edge.
    p.couple =
        StartupParts::MakeCouple(p.root, "Couple", {0, -size.y * 0.5f + 10}, dollScale, spacing);
    p.couple->Transform().SetAnchor({0.5f, 0.5f});
    p.couple->ResetSkinCoupleDoll();
    // Created after the backdrop, the backgrounds and the couple so that it lies over all of them.
    GameObject* filter = GameObject::Create("Filter", p.root);
    filter->Transform().StretchToParent();
    p.filter = filter->AddComponent<engine::Image>();
    p.filter->raycastTarget = false;
    // Starts switched off, so a picture that has not been given its look yet shows no overlay.
    filter->SetActive(false);
    return p;
}

// Connects a click to a method without arguments. The handler keeps a Ref instead of the plain
// pointer, so a click that comes after the owner is gone is ignored.
template <class Owner>
void Bind(engine::Button* button, Owner* owner, void (Owner::*handler)()) {
    engine::Ref<Owner> ref = owner;
    button->onClick.Add([ref, handler] {
        if (Owner* o = ref.Get()) {
            (o->*handler)();
        }
    });
}

}  // namespace

// The returned function builds an empty entry: dolls, backgrounds, filter and name label are in
// place but show no record. The list reuses such entries for different indices, so anything that
// depends on the couple belongs in the controller's Init, not here.
engine::ObjectTemplate GalleryLayout::ItemTemplate() {
    return {"ItemGallery", [](GameObject* parent) {
                GameObject* object = GameObject::Create("ItemGallery", parent);
                object->Transform().sizeDelta = GallerySceneController::kCellSize;
                // The tap area stays while the card, with everything drawn, is switched off
                // out of view.
                object->AddComponent<engine::RaycastArea>();
                object->AddComponent<EntryTag>("ItemGallery");
                auto* button = object->AddComponent<engine::Button>();
                // The button's object has a tap area but no image of its own, so there is nothing
                // for a press transition to tint.
                button->transition = engine::Button::Transition::None;
                auto* entry = object->AddComponent<ItemGalleryController>();
                GameObject* ui = LayoutHelpers::Stretched("UI", object);
                engine::Image* card = UiParts::AddImage(ui, "Ui/Panel/PanelWhite", UiParts::kCream);
                card->raycastTarget = false;
                const Vec2 cell = GallerySceneController::kCellSize;
                // The picture is 140 lower than the cell and raised by 40, which leaves 30 free
                // above it and 110 below. The name label, 70 high and centred 50 above the cell's
                // bottom edge, takes the strip from 15 to 85 and so stays clear of the picture.
                Picture picture = MakePicture(ui, {0, 40}, {cell.x - 40, cell.y - 140}, 0.26f, 170);
                entry->coupleDoll = picture.couple;
                entry->_background = picture.background;
                entry->_filter = picture.filter;
                engine::Text* name =
                    UiParts::MakeLabel(ui, "DollName", "", 44, UiParts::kInk,
                                       {0, -cell.y * 0.5f + 50}, {cell.x - 40, 70});
                // The label has a fixed size, so a long name is fitted into it by a smaller font.
                name->bestFit = true;
                entry->_txtDollName = name;
                entry->_ui = ui;
                Bind(button, entry, &ItemGalleryController::OnClickItem);
                return object;
            }};
}

// Builds the popup around the shared popup frame, with the picture on top, the name field under it
// and a row of buttons at the bottom. The controller is added to the frame's root, and the frame
// is wired to it before the close button is added.
engine::ObjectTemplate GalleryLayout::PopupTemplate() {
    return {
        "PopupGalleryInfo", [](GameObject* parent) {
            PopupLayout layout =
                PopupLayout::Build(parent, "PopupGalleryInfo", "My Couple", {900, 1420});
            GameObject* panel = layout.Panel();
            auto* popup = layout.root->AddComponent<PopupGalleryInfoController>();
            layout.Wire(*popup);
            layout.AddCloseButton(*popup);
            // Measured from the panel's centre, the picture reaches from 540 down to -240, the
            // name field from -290 to -410 and the pill buttons from -475 to -605. A change to one
            // height has to keep these gaps.
            Picture picture = MakePicture(panel, {0, 150}, {620, 780}, 0.42f, 270);
            popup->coupleDoll = picture.couple;
            popup->_background = picture.background;
            popup->_filter = picture.filter;

            engine::Image* fieldFace =
                UiParts::MakeImage(panel, "InputFieldDollName", "Ui/Common/InputField",
                                   UiParts::kCream, {0, -350}, {660, 120});
            GameObject* fieldObject = &fieldFace->Object();
            engine::Text* text =
                UiParts::MakeLabel(fieldObject, "Text", "", 50, UiParts::kInk, {0, 0}, {600, 100});
            text->bold = false;
            engine::Text* placeholder =
                UiParts::MakeLabel(fieldObject, "Placeholder", "Name your couple", 46,
                                   UiParts::kGray, {0, 0}, {600, 100});
            placeholder->bold = false;
            auto* field = fieldObject->AddComponent<engine::InputField>();
            field->textComponent = text;
            field->placeholder = placeholder;
            // The limit comes from the popup's controller, so the field and the controller share
            // one value for the length of a name.
            field->characterLimit = PopupGalleryInfoController::kNameLimit;
            field->color = UiParts::kInk;
            engine::Ref<PopupGalleryInfoController> ref = popup;
            // The edited text is not passed on, as OnEndEditName takes no argument; the controller
            // holds the field itself through inputFieldDollName.
            field->onEndEdit = [ref](const std::string&) {
                if (PopupGalleryInfoController* p = ref.Get()) {
                    p->OnEndEditName();
                }
            };
            field->onSelect = [ref] {
                if (PopupGalleryInfoController* p = ref.Get()) {
                    p->OnSelectInput();
                }
            };
            popup->inputFieldDollName = field;

            // The row's three buttons cover -365 to -215, -165 to 105 and 145 to 395 across,
            // inside a panel that ends at 450 on either side. A wider button needs its neighbours
            // moved.
            engine::Button* del =
                UiParts::MakePictureButton(panel, "OnClickDelete", "Ui/Button/IconDelete",
                                           UiParts::kPink, {-290, -540}, {150, 150});
            Bind(del, popup, &PopupGalleryInfoController::OnClickDelete);
            engine::Button* edit = UiParts::MakePillButton(
                panel, "OnClickEdit", "Edit", "Lilac", UiParts::kLilac, {-30, -540}, {270, 130});
            Bind(edit, popup, &PopupGalleryInfoController::OnClickEdit);
            engine::Button* photo = UiParts::MakePillButton(
                panel, "OnClickCapture", "Photo", "Mint", UiParts::kMint, {270, -540}, {250, 130});
            Bind(photo, popup, &PopupGalleryInfoController::OnClickCapture);
            // Sits beside the picture rather than in the row: the picture ends at 310 to the right
            // and this button covers 315 to 435.
            engine::Button* copy =
                UiParts::MakePictureButton(panel, "OnClickCopyCode", "Ui/Button/IconCopy",
                                           UiParts::kLilac, {375, 0}, {120, 120});
            Bind(copy, popup, &PopupGalleryInfoController::OnClickCopyCode);
            return layout.root;
        }};
}

// Builds the controller on a root that stays active and puts everything visible under one view
// object. The parts are created from back to front, starting with the full-screen backdrop.
GallerySceneController* GalleryLayout::Build(GameObject* parent) {
    GameObject* root = LayoutHelpers::Stretched("GallerySceneController", parent);
    auto* gallery = root->AddComponent<GallerySceneController>();
    GameObject* view = LayoutHelpers::Stretched("View", root);
    gallery->_view = view;

    // Catches the taps that miss a button, so home under the screen gets none.
    GameObject* backdropObject = LayoutHelpers::Stretched("Background", view);
    backdropObject->AddComponent<engine::Image>()->color = {0.93f, 0.88f, 1.0f, 1};
    engine::Text* title =
        UiParts::MakeLabel(view, "Title", "Gallery", 84, UiParts::kPlum, {0, -110}, {600, 120});
    title->Transform().SetAnchor({0.5f, 1});
    // Written after the anchor has moved, so that -110 counts from the top edge of the screen and
    // not from its centre.
    title->Transform().anchoredPosition = {0, -110};

    engine::Button* close = UiParts::MakePictureButton(view, "OnClickClose", "Ui/Button/IconHome",
                                                       UiParts::kLilac, {0, 0}, {130, 130});
    close->Transform().SetAnchor({0, 1});
    close->Transform().anchoredPosition = {100, -110};
    Bind(close, gallery, &GallerySceneController::OnClickClose);
    gallery->btnHome = &close->Object();
    // Registered once the button stands at its final place. The distance is negative, towards the
    // left edge to which the button is anchored.
    gallery->_slideIn.Add(&close->Object(), SlideIn::Axis::X, -GallerySceneController::kSlideClose);

    engine::Image* panel = UiParts::MakeImage(view, "ListPanel", "Ui/Panel/PanelCream",
                                              UiParts::kCream, {0, -20}, {1030, 1480});
    panel->raycastTarget = false;
    // Shares the panel's centre and is 30 smaller in both directions, which leaves a rim of 15 on
    // each side.
    engine::ScrollView list =
        engine::CreateScrollView(view, "ScrollGallery", {0, -20}, {1000, 1450}, true);
    list.scroll->movementType = engine::ScrollRect::MovementType::Elastic;
    auto* visibility = list.root->AddComponent<engine::ScrollVisibility>();
    visibility->scroll = list.scroll;
    auto* optimizer = list.root->AddComponent<ScrollGalleryOptimize>();
    // The optimizer knows nothing about gallery entries; this callback translates its in-view
    // signal for them and skips an object that has no entry controller.
    optimizer->switchContent = [](GameObject& entry, bool inView) {
        if (auto* item = entry.GetComponent<ItemGalleryController>()) {
            item->OnOffGalleryItem(inView);
        }
    };
    gallery->_scroll = list.scroll;
    gallery->_contentHolder = list.content;
    auto* cells = list.root->AddComponent<engine::RecyclingList>();
    cells->columns = GallerySceneController::kColumns;
    cells->cellSize = GallerySceneController::kCellSize;
    cells->spacing = GallerySceneController::kSpacing;
    cells->padding.top = cells->padding.bottom = GallerySceneController::kPaddingTop;
    engine::Ref<GallerySceneController> owner = gallery;
    // The grid's columns, sizes and padding are set before this call. From here on the list makes
    // its cells from the entry template and asks the screen to fill each one by index.
    cells->Setup(list.scroll, ItemTemplate(), [owner](int index, GameObject* cell) {
        if (GallerySceneController* g = owner.Get()) {
            g->BindEntry(index, cell);
        }
    });
    gallery->_list = cells;

    GameObject* empty = GameObject::Create("LayEmptyGallery", view);
    empty->Transform().sizeDelta = {800, 400};
    UiParts::MakeImage(empty, "Icon", "Ui/Icon/Gallery", UiParts::kLilac, {0, 90}, {180, 180})
        ->raycastTarget = false;
    engine::Text* emptyText =
        UiParts::MakeLabel(empty, "Message", "No couples yet.\nSave one from the photo screen!", 50,
                           UiParts::kInk, {0, -90}, {800, 160});
    emptyText->bold = false;
    // Hidden until RefreshUI has a count to judge by, so the message does not appear before the
    // list has been filled.
    empty->SetActive(false);
    gallery->layEmptyGallery = empty;

    engine::Button* create = UiParts::MakePillButton(view, "OnClickCreateNewAvatar", "New Couple",
                                                     "Pink", UiParts::kPink, {0, 0}, {460, 140});
    create->Transform().SetAnchor({0.5f, 0});
    create->Transform().anchoredPosition = {0, 110};
    Bind(create, gallery, &GallerySceneController::OnClickCreateNewAvatar);

    // Show and IsShown work on this object alone, which lets the controller on the root keep
    // running while the screen is hidden.
    view->SetActive(false);
    return gallery;
}
