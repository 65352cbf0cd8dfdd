/*
 * Runs the store review as one routine with two waits: ask for the review, wait for the answer,
 * launch the dialog, wait again. The service's callbacks write their results into members that the
 * routine polls. _routine doubles as the busy flag, so each way out of the routine sets it back to
 * 0.
 */
#include "game/progression/InAppReview.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

void InAppReview::Init() {
    // The pointer is borrowed from the platform, which keeps ownership. While no service was found
    // it stays null, and the next request looks again.
    if (_reviewManager) return;
    if (engine::Platform* platform = engine::Platform::Get()) {
        _reviewManager = platform->review.get();
    }
}

void InAppReview::RequestReviewFlow() {
    // A second request during a running one is ignored; otherwise two routines would share the
    // same result members.
    if (_routine) return;
    _routine = StartRoutine(RequestReview());
}

engine::Routine InAppReview::RequestReview() {
    Init();
    if (!_reviewManager) {
        engine::Log::Error("Error requesting the review: NO_REVIEW_SERVICE");
        Fallback();
        _routine = 0;
        co_return;
    }
    // The answers land in members, and the waits capture only `this`: the routine stops with
    // this object, and GCC 12 mishandles non-trivial temporaries in co_await expressions.
    _requestResult.reset();
    // Both results are cleared before asking, since an answer left from an earlier request would
    // end the waits at once.
    _launchResult.reset();
    // The service may answer after this object is gone, so its callbacks go through a reference
    // they check first.
    engine::Ref<InAppReview> self = this;
    _reviewManager->RequestReview([self](engine::ReviewService::Result result) {
        if (InAppReview* review = self.Get()) review->_requestResult = std::move(result);
    });
    co_await engine::WaitUntil([this] { return _requestResult.has_value(); });
    if (!_requestResult->ok) {
        engine::Log::Error("Error requesting the review: " + _requestResult->error);
        Fallback();
        _routine = 0;
        co_return;
    }
    _reviewManager->LaunchReview([self](engine::ReviewService::Result result) {
        if (InAppReview* review = self.Get()) review->_launchResult = std::move(result);
    });
    co_await engine::WaitUntil([this] { return _launchResult.has_value(); });
    if (!_launchResult->ok) {
        engine::Log::Error("Error showing the review: " + _launchResult->error);
        Fallback();
    } else {
        engine::Log::Info("The in-app review was shown successfully!");
    }
    _routine = 0;
}

void InAppReview::Fallback() {
    engine::Platform* platform = engine::Platform::Get();
    const bool online =
        platform && platform->network &&
        platform->network->Reachability() != engine::NetworkReachability::NotReachable;
    if (!online) {
        engine::Log::Warning("No network connection; the Play Store cannot be opened.");
    }
}
