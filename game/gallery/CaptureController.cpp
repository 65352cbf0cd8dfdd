/*
 * Runs the photo screen: it dresses a couple in a frame, offers sceneries and export options,
 * writes the frame out as a PNG and stores the couple as a gallery record. Init hands over both
 * dolls' link lists, which the scenery buttons and the gallery save read. A picked scenery goes
 * through StoreScenery into the session's girl and the frame's girl; RefreshDollData copies the
 * dolls back into the lists, so it has to run before a save that should include the change. An
 * export passes from OnClickButtonCapture through CaptureRoutine, ExportNow and DrawPicture to
 * WritePicture, with _exporting refusing further taps until it starts drawing.
 */
#include "game/gallery/CaptureController.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/FreedMemory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Png.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderSystem.h"
#include "game/data/CurrentColors.h"
#include "game/data/DataCenter.h"
#include "game/data/OutfitCode.h"
#include "game/data/Slave.h"
#include "game/data/UserData.h"
#include "game/dressing/BackgroundController.h"
#include "game/dressing/CoupleDollController.h"
#include "game/dressing/CoupleZoom.h"
#include "game/dressing/DollController.h"
#include "game/dressing/GalleryLinks.h"
#include "game/gallery/BtnBgController.h"
#include "game/gallery/CaptureFrame.h"
#include "game/gallery/CopyCode.h"
#include "game/gallery/FilterPanel.h"
#include "game/gallery/PhotoName.h"
#include "game/services/SDKManager.h"
#include "game/shell/audio/SFXManager.h"
#include "game/shell/popups/UIManager.h"
#include "game/shell/ui/LayoutHelpers.h"
#include "game/shell/ui/UiParts.h"

namespace {

using ITEM_TYPE = Configs::ITEM_TYPE;
using LayoutHelpers::SetActive;
using QuillmereSDK::SDKManager;

// The item code (last two characters as a number) of a link; -1 when there is none.
int CodeOf(const std::string& link) {
    // "GirlScenery07" gives 7. A link under two characters, or one whose last two characters are
    // not both digits, gives -1, which is distinct from code 00, the "none" item.
    if (link.size() < 2) {
        return -1;
    }
    const char tens = link[link.size() - 2];
    const char ones = link[link.size() - 1];
    if (tens < '0' || tens > '9' || ones < '0' || ones > '9') {
        return -1;
    }
    return (tens - '0') * 10 + (ones - '0');
}

// "Couple " + the lowest number no saved couple is named with, so a deletion or a rename frees
// its number instead of a later save repeating a name.
std::string FirstFreeCoupleName(const GalleryData& gallery) {
    static constexpr std::string_view kPrefix = "Couple ";
    // With the three names "Couple 1", "Couple 3" and "Picnic", slots 1 and 3 are marked and the
    // result is "Couple 2". The vector has count + 2 slots because slot 0 stays unused and count +
    // 1 must be a valid index.
    const int count = gallery.GetDataCount();
    // Of count records at least one of the numbers 1 ... count + 1 is free.
    std::vector<bool> taken(static_cast<size_t>(count) + 2, false);
    for (int i = 0; i < count; ++i) {
        const std::string_view name = gallery.GetDollByIndex(i)->DollName;
        if (!name.starts_with(kPrefix)) {
            continue;
        }
        const std::string_view digits = name.substr(kPrefix.size());
        int number = 0;
        // from_chars reports an error for an empty string and for a number too large for int, so
        // such names are skipped. Because the error is tested first, digits[0] is read only when
        // there is at least one character.
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // Only the exact form a save writes: "Couple 03" or "Couple 2b" hold no number.
        if (error == std::errc{} && end == digits.data() + digits.size() && digits[0] != '0' &&
            number >= 1 && number <= count + 1) {
            taken[static_cast<size_t>(number)] = true;
        }
    }
    int number = 1;
    // Needs no bounds check: count records mark at most count of the slots 1 to count + 1, so the
    // loop meets a free one before the end.
    while (taken[static_cast<size_t>(number)]) {
        ++number;
    }
    return std::string(kPrefix) + std::to_string(number);
}

// Turns a link into the "none" item of its own kind by swapping the last two characters:
// "GirlPlain07" becomes "GirlPlain00". A link shorter than two characters comes back unchanged. It
// works on its own copy, so the caller's list is not altered.
std::string WithNoneCode(std::string link) {
    if (link.size() >= 2) {
        link.replace(link.size() - 2, 2, "00");
    }
    return link;
}

}  // namespace

void CaptureController::PlayButtonSound() {
    if (SFXManager* sfx = SFXManager::Instance()) {
        sfx->PlaySound(Configs::SOUND_INDEX::BUTTON, 1.0f);
    }
}

bool CaptureController::IsShown() const {
    engine::GameObject* view = _view.Get();
    return view && view->ActiveSelf();
}

// Hiding also drops the export flag, so an export that was asked for before the screen closed
// cannot make OnClickButtonCapture refuse taps after it is opened again.
void CaptureController::Show(bool isShow) {
    SetActive(_view, isShow);
    if (!isShow) {
        _exporting = false;
    }
}

// The couple of the dress-up session, reached through a callback in GalleryLinks. Null when there
// are no links, when the callback is not set or when it returns none, so callers test the result
// and may fall back to FrameCouple.
CoupleDollController* CaptureController::SessionCouple() const {
    GalleryLinks* links = GalleryLinks::Get();
    return links && links->sessionCouple ? links->sessionCouple() : nullptr;
}

// The photo's own couple, separate from the session's: exports and the copied code are taken from
// this one.
CoupleDollController* CaptureController::FrameCouple() const {
    CaptureFrame* frame = _captureFrame.Get();
    return frame ? frame->coupleDollCapture.Get() : nullptr;
}

DollController* CaptureController::SessionGirl() const {
    CoupleDollController* couple = SessionCouple();
    return couple ? couple->GetDollGirl() : nullptr;
}

// Opens the screen on a couple. indexDollEdit is the gallery record a save will overwrite, or -1
// to add a new one. The lists are stored first because both the frame and LoadItemBGButton read
// them further down.
void CaptureController::Init(const std::vector<std::string>& dollGirlData,
                             const std::vector<std::string>& dollBoyData, int indexDollEdit) {
    _indexDollEdit = indexDollEdit;
    _listDollGirlData = dollGirlData;
    _listDollBoyData = dollBoyData;
    // Dressing the frame's girl also draws her four background layers, the photo's backdrop.
    if (CaptureFrame* frame = _captureFrame.Get()) {
        frame->Init(_listDollGirlData, _listDollBoyData);
    }
    if (FilterPanel* panel = _filterPanel.Get()) {
        panel->ShowCurrentFilter();
    }
    if (CoupleZoom* zoom = _coupleZoom.Get()) {
        zoom->Reset();
    }
    SetActive(frameImage2, true);
    SetActive(layButtons, true);
    SetActive(_filterPanel, true);
    // The folder button comes back only after an export of this visit has been saved, since
    // ExportNow decides it from that result.
    SetActive(_btnOpenFolder, false);
    RefreshExportOptions();
    LoadItemBGButton();
    _slideIn.Run(Configs::TIME_MOVE_BUTTON, kSlideTime);
}

// Replaces what the next save will write without redressing the frame or rebuilding the buttons,
// unlike Init.
void CaptureController::GetUpdateDataDoll(const std::vector<std::string>& dollGirlData,
                                          const std::vector<std::string>& dollBoyData,
                                          int indexDollEdit) {
    _listDollGirlData = dollGirlData;
    _listDollBoyData = dollBoyData;
    _indexDollEdit = indexDollEdit;
}

// Rebuilds the row of scenery buttons. Old buttons are recycled before the holder and prefab are
// checked, so with either of them absent the row ends up empty rather than stale.
void CaptureController::LoadItemBGButton() {
    DataCenter* data = DataCenter::Instance();
    if (!data) {
        return;
    }
    if (data->GetPreview(ITEM_TYPE::SCENERY, DollType::GIRL).empty()) {
        engine::Log::Info("Reload Data item preview");
        data->LoadPreview();
    }
    // Taken only after the possible LoadPreview above, so the loop below sees the reloaded list.
    const DataCenter::SpriteList& previews = data->GetPreview(ITEM_TYPE::SCENERY, DollType::GIRL);
    engine::ObjectPool& pool = engine::ObjectPool::Get();
    for (const auto& ref : _listBtnBg) {
        if (BtnBgController* button = ref.Get()) {
            pool.Recycle(button->GetGameObject());
        }
    }
    _listBtnBg.clear();
    engine::GameObject* holder = _bgContentHolder.Get();
    if (!holder || !_prfItemBtnBg.build) {
        return;
    }
    // A list too short to hold a scenery entry gives -1, the same value CodeOf gives for a link
    // without a code.
    const auto sceneryIndex = static_cast<size_t>(ITEM_TYPE::SCENERY);
    const int worn =
        sceneryIndex < _listDollGirlData.size() ? CodeOf(_listDollGirlData[sceneryIndex]) : -1;
    float x = 0;
    for (size_t i = 0; i < previews.size(); ++i) {
        const std::shared_ptr<engine::Sprite>& preview = previews[i];
        // A missing picture takes no room in the row, because x moves on only for a placed button.
        // The later buttons still get their index in the full preview list, not their position in
        // the row.
        if (!preview) {
            continue;
        }
        engine::GameObject* object = pool.Spawn(_prfItemBtnBg, holder);
        auto* button = object ? object->GetComponent<BtnBgController>() : nullptr;
        if (!button) {
            continue;
        }
        object->SetName(preview->name);
        engine::RectTransform& rt = object->Transform();
        // Anchor and pivot both sit at the left middle, so x is directly the button's left edge
        // measured from the left of the holder.
        rt.SetAnchor({0, 0.5f});
        rt.pivot = {0, 0.5f};
        rt.anchoredPosition = {x, 0};
        x += rt.sizeDelta.x + 20;
        button->_captureController = this;
        const bool isNone = preview->name.size() >= 2 &&
                            preview->name.compare(preview->name.size() - 2, 2, "00") == 0;
        // Chosen by the worn item's code, so a preview list that does not start at 00 still
        // marks the right button.
        button->Init(static_cast<int>(i), isNone, preview, preview->name, ITEM_TYPE::SCENERY,
                     CodeOf(preview->name) == worn);
        _listBtnBg.emplace_back(button);
    }
    engine::RectTransform& content = holder->Transform();
    // Removes the gap added after the last button: three buttons 100 wide leave x at 360 and the
    // content 340 wide. With no buttons x - 20 would be -20, so the width is held at 0.
    content.sizeDelta = {std::max(0.0f, x - 20), content.sizeDelta.y};
}

void CaptureController::OffChooseItemBg() {
    for (const auto& ref : _listBtnBg) {
        if (BtnBgController* button = ref.Get()) {
            button->SetBgChosen(false);
        }
    }
}

// Puts the scenery on the session's girl, so that it outlives this screen, and on the frame's
// girl, so that the photo shows it. Either may be absent and is then skipped. A real scenery first
// sets the plain colour to its "00" item; choosing "none" leaves the plain colour as it was.
void CaptureController::StoreScenery(const std::string& sceneryLink, bool isNone) {
    const auto plainIndex = static_cast<size_t>(ITEM_TYPE::PLAIN);
    CoupleDollController* frameCouple = FrameCouple();
    for (DollController* girl :
         {SessionGirl(), frameCouple ? frameCouple->GetDollGirl() : nullptr}) {
        if (!girl) {
            continue;
        }
        // Not as a catalogue choice: that rule reads the session's open tab, and an open PLAIN
        // tab would clear the scenery just chosen. The scenery-over-plain rule is applied here.
        if (!isNone) {
            const std::vector<std::string>& data = girl->GetDollData();
            if (plainIndex < data.size()) {
                // WithNoneCode receives a copy of the link, so ChangeSkin is free to change the
                // doll's list that `data` refers to.
                girl->ChangeSkin(WithNoneCode(data[plainIndex]), ITEM_TYPE::PLAIN, false);
            }
        }
        girl->ChangeSkin(sceneryLink, ITEM_TYPE::SCENERY, false);
    }
}

// Redraws the backdrop from a girl's current links, preferring the session's girl and using the
// frame's when there is no session. It reads the dolls and not the stored lists, so it should
// follow StoreScenery.
void CaptureController::ChangeBackGround() {
    BackgroundController* background = _backgroundController.Get();
    if (!background) {
        return;
    }
    DollController* girl = SessionGirl();
    if (!girl) {
        CoupleDollController* frameCouple = FrameCouple();
        girl = frameCouple ? frameCouple->GetDollGirl() : nullptr;
    }
    if (girl) {
        // All four layers: a scenery picked here may have taken the plain colour off.
        background->UpdateBackground(girl->GetDollData(), *girl, false);
    }
}

// Brings the stored lists up to date with the dolls, since HandleSaveCharacter writes the lists
// and never looks at the dolls. The session's couple also supplies the record index; with only the
// frame's couple the present index is kept. If either doll is missing nothing changes, so the two
// lists always come from the same couple.
void CaptureController::RefreshDollData() {
    CoupleDollController* couple = SessionCouple();
    const int index = couple ? couple->GetIndexDollEdit() : _indexDollEdit;
    if (!couple) {
        couple = FrameCouple();
    }
    if (!couple || !couple->GetDollGirl() || !couple->GetDollBoy()) {
        return;
    }
    // Copies: a doll refills its list whenever it is read again.
    const std::vector<std::string> girl = couple->GetDollGirl()->GetDollData();
    const std::vector<std::string> boy = couple->GetDollBoy()->GetDollData();
    GetUpdateDataDoll(girl, boy, index);
}

void CaptureController::SpawnFXChangeBg() {
    engine::GameObject* parent = frameImage2.Get();
    if (!parent || !_changeBG1.build) {
        return;
    }
    engine::ObjectPool::Get().Spawn(_changeBG1, parent);
    // The second effect starts one frame after the first, which needs a routine because this call
    // returns at once.
    StartRoutine(SpawnFXSecond());
}

engine::Routine CaptureController::SpawnFXSecond() {
    co_await engine::NextFrame();
    // Looked up again after the wait: the frame may have been destroyed during that frame, and a
    // pointer kept from before it would dangle.
    engine::GameObject* parent = frameImage2.Get();
    if (parent && _changeBG2.build) {
        engine::ObjectPool::Get().Spawn(_changeBG2, parent);
    }
}

void CaptureController::OnClickButtonCapture() {
    PlayButtonSound();
    SDKManager::AddTrackingEvent("ev_btn_download");
    // The flag is set from the tap until ExportNow begins, so a double tap starts one routine. The
    // sound and the tracking event come before this test and therefore happen for a refused tap
    // too.
    if (_exporting) {
        return;
    }
    _exporting = true;
    HideForCapture();
    StartRoutine(CaptureRoutine());
}

engine::Routine CaptureController::CaptureRoutine() {
    // The frame drawn with the buttons hidden is the one captured.
    co_await engine::EndOfFrame();
    ExportNow();
}

void CaptureController::HideForCapture() {
    SetActive(layButtons, false);
    SetActive(_filterPanel, false);
    SetActive(frameImage2, false);
}

void CaptureController::ShowAfterCapture() {
    SetActive(layButtons, true);
    SetActive(_filterPanel, true);
}

// The box around the frame's four world corners. Taking minimum and maximum over all of them gives
// a positive size even if the frame is mirrored or turned. Without a frame the result is an empty
// rectangle.
engine::Rect CaptureController::FrameArea() const {
    engine::GameObject* frame = _rectCaptureFrame.Get();
    if (!frame) {
        return {};
    }
    engine::Vec2 corners[4];
    frame->Transform().WorldCorners(corners);
    engine::Vec2 lo = corners[0];
    engine::Vec2 hi = corners[0];
    for (const engine::Vec2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

namespace {

// Rows read back at a time: small beside a 4x picture, large enough that each read is cheap.
constexpr int kExportStripRows = 256;

// The render target holds colours multiplied by their coverage (each blend onto the clear
// target adds colour x alpha); a PNG wants them straight, or every soft edge turns dark.
void Unpremultiply(engine::Bitmap& picture) {
    uint8_t* p = picture.rgba.data();
    const size_t pixels = static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height);
    // A half-covered pixel with alpha 128 and stored red 64 becomes (64 * 255 + 64) / 128 = 128;
    // adding a / 2 rounds to the nearest value. Alpha 0 has no colour to recover and would divide
    // by zero, so it is set to black, and alpha 255 is already right.
    for (size_t i = 0; i < pixels; ++i, p += 4) {
        const unsigned a = p[3];
        if (a == 0) {
            p[0] = p[1] = p[2] = 0;
        } else if (a < 255) {
            for (int c = 0; c < 3; ++c) {
                // The cap matters when a stored colour is slightly above its alpha: 130 at alpha
                // 128 works out as 259, which would wrap round to 3 in a byte.
                p[c] = static_cast<uint8_t>(std::min(255u, (p[c] * 255u + a / 2) / a));
            }
        }
    }
}

// Switches objects off for one picture and back to what they were afterwards.
class LeftOut {
  public:
    void Add(engine::GameObject* object) {
        // Only an object that was on is remembered, so one already hidden before the picture stays
        // hidden after it.
        if (object && object->ActiveSelf()) {
            object->SetActive(false);
            _objects.emplace_back(object);
        }
    }
    // Runs on every way out of the scope that holds it. Objects are kept as Refs, so one destroyed
    // in the meantime is skipped.
    ~LeftOut() {
        for (const auto& ref : _objects) {
            if (engine::GameObject* object = ref.Get()) {
                object->SetActive(true);
            }
        }
    }
    LeftOut() = default;
    // A copy would switch the objects back on when it is destroyed, possibly while the picture is
    // still being drawn.
    LeftOut(const LeftOut&) = delete;
    LeftOut& operator=(const LeftOut&) = delete;

  private:
    std::vector<engine::Ref<engine::GameObject>> _objects;
};

}  // namespace

// Draws the frame at width x height pixels and passes the rows to `strip` in bands of at most
// kExportStripRows, together with the band's first row. It returns false with nothing drawn when
// there is no renderer, no frame or an empty size. Objects hidden or moved for the picture are the
// ones on screen, so they are put back before it returns.
bool CaptureController::DrawPicture(int width, int height,
                                    const std::function<bool(engine::Bitmap&, int)>& strip) {
    engine::UiRenderSystem* ui = engine::UiRenderSystem::Current();
    engine::GameObject* frame = _rectCaptureFrame.Get();
    const engine::Rect area = FrameArea();
    if (!ui || !frame || width <= 0 || height <= 0) {
        return false;
    }
    LeftOut leftOut;
    // A transparent picture leaves out the frame's backdrop, the background layers and the colour
    // filter's image, so the area around the dolls keeps alpha 0.
    if (exportTransparent) {
        leftOut.Add(_frameBackdrop.Get());
        if (BackgroundController* background = _backgroundController.Get()) {
            leftOut.Add(background->GetGameObject());
        }
        if (CaptureFrame* captureFrame = _captureFrame.Get(); captureFrame) {
            if (engine::Image* filter = captureFrame->_filterImage.Get()) {
                leftOut.Add(&filter->Object());
            }
        }
    }
    // One doll alone stands in the middle of the frame for the picture.
    engine::RectTransform* moved = nullptr;
    engine::Vec2 movedFrom;
    if (CoupleDollController* couple = FrameCouple();
        couple && exportSubject != ExportSubject::Couple) {
        DollController* shown =
            exportSubject == ExportSubject::Girl ? couple->GetDollGirl() : couple->GetDollBoy();
        DollController* hidden =
            exportSubject == ExportSubject::Girl ? couple->GetDollBoy() : couple->GetDollGirl();
        if (hidden) {
            leftOut.Add(hidden->GetGameObject());
        }
        if (shown) {
            moved = &shown->Transform();
            // Only x is changed, so the doll keeps its height in the frame; the old position is
            // restored once the drawing is done.
            movedFrom = moved->anchoredPosition;
            moved->anchoredPosition = {0, movedFrom.y};
        }
    }
    // Only the frame: the screen around it and a toast or popup over it are not the photo's.
    // Drawn at the picture's own size from the doll pages, so a larger picture gets more detail
    // rather than bigger pixels.
    const engine::Rect whole{area.x, area.y, static_cast<float>(static_cast<int>(area.width)),
                             static_cast<float>(static_cast<int>(area.height))};
    const engine::Color clear = exportTransparent ? engine::Color::Clear() : engine::Color::Black();
    const bool transparent = exportTransparent;
    const bool drawn = ui->CaptureAreaInStrips(whole, width, height, frame, clear, kExportStripRows,
                                               [&](engine::Bitmap& rows, int firstRow) {
                                                   if (transparent) {
                                                       Unpremultiply(rows);
                                                   }
                                                   return strip(rows, firstRow);
                                               });
    if (moved) {
        moved->anchoredPosition = movedFrom;
    }
    return drawn;
}

// Exports at once and returns whether the album took the picture. It can be called without the
// capture button, which is why it hides the controls itself even though OnClickButtonCapture has
// already done so.
bool CaptureController::ExportNow() {
    _exporting = false;
    HideForCapture();
    const engine::Rect area = FrameArea();
    // Bounds the picture size even if exportScale was set directly and not through SetExportScale.
    const int scale = std::clamp(exportScale, 1, 4);
    const int width = static_cast<int>(area.width) * scale;
    const int height = static_cast<int>(area.height) * scale;
    // The photo is never zoomed, whatever the screen shows.
    const CoupleZoom::Unzoomed unzoomed(_coupleZoom.Get());
    // Encoded as it is read back: only the render target and one strip are ever in memory
    // beside the growing PNG.
    bool drawn = false;
    {
        // The inner block ends the writer's life before ReturnFreedMemory is called, so its
        // buffers are already released by then.
        engine::PngRowWriter writer(width, height, exportTransparent);
        drawn = DrawPicture(width, height, [&writer](engine::Bitmap& rows, int) {
            return writer.WriteRows(rows.rgba.data(), rows.height);
        });
        // A failed drawing leaves imageBytes empty, and WritePicture takes that as its sign to
        // report failure, so a half-written PNG is never saved.
        imageBytes = drawn ? writer.Finish() : std::vector<uint8_t>{};
    }
    _lastWidth = drawn ? width : 0;
    _lastHeight = drawn ? height : 0;
    ShowAfterCapture();
    const bool saved = WritePicture(_lastWidth, _lastHeight);
    // The target and strips go back to the system: the encoded bytes are all that is kept.
    engine::ReturnFreedMemory();
    // Must follow WritePicture, which sets imageFolder. The button needs a saved photo, a known
    // folder and a platform that can open folders.
    SetActive(_btnOpenFolder, saved && !imageFolder.empty() && engine::Platform::Get() &&
                                  engine::Platform::Get()->folderOpener);
    if (UIManager* uiManager = UIManager::Instance()) {
        uiManager->ShowToast(saved ? SavedToast(imageFolder) : std::string(kToastFailed));
    }
    return saved;
}

std::string CaptureController::SavedToast(const std::filesystem::path& folder) {
    if (folder.empty()) {
        return kToastSaved;
    }
    std::string shown = folder.string();
    // The home folder as ~, so the part that tells the folders apart fits the toast.
    if (const char* home = std::getenv("HOME"); home && *home) {
        const std::string prefix = std::filesystem::path(home).lexically_normal().string();
        // With HOME at /home/me, "/home/me/Pictures" is shown as "~/Pictures". Requiring a slash
        // right after the prefix keeps "/home/me2/Pictures" whole.
        if (shown.size() > prefix.size() && shown.starts_with(prefix) &&
            shown[prefix.size()] == '/') {
            shown = "~" + shown.substr(prefix.size());
        }
    }
    return kToastSavedTo + shown;
}

bool CaptureController::WritePicture(int width, int height) {
    // Cleared before anything can fail, so after a failed export OnClickOpenFolder has no folder
    // left over from an earlier photo.
    imageFolder.clear();
    if (imageBytes.empty()) {
        engine::Log::Error("The photo could not be drawn; nothing was saved.");
        return false;
    }
    imageName =
        PhotoName::Make(engine::Engine::Current() ? engine::Engine::Current()->Calendar().Now()
                                                  : engine::CalendarClock().Now());
    engine::Platform* platform = engine::Platform::Get();
    if (!platform) {
        engine::Log::Error("There is no platform to save the photo " + imageName + " to.");
        return false;
    }
    // The cache copy is a scratch file: the album's copy is the player's.
    imagePath.clear();
    if (!platform->info.cacheDir.empty()) {
        // The error code is not examined: if the folder could not be made, opening the file fails
        // and the stream test below catches it.
        std::error_code ec;
        std::filesystem::create_directories(platform->info.cacheDir, ec);
        const std::filesystem::path path = platform->info.cacheDir / imageName;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(imageBytes.data()),
                  static_cast<std::streamsize>(imageBytes.size()));
        // Closed before the test because closing writes out what is still buffered, and a full
        // disk may show only then.
        out.close();
        if (out) {
            imagePath = path.string();
        } else {
            engine::Log::Warning("The cache copy of the photo could not be written to " +
                                 path.string() + ".");
        }
        // Large pictures add up: only the newest few scratch copies stay.
        PhotoName::KeepNewest(platform->info.cacheDir, kCacheCopiesKept);
    }
    // Success depends on the album alone. A failed cache copy only logs a warning, and a good
    // cache copy does not make up for a missing album.
    if (!platform->album) {
        engine::Log::Error("There is no photo album to save " + imageName + " to.");
        return false;
    }
    const bool saved = platform->album->Save(imageBytes, imageName, platform->info.displayName);
    if (saved) {
        imageFolder = platform->album->Folder(platform->info.displayName);
        engine::Log::Info("Exported " + imageName + " (" + std::to_string(width) + " x " +
                          std::to_string(height) + (exportTransparent ? ", RGBA" : ", RGB") + ").");
    }
    return saved;
}

void CaptureController::SetExportScale(int scale) {
    // A scale not listed in kExportScales is ignored without a sound, and the earlier choice
    // stays.
    if (std::find(std::begin(kExportScales), std::end(kExportScales), scale) ==
        std::end(kExportScales)) {
        return;
    }
    PlayButtonSound();
    exportScale = scale;
    RefreshExportOptions();
}

// Silent, unlike the other two setters; the click handler below plays the sound itself.
void CaptureController::SetExportTransparent(bool transparent) {
    exportTransparent = transparent;
    RefreshExportOptions();
}

void CaptureController::OnClickTransparentBackground() {
    PlayButtonSound();
    SetExportTransparent(!exportTransparent);
}

void CaptureController::SetExportSubject(ExportSubject subject) {
    PlayButtonSound();
    exportSubject = subject;
    RefreshExportOptions();
}

// Steps from couple to girl to boy and back to couple. SetExportSubject plays the button sound, so
// playing it here as well would double it.
void CaptureController::OnClickExportSubject() {
    switch (exportSubject) {
        case ExportSubject::Couple:
            SetExportSubject(ExportSubject::Girl);
            break;
        case ExportSubject::Girl:
            SetExportSubject(ExportSubject::Boy);
            break;
        case ExportSubject::Boy:
            SetExportSubject(ExportSubject::Couple);
            break;
    }
}

const char* CaptureController::SubjectLabel(ExportSubject subject) {
    switch (subject) {
        case ExportSubject::Girl:
            return "Girl only";
        case ExportSubject::Boy:
            return "Boy only";
        case ExportSubject::Couple:
            break;
    }
    // Outside the switch so that every path returns a label, including a value that is none of the
    // three subjects.
    return "Couple";
}

void CaptureController::RefreshExportOptions() {
    if (engine::Text* label = _subjectLabel.Get()) {
        label->SetText(SubjectLabel(exportSubject));
    }
    static const std::shared_ptr<engine::Sprite> none;
    const std::shared_ptr<engine::Sprite> on = UiParts::FindSprite("Ui/Button/PillPink");
    const std::shared_ptr<engine::Sprite> off = UiParts::FindSprite("Ui/Button/PillLilac");
    for (const OptionFace& option : _optionFaces) {
        engine::Image* face = option.face.Get();
        if (!face || !option.chosen) {
            continue;
        }
        const bool chosen = option.chosen(*this);
        // The two pictures are used only when both exist; otherwise all the buttons are told apart
        // by colour, so chosen and unchosen never mix the two styles.
        if (on && off) {
            face->sprite = chosen ? on : off;
        } else {
            face->color = chosen ? UiParts::kPink : UiParts::kLilac;
        }
    }
}

void CaptureController::OnClickOpenFolder() {
    PlayButtonSound();
    engine::Platform* platform = engine::Platform::Get();
    if (!platform || !platform->folderOpener || imageFolder.empty()) {
        return;
    }
    if (!platform->folderOpener->Open(imageFolder)) {
        if (UIManager* uiManager = UIManager::Instance()) {
            uiManager->ShowToast(kToastNoFolder);
        }
    }
}

// Stores the couple, counts the save and leads home; isShowGallery is handed to the home callback.
// Without user data it returns early, with nothing saved and the screen still open.
void CaptureController::HandleSaveCharacter(bool isShowGallery) {
    UserData* userData = UserData::Instance();
    if (!userData) {
        return;
    }
    const std::string boy = UserData::ConvertListToStringSkinData(_listDollBoyData);
    const std::string girl = UserData::ConvertListToStringSkinData(_listDollGirlData);
    GalleryData& gallery = userData->GalleryData;
    // -1 adds a record under a free name. Any other index overwrites that record, and no name is
    // passed for it.
    if (_indexDollEdit == -1) {
        gallery.AddDoll(girl, boy, FirstFreeCoupleName(gallery), userData->currentColorFilter,
                        userData->currentAlphaFilter, userData->currentFlip,
                        CurrentColors::Get(DollType::GIRL), CurrentColors::Get(DollType::BOY));
    } else {
        gallery.EditDoll(_indexDollEdit, girl, boy, userData->currentColorFilter,
                         userData->currentAlphaFilter, userData->currentFlip,
                         CurrentColors::Get(DollType::GIRL), CurrentColors::Get(DollType::BOY));
    }
    if (UIManager* ui = UIManager::Instance()) {
        ui->CheckDoTask(TaskType::SAVE_PHOTO);
    }
    const int count = userData->SaveDressUpCount() + 1;
    userData->SetSaveDressUpCount(count);
    // completed_level events stop after the twentieth save, while the ev_complete_level event
    // below is sent for each save: the 21st sends only the latter.
    if (count >= 1 && count <= 20) {
        SDKManager::PushAFEvent("completed_level_" + std::to_string(count));
    }
    SDKManager::AddTrackingEvent("ev_complete_level_" + std::to_string(count));
    // The photo screen is not part of the session's view, so it is put away here.
    Show(false);
    GalleryLinks* links = GalleryLinks::Get();
    if (links && links->showHomeAfterSave) {
        links->showHomeAfterSave(isShowGallery);
    } else {
        engine::Log::Warning("The photo screen has no way home.");
    }
    userData->SetNumWin(userData->NumWin() + 1);
    SDKManager::AddTrackingEvent("win_level_" + std::to_string(userData->StartLevelCount()));
}

void CaptureController::OnClickButtonSaveAvatar() {
    PlayButtonSound();
    SDKManager::AddTrackingEvent("ev_btn_save");
    HandleSaveCharacter(true);
}

void CaptureController::OnClickAdd() {
    UserData* userData = UserData::Instance();
    if (userData) {
        userData->SetTimePlayShowRate(userData->TimePlayShowRate() + 1);
    }
    PlayButtonSound();
    SDKManager::AddTrackingEvent("ev_btn_add");
    if (userData) {
        // Must come before HandleSaveCharacter, because adding a record raises the count. With
        // four records, 0 to 3, the new couple is expected at index 4, which is the count before
        // the save; an edited couple keeps its own index.
        userData->SetIndexCoupleShowHome(
            _indexDollEdit != -1 ? _indexDollEdit : userData->GalleryData.GetDataCount());
        userData->SetIsSaveImageFirstTime(true);
    }
    HandleSaveCharacter(false);
}

void CaptureController::OnClickButtonFlip() {
    PlayButtonSound();
    SDKManager::AddTrackingEvent("ev_btn_reflect");
    if (CaptureFrame* frame = _captureFrame.Get()) {
        frame->FlipDoll();
    }
}

// Only hides the screen. A scenery picked here was already put on the session's girl by
// StoreScenery, so going back does not undo it.
void CaptureController::OnClickButtonBack() {
    PlayButtonSound();
    Show(false);
}

void CaptureController::OnClickCopyCode() {
    PlayButtonSound();
    CoupleDollController* couple = FrameCouple();
    DollController* girl = couple ? couple->GetDollGirl() : nullptr;
    DollController* boy = couple ? couple->GetDollBoy() : nullptr;
    // The code describes a couple, so it is copied only when both dolls are there.
    if (!girl || !boy) {
        return;
    }
    ShareCode::Couple code;
    code.girl = OutfitCode::FromSkinNames(girl->GetDollData());
    code.boy = OutfitCode::FromSkinNames(boy->GetDollData());
    code.girlColours = girl->GetColorText();
    code.boyColours = boy->GetColorText();
    if (const UserData* userData = UserData::Instance()) {
        code.filter = userData->currentColorFilter;
        code.filterAlpha = userData->currentAlphaFilter;
        // Reduces the stored flip to its sign: -0.8 becomes -1, while 0 and positive values become
        // 1.
        code.flip = userData->currentFlip < 0 ? -1.0f : 1.0f;
    }
    CopyCode::ToClipboard(code);
}
