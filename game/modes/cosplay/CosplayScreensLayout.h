#pragma once

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class CosplaySceneController;
class GamePlay;

// Builds cosplay mode into the main scene: the target list beside the other screens, the
// cosplay panel and the result in the dress-up session's slots, and the girl on home's
// cosplay button.
struct CosplayScreensLayout {
    // mainView: the object the screens live under; gamePlay: the session, already built.
    static CosplaySceneController* Build(engine::GameObject* mainView, GamePlay* gamePlay);
    // A small girl in front of the cosplay button's picture, dressed on her first frame.
    static void AddButtonDoll(engine::Button* cosplayButton);
};
