#include "game/dressing/BackgroundController.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "game/data/Slave.h"
#include "game/dressing/CatalogueBtn.h"
#include "game/dressing/CatalogueSession.h"
#include "game/dressing/DollController.h"

namespace {

using ITEM_TYPE = Configs::ITEM_TYPE;

constexpr std::string_view kNoneCode = "00";

// The entry of a data list, or "" where the list is shorter.
const std::string& Entry(const std::vector<std::string>& list, ITEM_TYPE type) {
    static const std::string empty;
    const size_t index = static_cast<size_t>(type);
    return index < list.size() ? list[index] : empty;
}

// The link with its item code replaced by 00 (a link shorter than a code becomes "00").
void SetNoneCode(std::string& link) {
    if (link.size() < 2) {
        link = kNoneCode;
        return;
    }
    link.replace(link.size() - 2, 2, kNoneCode);
}

// The category of the session's open tab, if a session shows one.
const CatalogueBtn* OpenTab() {
    CatalogueSession* session = CatalogueSession::Current();
    return session ? session->CurrentCatalogueBtn() : nullptr;
}

void BuildPicturePath(std::string& path, const std::string& link, ITEM_TYPE itemType) {
    path.clear();
    if (link.size() < 2) {
        return;
    }
    const std::string_view code = std::string_view(link).substr(link.size() - 2);
    if (code == kNoneCode) {
        return;
    }
    const std::string folder = Slave::GetNameParentFolder(itemType);
    path += BackgroundController::kRootFolder;
    path += folder;
    path += '/';
    path += folder;
    path += code;
}

}  // namespace

void BackgroundController::Attach(DollController& dollController) {
    engine::Ref<BackgroundController> self(this);
    DollController::BackgroundLink link;
    link.object = GetGameObject();
    link.UpdateBackground = [self](const std::vector<std::string>& listData, DollController& doll,
                                   bool isChooseItem) {
        if (BackgroundController* controller = self.Get()) {
            controller->UpdateBackground(listData, doll, isChooseItem);
        }
    };
    dollController.SetBackgroundController(std::move(link));
}

void BackgroundController::UpdateBackground(const std::vector<std::string>& listData,
                                            DollController& dollController, bool isChooseItem) {
    // Copies: listData is normally the doll's own list, which ChangeSkin below refills.
    _scenery = Entry(listData, ITEM_TYPE::SCENERY);
    _plain = Entry(listData, ITEM_TYPE::PLAIN);
    _pattern = Entry(listData, ITEM_TYPE::PATTERN);
    _gradient = Entry(listData, ITEM_TYPE::GRADIENT);

    if (isChooseItem) {
        if (const CatalogueBtn* tab = OpenTab()) {
            // A scenery covers the whole screen, so it and a plain colour exclude each other.
            if (tab->GetCatalougeItemType() == ITEM_TYPE::SCENERY) {
                SetNoneCode(_plain);
                dollController.ChangeSkin(_plain, ITEM_TYPE::PLAIN, false);
            } else if (tab->GetCatalougeItemType() == ITEM_TYPE::PLAIN) {
                SetNoneCode(_scenery);
                dollController.ChangeSkin(_scenery, ITEM_TYPE::SCENERY, false);
            }
        }
    }

    // A ChangeSkin above has already redrawn through this controller with the same four links
    // (now stored in the doll); the layers are drawn here in any case.
    SetBackgroundSprite(sceneryImage.Get(), _scenery, ITEM_TYPE::SCENERY);
    SetBackgroundSprite(plainImage.Get(), _plain, ITEM_TYPE::PLAIN);
    SetBackgroundSprite(patternImage.Get(), _pattern, ITEM_TYPE::PATTERN);
    SetBackgroundSprite(gradientImage.Get(), _gradient, ITEM_TYPE::GRADIENT);
}

void BackgroundController::UpdateBackground(DollController& dollController) {
    const std::vector<std::string>& data = dollController.GetDollData();
    _scenery = Entry(data, ITEM_TYPE::SCENERY);
    SetBackgroundSprite(sceneryImage.Get(), _scenery, ITEM_TYPE::SCENERY);
}

void BackgroundController::SetBackgroundSprite(engine::Image* image, const std::string& link,
                                               ITEM_TYPE itemType) {
    if (!image) {
        return;
    }
    BuildPicturePath(_path, link, itemType);
    if (_path.empty()) {
        image->Object().SetActive(false);
        return;
    }
    engine::Resources* resources = engine::Resources::Current();
    image->sprite = resources ? resources->LoadSprite(_path) : nullptr;
    // A missing picture leaves the layer empty rather than a plain white sheet.
    image->Object().SetActive(image->sprite != nullptr);
}

std::string BackgroundController::PicturePath(const std::string& link, ITEM_TYPE itemType) {
    std::string path;
    BuildPicturePath(path, link, itemType);
    return path;
}
