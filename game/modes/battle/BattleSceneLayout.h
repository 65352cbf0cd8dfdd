#pragma once
#include "engine/core/Math.h"
#include "engine/core/ObjectPool.h"

namespace engine {
class GameObject;
}

class BattleSceneController;

// The scoring show's screen and the templates of what flies in it, built hidden. Each template
// counts the copies it builds, so a test or benchmark can see that later battles reuse them.
struct BattleSceneLayout {
    static BattleSceneController* Build(engine::GameObject* parent, engine::GameObject* canvas);
    // Copies built by the scoring show's templates since the process started.
    static long BuiltCopies();

    static engine::ObjectTemplate BulletTemplate();
    static engine::ObjectTemplate StarExplosionTemplate();
    static engine::ObjectTemplate ScoreFlyTemplate();
    static engine::ObjectTemplate TextBonusTemplate();
    static engine::ObjectTemplate CommentTemplate();
    // A comment of the feed: its bubble with the text above the reactions.
    static constexpr engine::Vec2 kCommentSize{420, 160};
};
