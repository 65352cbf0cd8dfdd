#pragma once
#include <optional>

#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "engine/platform/Platform.h"

// The store's in-app review, asked for after five stars: the request, then the dialog. Errors
// are only logged; without a network the fallback says the store cannot be reached.
class InAppReview : public Singleton<InAppReview> {
  public:
    // Takes the platform's review service once.
    void Init();
    // Starts the request (a timed routine on this object).
    void RequestReviewFlow();
    bool IsRequesting() const { return _routine != 0; }

  private:
    engine::Routine RequestReview();
    static void Fallback();

    engine::ReviewService* _reviewManager = nullptr;
    std::optional<engine::ReviewService::Result> _requestResult;
    std::optional<engine::ReviewService::Result> _launchResult;
    engine::RoutineId _routine = 0;
};
