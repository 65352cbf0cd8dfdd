#pragma once

struct MainSceneLayout;
class MainView;

// The game's screens in the main scene: the main view holding the home screen and the
// dress-up session, wired to each other, to the main camera and to the shell's links (the quit
// popup's way home and the session's mode).
struct MainScreensLayout {
    // Builds into layout.canvas and sets layout.coupleDoll to the home couple.
    static MainView* Build(MainSceneLayout& layout);
};
