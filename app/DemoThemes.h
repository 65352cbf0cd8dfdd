#pragma once
#include <string>

#include "app/Options.h"

namespace app {

// The demo's second look at home: after the tour, a fresh short run whose remote configuration
// serves "ui_theme_christmas" true takes a home screenshot, then the dress-up studio and the
// photo screen in that look, and both home looks are put side by side in one picture of the demo
// folder.
class DemoThemes {
  public:
    static constexpr const char* kEverydayShot = "01-home.png";
    static constexpr const char* kChristmasShot = "69-home-christmas.png";
    static constexpr const char* kSideBySide = "70-home-everyday-and-christmas.png";
    static constexpr const char* kChristmasStudioShot = "71-dress-up-christmas.png";
    static constexpr const char* kChristmasPhotoShot = "72-photo-christmas.png";

    // Runs after the tour of `tour` (its demo folder); the process exit code.
    static int Run(const Options& tour);

    // The two pictures next to each other on a white strip; false when one can't be read.
    static bool SideBySide(const std::string& left, const std::string& right,
                           const std::string& out);
};

}  // namespace app
