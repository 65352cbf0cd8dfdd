/*
 * Turns cheers and worn items into points: a weighted draw picks a cheer type, a second draw picks
 * a score inside that type's band, and theme points grow with the number of worn entries that
 * contain a hint picture's name. The hint queries all rest on MatchingHintPicture, so the rule for
 * a match lives in one place. Nothing is kept between calls.
 */
#include "game/modes/battle/BattleScoring.h"

#include <span>

#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "game/data/HintBattleConfig.h"
#include "game/shell/ui/Kurisu.h"

namespace {

int RandomInclusive(int low, int high) {
    engine::Engine* engine = engine::Engine::Current();
    // The upper bound is passed as high + 1 so that high itself can be drawn. With no current
    // engine the result is low, so a Cute cheer then scores 20.
    return engine ? engine->Rng().Range(low, high + 1) : low;
}

}  // namespace

CheerType BattleScoring::DrawCheerType() {
    // The drawn index is cast straight to the enum, so the order of kCheerWeights has to follow
    // the order of CheerType's values.
    return static_cast<CheerType>(
        Kurisu::GetRandomWeightedIndex(std::span<const float>(kCheerWeights)));
}

int BattleScoring::CheerScore(CheerType cheerType, int bonus) {
    switch (cheerType) {
        case CheerType::Cute:
            return RandomInclusive(20, 40);
        case CheerType::Pretty:
            return RandomInclusive(41, 60);
        case CheerType::Gorgeous:
            return RandomInclusive(61, 80);
        case CheerType::Perfect:
            return RandomInclusive(81, 100);
        case CheerType::Custom:
            return bonus;
        default:
            return 0;
    }
}

CheerData BattleScoring::RandomCute() {
    return CheerData{CheerType::Cute, RandomInclusive(20, 40)};
}

int BattleScoring::ThemePoints(int matches) {
    if (matches <= 0) {
        return 0;
    }
    if (matches == 1) {
        return 10;
    }
    return matches == 2 ? 25 : 50;
}

std::shared_ptr<engine::Sprite> BattleScoring::MatchingHintPicture(const HintBattleConfig& config,
                                                                   std::string_view entry) {
    // The first picture in the config's order wins, and the test is a plain substring search: a
    // picture named "dress_1" also matches the entry "skin/dress_12".
    for (const auto* sprite : config.SpriteItems()) {
        // A picture without a name would be found in every text.
        if (*sprite && !(*sprite)->name.empty() &&
            entry.find((*sprite)->name) != std::string_view::npos) {
            return *sprite;
        }
    }
    return nullptr;
}

bool BattleScoring::CheckPlayerChooseRightItemHint(const HintBattleConfig& config,
                                                   std::string_view entry) {
    return MatchingHintPicture(config, entry) != nullptr;
}

std::vector<std::shared_ptr<engine::Sprite>> BattleScoring::MatchedHintPictures(
    const HintBattleConfig& config, const std::vector<std::string>& girlData,
    const std::vector<std::string>& boyData) {
    std::vector<std::shared_ptr<engine::Sprite>> matched;
    for (const auto* data : {&girlData, &boyData}) {
        for (const std::string& entry : *data) {
            if (entry.empty()) {
                continue;
            }
            if (auto picture = MatchingHintPicture(config, entry)) {
                // Two entries that match the same picture add it twice, which is what lets
                // CountMatches use the size as a count of entries.
                matched.push_back(std::move(picture));
            }
        }
    }
    return matched;
}

int BattleScoring::CountMatches(const HintBattleConfig& config,
                                const std::vector<std::string>& girlData,
                                const std::vector<std::string>& boyData) {
    return static_cast<int>(MatchedHintPictures(config, girlData, boyData).size());
}

int BattleScoring::Sum(const std::vector<CheerData>& sheet, size_t count) {
    int sum = 0;
    // A count beyond the sheet's end is cut to its size: 5 asked of 3 cheers sums 3.
    for (size_t i = 0; i < sheet.size() && i < count; ++i) {
        sum += sheet[i].Score;
    }
    return sum;
}
