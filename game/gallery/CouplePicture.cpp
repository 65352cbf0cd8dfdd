/*
 * Turns a gallery record into a picture: Dress decodes the outfits, then colours the texts and
 * sets the backgrounds, while ApplyLook handles the filter and the mirroring.
 */
#include "game/gallery/CouplePicture.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "game/data/Slave.h"
#include "game/data/UserData.h"
#include "game/dressing/BackgroundController.h"
#include "game/dressing/CoupleDollController.h"
#include "game/dressing/DollController.h"

void CouplePicture::Dress(const DollGalleryData& record, CoupleDollController* couple,
                          BackgroundController* background) {
    if (!couple) {
        return;
    }
    couple->InitDataCoupleDoll(
        UserData::ConvertStringToListSkinData(record.DollGirlData, DollType::GIRL),
        UserData::ConvertStringToListSkinData(record.DollBoyData, DollType::BOY));
    if (DollController* girl = couple->GetDollGirl()) {
        girl->SetColorText(record.DollGirlColors);
    }
    if (DollController* boy = couple->GetDollBoy()) {
        boy->SetColorText(record.DollBoyColors);
    }
    // Follows the dressing because it passes on the girl's doll data as it stands at this point.
    if (DollController* girl = couple->GetDollGirl(); background && girl) {
        background->UpdateBackground(girl->GetDollData(), *girl, false);
    }
}

void CouplePicture::ApplyLook(const DollGalleryData& record, CoupleDollController* couple,
                              engine::Image* filter) {
    Slave::ChangeFilterImageColor(filter, record.DollFilterColor,
                                  record.DollFilterAlpha * Configs::MAX_CAPTURE_ALPHA);
    if (couple) {
        engine::Vec3& scale = couple->Transform().localScale;
        // The absolute value removes an earlier mirroring first, so a reused doll never flips
        // twice: -0.26 with DollFlip 1 gives 0.26, with -1 it stays -0.26. A DollFlip of 0 counts
        // as unmirrored.
        scale.x = std::fabs(scale.x) * (record.DollFlip < 0 ? -1.0f : 1.0f);
    }
}
