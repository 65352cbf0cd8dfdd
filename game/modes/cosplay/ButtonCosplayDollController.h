#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class DollController;

// The girl on home's cosplay button, dressed once in the item set of the cosplay mode.
class ButtonCosplayDollController : public engine::Component {
  public:
    static constexpr int kItemSet = 22;

    engine::Ref<DollController> dollGirl;

    void Start() override;
};
