/*
 * Handles the rating popup: an opening clears the stars, and each accepted choice closes the popup
 * again. Five stars or "don't ask" mark the rating as done in UserData, while fewer stars or
 * "later" leave that mark alone.
 */
#include "game/progression/PopupRatingController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/data/UserData.h"
#include "game/progression/InAppReview.h"
#include "game/shell/audio/SFXManager.h"

namespace {
void PlayButton() {
    if (SFXManager* sfx = SFXManager::Instance()) sfx->PlaySound(Configs::SOUND_INDEX::BUTTON, 1);
}
}  // namespace

void PopupRatingController::OnFadeIn() {
    // Read before the base call, which may change the flag.
    const bool entering = _isAllowClick;
    Popup::OnFadeIn();
    if (!entering) return;
    // The review helper is set up once per popup object, ahead of the tap that may request it.
    if (!_reviewPrepared) {
        _reviewPrepared = true;
        if (InAppReview* review = InAppReview::Instance()) review->Init();
    }
    _numStarChoose = 0;
    ShowStars();
}

void PopupRatingController::ShowStars() {
    for (size_t k = 0; k < lstStar.size(); ++k) {
        if (engine::Image* star = lstStar[k].Get()) {
            // k counts from 0, so a choice of 3 shows the stars 0, 1 and 2.
            star->Object().SetActive(static_cast<int>(k) < _numStarChoose);
        }
    }
}

void PopupRatingController::OnClickChooseStar(int indexStar) {
    if (!_isAllowClick || indexStar < 1 || indexStar > 5) return;
    PlayButton();
    _numStarChoose = indexStar;
    ShowStars();
    // Only a full rating is stored and asks for the review; 4 stars go straight to hiding.
    if (indexStar == 5) {
        if (UserData* userData = UserData::Instance()) userData->SetIsDoneRating(true);
        if (InAppReview* review = InAppReview::Instance()) review->RequestReviewFlow();
    }
    OnHide(nullptr);
}

void PopupRatingController::OnClickAskLater() {
    OnClickClose();
}

void PopupRatingController::OnClickDontAsk() {
    if (!_isAllowClick) return;
    PlayButton();
    if (UserData* userData = UserData::Instance()) userData->SetIsDoneRating(true);
    OnHide(nullptr);
}

void PopupRatingController::OnClickClose() {
    if (!_isAllowClick) return;
    Popup::OnClickClose();
}
