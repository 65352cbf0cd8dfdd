/*
 * Dresses and mirrors the couple in the photo frame and tints the filter overlay. The sign of the
 * couple's localScale.x is the mirror state: Init sets it from the stored currentFlip, FlipDoll
 * turns it and writes it back, and Flip reads it. Without a couple, Init and FlipDoll do nothing
 * and Flip gives 1.
 */
#include "game/gallery/CaptureFrame.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "game/data/CurrentColors.h"
#include "game/data/DataCenter.h"
#include "game/data/UserData.h"
#include "game/dressing/CoupleDollController.h"
#include "game/dressing/DollController.h"

void CaptureFrame::Init(const std::vector<std::string>& girlData,
                        const std::vector<std::string>& boyData) {
    CoupleDollController* couple = coupleDollCapture.Get();
    if (!couple) {
        return;
    }
    couple->InitDataCoupleDoll(girlData, boyData);
    if (DollController* girl = couple->GetDollGirl()) {
        girl->SetColorText(CurrentColors::Get(DollType::GIRL));
    }
    if (DollController* boy = couple->GetDollBoy()) {
        boy->SetColorText(CurrentColors::Get(DollType::BOY));
    }
    UserData* userData = UserData::Instance();
    // Only a negative currentFlip mirrors; 0, or no UserData at all, counts as unmirrored.
    const float flip = userData && userData->currentFlip < 0 ? -1.0f : 1.0f;
    engine::Vec3& scale = couple->Transform().localScale;
    // The old sign is dropped first, so a second Init does not undo the mirror: -0.8 with flip -1
    // stays -0.8.
    scale.x = std::fabs(scale.x) * flip;
}

void CaptureFrame::FlipDoll() {
    CoupleDollController* couple = coupleDollCapture.Get();
    if (!couple) {
        return;
    }
    engine::Vec3& scale = couple->Transform().localScale;
    scale.x = -scale.x;
    if (UserData* userData = UserData::Instance()) {
        userData->currentFlip = scale.x > 0 ? 1.0f : -1.0f;
    }
}

float CaptureFrame::Flip() const {
    CoupleDollController* couple = coupleDollCapture.Get();
    return couple && couple->Transform().localScale.x < 0 ? -1.0f : 1.0f;
}

void CaptureFrame::ChangeFilterImageColor(FilterColor filterColor, float alpha) {
    engine::Image* overlay = _filterImage.Get();
    if (!overlay) {
        return;
    }
    engine::Color color = overlay->color;
    DataCenter* data = DataCenter::Instance();
    const auto index = static_cast<size_t>(filterColor);
    // A colour beyond the list keeps the overlay's present colour and changes its alpha alone.
    if (data && index < data->ListColorFilter.size()) {
        color = data->ListColorFilter[index];
    }
    color.a = filterColor == FilterColor::None ? 0.0f : alpha;
    overlay->color = color;
}
