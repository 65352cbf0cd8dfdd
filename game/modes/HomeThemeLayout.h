#pragma once

namespace engine {
class GameObject;
}

// The home screen's Christmas look, laid over the everyday layout: a winter scene in place of
// the spring street (snow, strings of lights, a lit tree and a snowman painted into it), snow
// falling instead of petals, snow on the mode cards and red-outlined captions, and a red rank
// pill whose crown gives way to a bell. Nothing is laid over a button. Each piece is a
// ThemeImage, ThemeText, ThemeObject or ThemeParticles, so the remote switch
// "ui_theme_christmas" decides at every activation.
class HomeThemeLayout {
  public:
    static constexpr const char* kWinterBackground = "Background/Christmas/WinterHome";

    // `view` is the home screen's view, built by HomeLayout.
    static void Decorate(engine::GameObject* view);
};
