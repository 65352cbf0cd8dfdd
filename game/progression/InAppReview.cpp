#include "game/progression/InAppReview.h"

#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

void InAppReview::Init() {
    if (_reviewManager) return;
    if (engine::Platform* platform = engine::Platform::Get()) {
        _reviewManager = platform->review.get();
    }
}

void InAppReview::RequestReviewFlow() {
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
    auto request = std::make_shared<std::optional<engine::ReviewService::Result>>();
    _reviewManager->RequestReview(
        [request](engine::ReviewService::Result result) { *request = std::move(result); });
    co_await engine::WaitUntil([request] { return request->has_value(); });
    if (!(*request)->ok) {
        engine::Log::Error("Error requesting the review: " + (*request)->error);
        Fallback();
        _routine = 0;
        co_return;
    }
    auto launch = std::make_shared<std::optional<engine::ReviewService::Result>>();
    _reviewManager->LaunchReview(
        [launch](engine::ReviewService::Result result) { *launch = std::move(result); });
    co_await engine::WaitUntil([launch] { return launch->has_value(); });
    if (!(*launch)->ok) {
        engine::Log::Error("Error showing the review: " + (*launch)->error);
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
