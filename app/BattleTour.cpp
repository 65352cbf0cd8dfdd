#include "app/BattleTour.h"

namespace app {

std::string BattleTourSteps(const std::string& dir) {
    // The chooser's roulette ends about 6.6 s after the cover; the first battle of an install
    // is won, the second (a reset couple against a dressed opponent) is lost on this seed.
    // Home comes back with the daily reward offered; the tour closes it first.
    return std::string() +
           "tap OnClickClose\n"
           "wait 0.8\n"
           "tap OnClickBattle\n"
           "wait 1.0\n"
           "screenshot " +
           dir +
           "20-chooser-slide-in.png\n"
           "wait 1.2\n"
           "screenshot " +
           dir +
           "21-chooser-flicker.png\n"
           "wait 2.6\n"
           "screenshot " +
           dir +
           "22-chooser-roulette.png\n"
           "wait 3\n"
           "tap ItemChooseBg7/OnClickChooseItem\n"
           "wait 0.8\n"
           "screenshot " +
           dir +
           "23-chooser-picked.png\n"
           "tap OnClickBattle\n"
           "wait 2.6\n"
           "screenshot " +
           dir +
           "24-theme-hint.png\n"
           "tap OnClickClose\n"
           "wait 0.6\n"
           "tap OnClickUseMix\n"
           "wait 0.6\n"
           "tap OnClickBtnPK\n"
           "wait 0.5\n"
           "screenshot " +
           dir +
           "25-battle-confirm.png\n"
           "tap OnClickBtnEnterPK\n"
           "wait 0.5\n"
           "screenshot " +
           dir +
           "26-versus-emblem.png\n"
           "wait 2\n"
           "screenshot " +
           dir +
           "27-versus-waiting.png\n"
           "wait 3.3\n"
           "screenshot " +
           dir +
           "28-versus-revealed.png\n"
           "wait 3.5\n"
           "screenshot " +
           dir +
           "29-scoring-first-step.png\n"
           "tap OnClickBtnLove\n"
           "tap OnClickBtnLove\n"
           "tap OnClickBtnLove\n"
           "wait 0.5\n"
           "screenshot " +
           dir +
           "30-scoring-likes.png\n"
           "wait 9\n"
           "screenshot " +
           dir +
           "31-scoring-banner.png\n"
           "wait 2.5\n"
           "screenshot " +
           dir +
           "32-result-win.png\n"
           "tap OnClickAskLater\n"
           "wait 0.6\n"
           "tap OnClickNothank\n"
           "wait 0.5\n"
           "screenshot " +
           dir +
           "33-result-coins.png\n"
           "wait 1.5\n"
           "screenshot " +
           dir +
           "34-leaderboard-climb.png\n"
           "wait 3\n"
           "screenshot " +
           dir +
           "35-leaderboard-climbed.png\n"
           "tap OnClickClose\n"
           "wait 2.6\n"
           "screenshot " +
           dir +
           "36-home-after-win.png\n"
           "tap OnClickBattle\n"
           "wait 9\n"
           "tap OnClickBattle\n"
           "wait 2.6\n"
           "tap OnClickClose\n"
           "wait 0.6\n"
           "tap OnClickUseReset\n"
           "wait 0.4\n"
           "tap OnClickBtnPK\n"
           "wait 0.3\n"
           "tap OnClickBtnEnterPK\n"
           "wait 7.5\n"
           "screenshot " +
           dir +
           "37-second-scoring.png\n"
           "wait 15\n"
           "screenshot " +
           dir +
           "38-result-second.png\n"
           "tap OnClickNothank\n"
           "wait 4\n"
           "screenshot " +
           dir + "39-after-second.png\n";
}

}  // namespace app
