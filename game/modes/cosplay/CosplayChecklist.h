#pragma once
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/data/Configs.h"
#include "game/modes/CosplayCheck.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

// The target's categories in order, each with a tick when the panel counts it as matched.
std::vector<CosplayCheck> MakeCosplayChecks(const std::vector<Configs::ITEM_TYPE>& categories,
                                            const std::vector<Configs::ITEM_TYPE>& matched,
                                            const std::vector<std::string>& wornData,
                                            int cosplayId);

// A column of rows, one per category of the target: a tick or a cross, the worn item's picture
// and the wanted item's picture.
class CosplayChecklistView : public engine::Component {
  public:
    static constexpr size_t kRows = 8;
    static constexpr float kWidth = 270;
    static constexpr float kMaxRowHeight = 84;
    static constexpr float kGap = 6;

    struct Row {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Image> mark;
        engine::Ref<engine::Image> worn;
        engine::Ref<engine::Image> wanted;
    };
    std::array<Row, kRows> rows;

    // A column kWidth wide and height tall under parent, its top-left corner at topLeft from
    // the parent's top-left corner; rows share the height.
    static CosplayChecklistView* Build(engine::GameObject* parent, const std::string& name,
                                       engine::Vec2 topLeft, float height);

    void Show(const std::vector<CosplayCheck>& checks, DollType dollType);
    const std::vector<CosplayCheck>& Checks() const { return _checks; }

    // The preview of item `itemNumber` in that category of that doll; null when there is none.
    static std::shared_ptr<engine::Sprite> PreviewOf(Configs::ITEM_TYPE type, int itemNumber,
                                                     DollType dollType);

  private:
    std::vector<CosplayCheck> _checks;
    float _height = 0;
};
