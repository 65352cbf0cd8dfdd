#pragma once
#include <string>

namespace app {

// The battle part of the demo tour, from the home screen: the background chooser, the theme
// hint, a won battle with likes and its climb on the leaderboard, then a lost battle back
// home. Screenshots are written into dir (ending in '/').
std::string BattleTourSteps(const std::string& dir);

}  // namespace app
