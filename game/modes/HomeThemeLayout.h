#pragma once

namespace engine {
class GameObject;
}

// The home screen's Christmas look, laid over the everyday layout: snow on the mode cards and
// red-outlined captions, a garland under the top bar, a Santa hat on the avatar, small seasonal
// stickers on the side buttons, a red rank pill whose crown gives way to a bell, and a tree and a
// snowman by the mode bar. Each piece is a ThemeImage, ThemeText or ThemeObject, so the remote
// switch "ui_theme_christmas" decides at every activation.
class HomeThemeLayout {
  public:
    // `view` is the home screen's view, built by HomeLayout.
    static void Decorate(engine::GameObject* view);
};
