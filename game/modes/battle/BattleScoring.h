#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/Configs.h"

struct HintBattleConfig;
namespace engine {
struct Sprite;
}

// The arithmetic of a battle's scores: cheer draws, theme matches and their points.
struct BattleScoring {
    // Weights of Cute, Pretty, Gorgeous, Perfect.
    static constexpr float kCheerWeights[4] = {0.2f, 0.4f, 0.3f, 0.1f};
    static constexpr int kFirstBattleLead = 15;

    // A cheer type drawn with the weights.
    static CheerType DrawCheerType();
    // The score of a cheer: a random integer of the type's band; Custom is the side's bonus.
    static int CheerScore(CheerType cheerType, int bonus);
    // A draw that stands in for a real one when no item was tapped: (Cute, 20 to 40).
    static CheerData RandomCute();
    // 0 → 0, 1 → 10, 2 → 25, 3 or more → 50.
    static int ThemePoints(int matches);
    // Whether a worn item's skin link contains the name of one of the hint's pictures.
    static bool CheckPlayerChooseRightItemHint(const HintBattleConfig& config,
                                               std::string_view entry);
    // The first of the hint's pictures whose name the entry contains; null when none does.
    static std::shared_ptr<engine::Sprite> MatchingHintPicture(const HintBattleConfig& config,
                                                               std::string_view entry);
    // For every non-empty entry of both dolls' data that matches the hint, girl first, the
    // picture it matched: the items the theme bonus counts, each entry once.
    static std::vector<std::shared_ptr<engine::Sprite>> MatchedHintPictures(
        const HintBattleConfig& config, const std::vector<std::string>& girlData,
        const std::vector<std::string>& boyData);
    // How many non-empty entries of both dolls' data match the hint (each entry counts once).
    static int CountMatches(const HintBattleConfig& config,
                            const std::vector<std::string>& girlData,
                            const std::vector<std::string>& boyData);
    static int Sum(const std::vector<CheerData>& sheet, size_t count);
};
