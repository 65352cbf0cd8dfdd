#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandlers.h"

class DollController;

// A home-screen doll's reaction to a tap: a voice and a short face change, one at a time.
// Every tap is reported (analytics and the TAP_DOLL daily task), also during a reaction.
class TouchDollController : public engine::Component, public engine::IPointerDownHandler {
  public:
    engine::Ref<DollController> _currentDollController;
    // The home screen's main view (its first child): the doll reacts only while it is shown.
    engine::Ref<engine::GameObject> _homeMainView;
    bool isClick = false;
    engine::Sequence _sequence;

    void OnClickPointerDown();
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnDisable() override;

  private:
    bool IsHomeMainViewShown() const;
};
