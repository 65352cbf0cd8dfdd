#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture.h"
#include "game/shell/screens/ICaptureController.h"
#include "game/shell/ui/SlideIn.h"

namespace engine {
class GameObject;
}

class BackgroundController;
class BtnBgController;
class CaptureFrame;
class CoupleDollController;
class CoupleZoom;
class DollController;
class FilterPanel;

namespace engine {
class Image;
class Text;
}  // namespace engine

// Who is in an exported picture.
enum class ExportSubject { Couple, Girl, Boy };

// The photo screen: the couple inside the photo frame, the scenery buttons, the colour filter,
// the mirror, and the export, save and add buttons. Export writes the frame as a PNG to the cache
// folder and hands it to the photo album: by default 24-bit RGB at the frame's size in canvas
// units; the export options draw it at 2 or 4 times that size (drawn at that size, not scaled
// up), as RGBA without the backdrop and the filter, or with one doll only. Save stores the couple
// in the gallery (and opens it); add stores it and shows it on home.
// CaptureLayout builds it; the dress-up session opens it through ICaptureController.
class CaptureController : public engine::Component, public ICaptureController {
  public:
    static constexpr const char* kToastSaved = "Photo saved to local album!";
    static constexpr const char* kToastFailed = "The photo could not be saved!";
    // Followed by the folder, when the album is one.
    static constexpr const char* kToastSavedTo = "Photo saved to ";
    static constexpr const char* kToastNoFolder = "The folder could not be opened!";
    static constexpr int kExportScales[] = {1, 2, 4};
    // Scratch copies of exports kept in the cache folder; older ones are removed.
    static constexpr size_t kCacheCopiesKept = 8;
    // How far the buttons start outside their places before they slide in.
    static constexpr float kSlideSide = 400;
    static constexpr float kSlideButtons = 400;
    static constexpr float kSlidePanel = 300;
    static constexpr float kSlideTime = 0.5f;

    engine::Ref<engine::GameObject> _view;
    engine::Ref<CaptureFrame> _captureFrame;
    engine::Ref<FilterPanel> _filterPanel;
    engine::Ref<engine::GameObject> layButtons;
    engine::Ref<engine::GameObject> frameImage2;
    engine::Ref<engine::GameObject> _btnBack;
    engine::Ref<engine::GameObject> _btnFlip;
    engine::Ref<engine::GameObject> _btnCopyCode;
    // Zoom and pan on the couple in the frame; the export draws it unzoomed.
    engine::Ref<CoupleZoom> _coupleZoom;
    // The add, export and save buttons, sliding in from below.
    engine::Ref<engine::GameObject> _btnCapture;
    engine::Ref<engine::GameObject> _btnDownload;
    engine::Ref<engine::GameObject> _btnSave;
    engine::Ref<engine::GameObject> _bgContentHolder;
    engine::ObjectTemplate _prfItemBtnBg;
    engine::Ref<BackgroundController> _backgroundController;
    engine::ObjectTemplate _changeBG1;
    engine::ObjectTemplate _changeBG2;
    engine::Ref<engine::GameObject> _bgPanel;
    // The frame's plain backdrop, left out of a transparent picture with the backgrounds.
    engine::Ref<engine::GameObject> _frameBackdrop;
    // Shown after an export when the platform can show the album's folder.
    engine::Ref<engine::GameObject> _btnOpenFolder;
    // The option buttons' faces, marked when chosen: scale 1, 2, 4 and transparent.
    struct OptionFace {
        engine::Ref<engine::Image> face;
        std::function<bool(const CaptureController&)> chosen;
    };
    std::vector<OptionFace> _optionFaces;
    // The subject button's label, naming who is in the picture.
    engine::Ref<engine::Text> _subjectLabel;
    // The photo frame's rectangle (the area that is exported).
    engine::Ref<engine::GameObject> _rectCaptureFrame;
    // The back and mirror buttons from the sides, the bottom buttons and the filter panel from
    // below; the layout adds them where it puts them.
    SlideIn _slideIn;

    std::vector<uint8_t> imageBytes;
    std::string imageName;
    std::string imagePath;
    // The folder the last picture went to (empty when the album is no folder).
    std::filesystem::path imageFolder;
    int _indexDollEdit = -1;
    // Export options, kept while the game runs.
    int exportScale = 1;
    bool exportTransparent = false;
    ExportSubject exportSubject = ExportSubject::Couple;
    std::vector<std::string> _listDollBoyData;
    std::vector<std::string> _listDollGirlData;
    std::vector<engine::Ref<BtnBgController>> _listBtnBg;

    // ICaptureController
    void Show(bool isShow) override;
    void Init(const std::vector<std::string>& dollGirlData,
              const std::vector<std::string>& dollBoyData, int indexDollEdit) override;
    void OffChooseItemBg() override;
    void ChangeBackGround() override;
    void GetUpdateDataDoll(const std::vector<std::string>& dollGirlData,
                           const std::vector<std::string>& dollBoyData, int indexDollEdit) override;
    void SpawnFXChangeBg() override;

    bool IsShown() const override;
    void LoadItemBGButton();

    // Buttons.
    void OnClickButtonCapture();
    void OnClickButtonSaveAvatar();
    void OnClickAdd();
    void OnClickButtonFlip();
    void OnClickButtonBack();
    void OnClickExportScale1() { SetExportScale(1); }
    void OnClickExportScale2() { SetExportScale(2); }
    void OnClickExportScale4() { SetExportScale(4); }
    void OnClickTransparentBackground();
    // Couple, girl only, boy only, and round again.
    void OnClickExportSubject();
    void OnClickOpenFolder();

    // Scales other than 1, 2 and 4 are ignored.
    void SetExportScale(int scale);
    void SetExportTransparent(bool transparent);
    void SetExportSubject(ExportSubject subject);
    // Marks the chosen option buttons.
    void RefreshExportOptions();
    static const char* SubjectLabel(ExportSubject subject);
    // The toast after a saved picture.
    static std::string SavedToast(const std::filesystem::path& folder);
    // The share code of the couple in the frame, as the photo would show it, to the clipboard.
    void OnClickCopyCode();

    // A scenery button's choice: stored in the session's girl and the frame's girl; a
    // scenery other than none also clears the plain colour, which would cover it.
    void StoreScenery(const std::string& sceneryLink, bool isNone);
    // Takes both dolls' current lists again (after a scenery change).
    void RefreshDollData();

    // The export without its wait for the end of the frame: hides the buttons, the filter
    // panel and the frame decoration, draws the frame, shows the buttons and the panel again,
    // encodes and writes the picture. True when the album stored it.
    bool ExportNow();
    // The frame's rectangle in canvas units (y up).
    engine::Rect FrameArea() const;
    // The size of the last export's picture; its pixels are let go once encoded, since a 4x
    // picture is tens of megabytes.
    int LastPictureWidth() const { return _lastWidth; }
    int LastPictureHeight() const { return _lastHeight; }

    void HandleSaveCharacter(bool isShowGallery);

  private:
    engine::Routine CaptureRoutine();
    engine::Routine SpawnFXSecond();
    void HideForCapture();
    void ShowAfterCapture();
    bool WritePicture(int width, int height);
    // Draws the picture and hands it on a strip of rows at a time, top to bottom (straight
    // colours); the whole picture is never read back at once. False when it couldn't be drawn.
    bool DrawPicture(int width, int height, const std::function<bool(engine::Bitmap&, int)>& strip);
    DollController* SessionGirl() const;
    CoupleDollController* SessionCouple() const;
    CoupleDollController* FrameCouple() const;
    static void PlayButtonSound();

    int _lastWidth = 0;
    int _lastHeight = 0;
    bool _exporting = false;
};
