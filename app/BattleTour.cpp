#include "app/BattleTour.h"

namespace app {

std::string BattleTourSteps(const std::string& dir) {
    auto shot = [&dir](const char* name) { return "screenshot " + dir + name + "\n"; };
    // The chooser's roulette ends about 6.6 s after the cover; the first battle of an install
    // is won (the rating prompt is put off); the second, both dolls reset to their defaults
    // against a dressed opponent and no likes, is lost on the demo's seed.
    return "tap OnClickBattle\nwait 1.0\n" + shot("31-chooser-slide-in.png") + "wait 1.2\n" +
           shot("32-chooser-flicker.png") + "wait 2.6\n" + shot("33-chooser-roulette.png") +
           "wait 3\ntap ItemChooseBg7/OnClickChooseItem\nwait 0.8\n" +
           shot("34-chooser-picked.png") + "tap OnClickBattle\nwait 2.6\n" +
           shot("35-theme-hint.png") + "tap OnClickClose\nwait 0.6\n" +
           "tap OnClickUseMix\nwait 0.6\ntap OnClickBtnPK\nwait 0.5\n" +
           shot("36-battle-confirm.png") + "tap OnClickBtnEnterPK\nwait 0.5\n" +
           shot("37-versus-emblem.png") + "wait 2\n" + shot("38-versus-waiting.png") +
           "wait 3.3\n" + shot("39-versus-revealed.png") + "wait 3.5\n" +
           shot("40-scoring-first-step.png") +
           "tap OnClickBtnLove\ntap OnClickBtnLove\ntap OnClickBtnLove\nwait 0.5\n" +
           shot("41-scoring-likes.png") + "wait 9\n" + shot("42-scoring-banner.png") +
           "wait 2.5\n" + shot("43-result-win.png") + "tap OnClickAskLater\nwait 0.6\n" +
           "tap OnClickNothank\nwait 0.5\n" + shot("44-result-coins.png") + "wait 1.5\n" +
           shot("45-leaderboard-climb.png") + "wait 3\n" + shot("46-leaderboard-climbed.png") +
           "tap OnClickClose\nwait 2.6\n" + shot("47-home-after-win.png") +
           "tap OnClickBattle\nwait 9\n" + "tap ItemChooseBg8/OnClickChooseItem\nwait 0.8\n" +
           "tap OnClickBattle\nwait 2.6\n" + "tap OnClickClose\nwait 0.6\n" +
           "tap OnClickUseMix\nwait 0.4\n" + "tap OnClickUseReset\nwait 0.4\n" +
           "tap OnClickSwap\nwait 0.6\n" + "tap OnClickUseReset\nwait 0.4\n" +
           "tap OnClickBtnPK\nwait 0.3\n" + "tap OnClickBtnEnterPK\nwait 7.5\n" +
           shot("48-second-scoring.png") + "wait 15\n" + shot("49-result-second.png") +
           "tap OnClickNothank\nwait 4\n" + shot("50-home-after-loss.png");
}

}  // namespace app
