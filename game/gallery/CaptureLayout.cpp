/*
 * Builds the photo screen's object tree and wires it to a CaptureController. Build puts the
 * controller on a root object and a view under it, then fills the view from back to front:
 * backdrop, photo frame, border, buttons and filter panel. The helpers build one part each and
 * leave Refs to the pieces in the fields of the controller, the frame or the panel. Control comes
 * back through the click handlers, which hold a Ref and call a member function. The slide-ins are
 * added near the end because they read fields filled by the earlier steps.
 */
#include "game/gallery/CaptureLayout.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RaycastArea.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/Configs.h"
#include "game/dressing/BackgroundController.h"
#include "game/dressing/BackgroundLayout.h"
#include "game/dressing/CoupleDollController.h"
#include "game/dressing/CoupleZoom.h"
#include "game/dressing/DollController.h"
#include "game/dressing/startup/StartupParts.h"
#include "game/gallery/BtnBgController.h"
#include "game/gallery/BtnFilterController.h"
#include "game/gallery/CaptureController.h"
#include "game/gallery/CaptureFrame.h"
#include "game/gallery/ChangeBgEffect.h"
#include "game/gallery/FilterPanel.h"
#include "game/shell/theme/ThemeImage.h"
#include "game/shell/ui/CoverFit.h"
#include "game/shell/ui/LayoutHelpers.h"
#include "game/shell/ui/UiParts.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// An empty object with no image of its own, used to place children together. The position counts
// from the given anchor, in the parent.
GameObject* Group(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position,
                  Vec2 size) {
    GameObject* group = GameObject::Create(name, parent);
    engine::RectTransform& rt = group->Transform();
    rt.SetAnchor(anchor);
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    return group;
}

engine::Image* StretchedImage(GameObject* parent, const char* name, std::string_view sprite,
                              engine::Color fallback) {
    GameObject* object = LayoutHelpers::Stretched(name, parent);
    engine::Image* image = UiParts::AddImage(object, sprite, fallback);
    // Takes no presses, so a full-size layer does not block what lies behind it.
    image->raycastTarget = false;
    return image;
}

// A flat-tinted panel that shows a winter picture, untinted, in the Christmas look.
void Seasonal(engine::Image* image, const char* picture) {
    auto* theme = image->Object().AddComponent<ThemeImage>();
    theme->_themeSprite = UiParts::FindSprite(picture);
    theme->_themeColor = engine::Color::White();
    // Uncut and unstretched whatever the frame's or the window's shape.
    image->Object().AddComponent<CoverFit>();
}

// Returns a recipe, not an object: the function runs when the template is spawned, with the new
// object's parent. It copies the name and sprite as bare pointers, so both strings must outlive
// the template; the callers here pass literals.
engine::ObjectTemplate EffectTemplate(const char* name, const char* sprite, float from, float to,
                                      float duration) {
    return {name, [=](GameObject* parent) {
                GameObject* object = LayoutHelpers::Stretched(name, parent);
                engine::Image* image = UiParts::AddImage(object, sprite, engine::Color::White());
                image->raycastTarget = false;
                // Switched off while the effect is added and given its numbers, so that it first
                // becomes active with the scales and the duration already set. Adding it to an
                // active object would let it start with its defaults.
                object->SetActive(false);
                auto* effect = object->AddComponent<ChangeBgEffect>();
                effect->fromScale = from;
                effect->toScale = to;
                effect->duration = duration;
                object->SetActive(true);
                return object;
            }};
}

// The photo frame: a soft backdrop for a couple without backgrounds, the girl's four background
// layers, the couple standing on the frame's bottom and the filter overlay, all clipped to the
// frame.
CaptureFrame* BuildFrame(GameObject* view, Vec2 size, Vec2 position, CaptureController* capture) {
    // The children below are made in drawing order, back to front: backdrop, background layers,
    // couple, filter. Moving one of these steps changes what covers what.
    GameObject* frameObject = Group(view, "CaptureFrame", {0.5f, 0.5f}, position, size);
    frameObject->AddComponent<engine::RectMask>();
    auto* frame = frameObject->AddComponent<CaptureFrame>();
    engine::Image* backdrop =
        StretchedImage(frameObject, "Backdrop", "Ui/Common/White", {1.0f, 0.93f, 0.96f, 1});
    // The same tint as the fallback above, set on the image directly, so the backdrop has this
    // colour whichever way the sprite lookup went.
    backdrop->color = {1.0f, 0.93f, 0.96f, 1};
    Seasonal(backdrop, CaptureLayout::kFrameBackdropChristmas);
    // Kept apart from the background layers because a transparent export has to hide it too.
    capture->_frameBackdrop = &backdrop->Object();
    BackgroundController* background = BackgroundLayout::Build(frameObject, "FrameBackground");
    background->GetGameObject()->Transform().StretchToParent();
    capture->_backgroundController = background;

    // The frame catches the presses over it (the filter overlay passes them up); the zoom
    // moves the holder, and the mask keeps the zoomed couple inside the frame.
    frameObject->AddComponent<engine::RaycastArea>();
    auto* zoom = frameObject->AddComponent<CoupleZoom>();
    GameObject* holder = LayoutHelpers::Stretched("CoupleZoomHolder", frameObject);
    // The doll scale and spacing are given for a frame of kFrameSize's height and follow the real
    // height in proportion: a frame half as tall gets dolls at half the scale and half the
    // spacing. The width plays no part, so a narrow frame can crop the couple at the sides.
    const float scale = CaptureLayout::kDollScale * size.y / CaptureLayout::kFrameSize.y;
    // The origin is the frame's centre, so -size.y / 2 is its bottom edge, and the couple stands
    // 20 units above it: at a height of 1000 the y is -480. The 20 is not scaled with the frame.
    CoupleDollController* couple = StartupParts::MakeCouple(
        holder, "CoupleCapture", {0, -size.y * 0.5f + 20}, scale,
        CaptureLayout::kDollSpacing * size.y / CaptureLayout::kFrameSize.y);
    couple->Transform().SetAnchor({0.5f, 0.5f});
    // The photo's backdrop is the girl's: her four layers follow every outfit she is given.
    if (DollController* girl = couple->GetDollGirl()) {
        background->Attach(*girl);
    }
    couple->ResetSkinCoupleDoll();
    frame->coupleDollCapture = couple;
    // The zoom gets the holder as well as the couple, so zooming and panning leave the couple's
    // own localScale free for the mirror, which CaptureFrame keeps in its sign.
    zoom->holder = holder;
    zoom->couple = &couple->Object();
    capture->_coupleZoom = zoom;

    engine::Image* filter = StretchedImage(frameObject, "Filter", "Ui/Common/White", {1, 1, 1, 0});
    // Without a sprite the overlay is a flat rectangle of its colour. It starts at alpha 0, the
    // same state that FilterColor::None gives, until ChangeFilterImageColor sets a tint.
    filter->sprite = nullptr;
    filter->color = {1, 1, 1, 0};
    frame->_filterImage = filter;
    // The masked object itself is the export area, so the picture's edges and the mask's edges are
    // the same rectangle.
    capture->_rectCaptureFrame = frameObject;
    return frame;
}

// One swatch: the face carries both the button and the controller, and the controller knows its
// colour and the panel it reports to. The caller puts the returned controller in the panel's list.
// None has a picture of its own instead of the shared swatch.
BtnFilterController* FilterButton(GameObject* row, FilterPanel* panel, FilterColor color, float x) {
    const std::string name = std::string("Filter") + std::string(EnumName(color));
    engine::Image* face = UiParts::MakeImage(
        row, name, color == FilterColor::None ? "Ui/Photo/FilterNone" : "Ui/Photo/FilterSwatch",
        UiParts::kCream, {x, 0}, {110, 110});
    auto* button = face->Object().AddComponent<engine::Button>();
    auto* controller = face->Object().AddComponent<BtnFilterController>();
    controller->_btnFilterImage = face;
    controller->_filterColor = color;
    controller->_filterPanel = panel;
    // The tick sits at the lower right corner and hangs over it: its centre is at 38 and its half
    // width is 28, so it reaches 66 where the face ends at 55. It takes no presses, so a tap on it
    // still reaches the face.
    engine::Image* tick = UiParts::MakeImage(&face->Object(), "Tick", "Ui/Mark/Tick",
                                             UiParts::kMint, {38, -38}, {56, 56});
    tick->raycastTarget = false;
    // Hidden from the start; building a swatch chooses none of them.
    tick->Object().SetActive(false);
    controller->_filterTick = &tick->Object();
    // The handler keeps a Ref instead of the raw pointer and asks it at each click, so a click
    // does nothing once the Ref gives null.
    engine::Ref<BtnFilterController> ref = controller;
    button->onClick.Add([ref] {
        if (BtnFilterController* c = ref.Get()) {
            c->OnClick();
        }
    });
    return controller;
}

// The panel hangs on the view and not on the button layer, so hiding the buttons leaves it showing
// and it has to be hidden separately. It is 230 tall around -520, so its top is at -405, 20 below
// the scenery row's bottom at -385.
FilterPanel* BuildFilterPanel(GameObject* view, CaptureFrame* frame) {
    engine::Image* back = UiParts::MakeImage(view, "FilterPanel", "Ui/Panel/PanelWhite",
                                             UiParts::kCream, {0, -520}, {900, 230});
    GameObject* panelObject = &back->Object();
    auto* panel = panelObject->AddComponent<FilterPanel>();
    panel->_captureFrame = frame;
    GameObject* row = Group(panelObject, "Colours", {0.5f, 0.5f}, {0, 45}, {800, 120});
    const FilterColor colours[] = {FilterColor::None, FilterColor::Green, FilterColor::Yellow,
                                   FilterColor::Purple, FilterColor::Red};
    for (int i = 0; i < 5; ++i) {
        // The centres run -300, -150, 0, 150, 300, which leaves 40 between swatches 110 wide. The
        // loop's 5 and the start of -300 both depend on the number of colours, so a sixth colour
        // needs both changed, and a row wider than 800.
        panel->_listBtnFilterController.emplace_back(
            FilterButton(row, panel, colours[i], -300.0f + 150.0f * static_cast<float>(i)));
    }

    engine::Image* track = UiParts::MakeImage(panelObject, "FilterAlphaSlider", "Ui/Progress/Track",
                                              UiParts::kGray, {0, -62}, {640, 34});
    GameObject* trackObject = &track->Object();
    engine::Image* fill = UiParts::MakeImage(trackObject, "Fill", "Ui/Progress/FillPink",
                                             UiParts::kPink, {0, 0}, {640, 34});
    // The fill and the knob take no presses, so that they land on the track, which has the slider.
    fill->raycastTarget = false;
    engine::Image* knob = UiParts::MakeImage(trackObject, "Handle", "Ui/Progress/Knob",
                                             UiParts::kHotPink, {0, 0}, {72, 72});
    knob->raycastTarget = false;
    auto* slider = trackObject->AddComponent<engine::Slider>();
    slider->fillRect = &fill->Object();
    slider->handleRect = &knob->Object();
    // Starts full. The value is set silently and before the listener is added, so the panel is not
    // called while its _filterAlphaSlider is still empty.
    slider->SetValueWithoutNotify(1);
    engine::Ref<FilterPanel> ref = panel;
    // The new value is dropped here, since OnSliderChangeValue takes no argument.
    slider->onValueChanged.Add([ref](float) {
        if (FilterPanel* p = ref.Get()) {
            p->OnSliderChangeValue();
        }
    });
    panel->_filterAlphaSlider = slider;
    return panel;
}

// Connects a click to a member function of the controller that needs no arguments. The Ref is
// asked at each click, as in the filter buttons, and the button comes back so that calls can be
// chained.
template <class Handler>
engine::Button* Bind(engine::Button* button, CaptureController* capture, Handler handler) {
    engine::Ref<CaptureController> ref = capture;
    button->onClick.Add([ref, handler] {
        if (CaptureController* c = ref.Get()) {
            (c->*handler)();
        }
    });
    return button;
}

// The export options between the filter panel and the bottom buttons: the size (1x, 2x, 4x
// the frame, side by side), the transparent background switch and who is in the picture (one
// button going round couple, girl only, boy only: three more pills would not fit the row).
void BuildExportOptions(GameObject* buttons, CaptureController* capture) {
    using Chosen = std::function<bool(const CaptureController&)>;
    // One row of the table below. The handler text only names the button's object; what a click
    // runs is the member pointer in click, so the two have to be kept in step by hand.
    struct Option {
        const char* handler;
        const char* label;
        float width;
        float gapBefore;
        void (CaptureController::*click)();
        Chosen chosen;  // null: a button that is never marked
    };
    const Option options[] = {
        {"OnClickExportScale1", "1\u00d7", 100, 0, &CaptureController::OnClickExportScale1,
         [](const CaptureController& c) { return c.exportScale == 1; }},
        {"OnClickExportScale2", "2\u00d7", 100, 10, &CaptureController::OnClickExportScale2,
         [](const CaptureController& c) { return c.exportScale == 2; }},
        {"OnClickExportScale4", "4\u00d7", 100, 10, &CaptureController::OnClickExportScale4,
         [](const CaptureController& c) { return c.exportScale == 4; }},
        {"OnClickTransparentBackground", "Transparent", 320, 36,
         &CaptureController::OnClickTransparentBackground,
         [](const CaptureController& c) { return c.exportTransparent; }},
        {"OnClickExportSubject", "Couple", 270, 36, &CaptureController::OnClickExportSubject,
         nullptr},
    };
    // The first pass measures the row so that the second can centre it. The widths and gaps add up
    // to 982, so x starts at -491 and the last button ends at 491. The table can change without
    // any position being worked out again, as long as the row still fits the screen.
    float total = 0;
    for (const Option& o : options) {
        total += o.gapBefore + o.width;
    }
    float x = -total * 0.5f;
    for (const Option& o : options) {
        x += o.gapBefore;
        // x is the button's left edge here and the position is its centre: the first button is
        // centred at -441, the second at -491 + 100 + 10 + 50 = -331.
        const Vec2 position{x + o.width * 0.5f, CaptureLayout::kOptionsRowY};
        engine::Button* button =
            UiParts::MakePillButton(buttons, o.handler, o.label, o.chosen ? "Lilac" : "Mint",
                                    o.chosen ? UiParts::kLilac : UiParts::kMint, position,
                                    {o.width, CaptureLayout::kOptionsRowHeight});
        button->Transform().SetAnchor({0.5f, 0});
        // Written again after the anchor has moved to the bottom centre, so that the row's height
        // counts from the screen's lower edge.
        button->Transform().anchoredPosition = position;
        engine::Text* text = nullptr;
        // A button without a label, or a label without a text, is left as it is; for the subject
        // button that leaves _subjectLabel null.
        if (GameObject* label = button->Object().Find("Label")) {
            text = label->GetComponent<engine::Text>();
            if (text) {
                text->fontSize = UiParts::kMinFontSize;
                // The text box is 24 narrower than the pill, 12 at each side: 76 for the size
                // buttons. A longer label needs a wider option.
                label->Transform().sizeDelta = {o.width - 24,
                                                CaptureLayout::kOptionsRowHeight - 20};
            }
        }
        Bind(button, capture, o.click);
        if (o.chosen) {
            // The face is stored with the test that says whether it is chosen, so a new marked
            // option needs no more than its row in the table.
            capture->_optionFaces.push_back(
                {button->Object().GetComponent<engine::Image>(), o.chosen});
        } else {
            // An option without a test is taken for the subject button. A second one would
            // overwrite this label, and RefreshExportOptions would lose the first.
            capture->_subjectLabel = text;
        }
        x += o.width;
    }
    // Has to come after the loop, when all the faces and the label are stored, so that the row
    // opens showing the controller's current options.
    capture->RefreshExportOptions();
}

}  // namespace

// The recipe for one scenery button. Nothing is built here: the controller keeps the template and
// spawns a button from it for each scenery it lists.
engine::ObjectTemplate CaptureLayout::BgButtonTemplate() {
    return {"ItemBtnBg", [](GameObject* parent) {
                GameObject* object = GameObject::Create("ItemBtnBg", parent);
                object->Transform().sizeDelta = kBgButtonSize;
                engine::Image* frame =
                    UiParts::AddImage(object, "Ui/Item/BgFrame", UiParts::kCream);
                auto* button = object->AddComponent<engine::Button>();
                // The picture is 26 smaller than the button both ways, which leaves 13 of the
                // frame visible on each side.
                engine::Image* picture = UiParts::MakeImage(object, "Picture", "", UiParts::kCream,
                                                            {0, 0}, kBgButtonSize - Vec2{26, 26});
                // The button is on the outer object, so the picture lets the presses through to
                // it.
                picture->raycastTarget = false;
                auto* controller = object->AddComponent<BtnBgController>();
                controller->_bgImage = picture;
                controller->_frame = frame;
                // The order counts: index 0 is the plain frame, index 1 the chosen one.
                controller->_frameList[0] = UiParts::FindSprite("Ui/Item/BgFrame");
                controller->_frameList[1] = UiParts::FindSprite("Ui/Item/BgFrameChosen");
                // The chosen frame is drawn over the picture, so it shows as a border.
                engine::Ref<BtnBgController> ref = controller;
                button->onClick.Add([ref] {
                    if (BtnBgController* c = ref.Get()) {
                        c->OnClickBtnItemBg();
                    }
                });
                return object;
            }};
}

// Builds the whole screen under the parent and returns its controller with the view hidden. The
// frame's size and place come from the caller, and the border, the bow and the dolls follow them;
// the buttons, the scenery row and the filter panel keep fixed places, so a much taller or lower
// frame can run into them.
CaptureController* CaptureLayout::Build(GameObject* parent, Vec2 frameSize, Vec2 framePosition) {
    GameObject* root = LayoutHelpers::Stretched("CaptureController", parent);
    auto* capture = root->AddComponent<CaptureController>();
    // The controller sits on the root and the view under it, so the screen can be hidden without
    // switching off the controller's own object.
    GameObject* view = LayoutHelpers::Stretched("View", root);
    capture->_view = view;

    // Catches every tap that misses a button, so the session under the screen gets none.
    GameObject* backdropObject = LayoutHelpers::Stretched("BgPanel", view);
    auto* backdrop = backdropObject->AddComponent<engine::Image>();
    backdrop->color = {1.0f, 0.88f, 0.93f, 1};
    Seasonal(backdrop, CaptureLayout::kScreenBackdropChristmas);
    capture->_bgPanel = &backdrop->Object();

    CaptureFrame* frame = BuildFrame(view, frameSize, framePosition, capture);
    capture->_captureFrame = frame;
    // The frame's border and its bow: decoration that the exported picture leaves out.
    engine::Image* border =
        UiParts::MakeImage(view, "FrameImage2", "Ui/Photo/Frame", UiParts::kHotPink, framePosition,
                           frameSize + Vec2{110, 110});
    border->raycastTarget = false;
    // The bow is a child of the border, so hiding frameImage2 for an export hides both. Its centre
    // is 24 below the border's top edge: with a frame 1000 tall the edge is at 555 and the bow at
    // 531.
    engine::Image* bow =
        UiParts::MakeImage(&border->Object(), "Bow", "Ui/Photo/FrameDecor", UiParts::kHotPink,
                           {0, (frameSize.y + 110) * 0.5f - 24}, {256, 120});
    bow->raycastTarget = false;
    bow->preserveAspect = true;
    capture->frameImage2 = &border->Object();
    // The first effect keeps its scale at 1 for its whole run; the second grows from 0.6 to 1.4
    // and lasts longer.
    capture->_changeBG1 = EffectTemplate("ChangeBG1", "Ui/Common/White", 1.0f, 1.0f, 0.35f);
    capture->_changeBG2 = EffectTemplate("ChangeBG2", "Ui/Fx/RaysPink", 0.6f, 1.4f, 0.6f);

    // One parent for all the buttons and the scenery row, so that a single switch hides them for
    // the export.
    GameObject* buttons = LayoutHelpers::Stretched("LayButtons", view);
    capture->layButtons = buttons;

    engine::Button* back =
        UiParts::MakePictureButton(buttons, "OnClickButtonBack", "Ui/Button/IconBack",
                                   UiParts::kLilac, {100, -100}, {130, 130});
    // Anchored to the top left corner, so the button keeps its distance from that corner at any
    // window shape. The position is set again because it now counts from there.
    back->Transform().SetAnchor({0, 1});
    back->Transform().anchoredPosition = {100, -100};
    Bind(back, capture, &CaptureController::OnClickButtonBack);
    capture->_btnBack = &back->Object();
    engine::Button* flip =
        UiParts::MakePictureButton(buttons, "OnClickButtonFlip", "Ui/Button/IconFlip",
                                   UiParts::kLilac, {-100, -100}, {130, 130});
    flip->Transform().SetAnchor({1, 1});
    flip->Transform().anchoredPosition = {-100, -100};
    Bind(flip, capture, &CaptureController::OnClickButtonFlip);
    capture->_btnFlip = &flip->Object();
    // Shares the top right corner with the mirror button: 160 between centres and 130 of width
    // leave a gap of 30.
    engine::Button* copy =
        UiParts::MakePictureButton(buttons, "OnClickCopyCode", "Ui/Button/IconCopy",
                                   UiParts::kLilac, {-260, -100}, {130, 130});
    copy->Transform().SetAnchor({1, 1});
    copy->Transform().anchoredPosition = {-260, -100};
    Bind(copy, capture, &CaptureController::OnClickCopyCode);
    capture->_btnCopyCode = &copy->Object();

    engine::Image* rowBack = UiParts::MakeImage(buttons, "SceneryRow", "Ui/Panel/PanelCream",
                                                UiParts::kCream, {0, -290}, {1000, 190});
    rowBack->raycastTarget = false;
    engine::ScrollView row =
        engine::CreateScrollView(buttons, "SceneryButtons", {0, -290}, {960, 170}, false);
    // Clamped, so the row stops at its ends instead of being dragged past them.
    row.scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    // The row is still empty here; the controller gets the content object as the parent for its
    // buttons, and the template to make them from.
    capture->_bgContentHolder = row.content;
    capture->_prfItemBtnBg = BgButtonTemplate();

    // The slot points at the controller field that receives the finished button, so one loop can
    // fill three different fields.
    struct Bottom {
        const char* handler;
        const char* label;
        const char* tint;
        engine::Color fallback;
        float x;
        void (CaptureController::*click)();
        engine::Ref<GameObject>* slot;
    };
    // The field names do not follow the labels: Export goes to _btnDownload and Home to
    // _btnCapture. The centres are 345 apart and the pills 320 wide, which leaves gaps of 25.
    const Bottom bottoms[] = {
        {"OnClickButtonCapture", "Export", "Mint", UiParts::kMint, -345,
         &CaptureController::OnClickButtonCapture, &capture->_btnDownload},
        {"OnClickButtonSaveAvatar", "Save", "Pink", UiParts::kPink, 0,
         &CaptureController::OnClickButtonSaveAvatar, &capture->_btnSave},
        {"OnClickAdd", "Home", "Lilac", UiParts::kLilac, 345, &CaptureController::OnClickAdd,
         &capture->_btnCapture},
    };
    for (const Bottom& b : bottoms) {
        engine::Button* button = UiParts::MakePillButton(buttons, b.handler, b.label, b.tint,
                                                         b.fallback, {b.x, 150}, {320, 130});
        button->Transform().SetAnchor({0.5f, 0});
        button->Transform().anchoredPosition = {b.x, 150};
        Bind(button, capture, b.click);
        *b.slot = &button->Object();
    }

    BuildExportOptions(buttons, capture);
    // Beside the mirror button; only after an export, and only where a folder can be shown.
    engine::Button* openFolder = UiParts::MakePillButton(
        buttons, "OnClickOpenFolder", "Folder", "Mint", UiParts::kMint, {-290, -100}, {200, 110});
    openFolder->Transform().SetAnchor({1, 1});
    openFolder->Transform().anchoredPosition = {-290, -100};
    Bind(openFolder, capture, &CaptureController::OnClickOpenFolder);
    capture->_btnOpenFolder = &openFolder->Object();
    openFolder->Object().SetActive(false);

    capture->_filterPanel = BuildFilterPanel(view, frame);
    // Added after the anchors and positions are final, because the place where a button stands now
    // is the one it slides to. The sign gives the side it comes from: negative X from the left,
    // positive X from the right, negative Y from below. The scenery row and the export options are
    // not added, so they stand still.
    SlideIn& slide = capture->_slideIn;
    slide.Add(capture->_btnBack.Get(), SlideIn::Axis::X, -CaptureController::kSlideSide);
    slide.Add(capture->_btnFlip.Get(), SlideIn::Axis::X, CaptureController::kSlideSide);
    slide.Add(capture->_btnCopyCode.Get(), SlideIn::Axis::X, CaptureController::kSlideSide);
    for (engine::GameObject* button :
         {capture->_btnDownload.Get(), capture->_btnSave.Get(), capture->_btnCapture.Get()}) {
        slide.Add(button, SlideIn::Axis::Y, -CaptureController::kSlideButtons);
    }
    slide.Add(capture->_filterPanel->GetGameObject(), SlideIn::Axis::Y,
              -CaptureController::kSlidePanel);
    // Hidden last, once everything is wired; the screen stays out of sight until the controller
    // shows it.
    view->SetActive(false);
    return capture;
}
