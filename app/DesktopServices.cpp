/*
 * Translates the command line's choices into the ServiceSettings held by the engine, where the
 * game's services find them. Two switches map the option enums to the service enums, and Configure
 * writes the results along with the plain values.
 */
#include "app/DesktopServices.h"

#include "engine/core/Engine.h"
#include "game/services/ServiceSettings.h"

namespace app {
namespace {

using QuillmereSDK::AdsBehaviour;
using QuillmereSDK::ConsentAnswer;

// There is no default case, so a compiler can warn when a new AdsMode lacks a line here. The
// return at the end serves a value outside the enum.
AdsBehaviour Behaviour(AdsMode mode) {
    switch (mode) {
        case AdsMode::Ask:
            return AdsBehaviour::Ask;
        case AdsMode::Reward:
            return AdsBehaviour::Reward;
        case AdsMode::Skip:
            return AdsBehaviour::Skip;
        case AdsMode::Fail:
            return AdsBehaviour::Fail;
        case AdsMode::Unavailable:
            return AdsBehaviour::Unavailable;
        case AdsMode::Flaky:
            return AdsBehaviour::Flaky;
    }
    return AdsBehaviour::Ask;
}

ConsentAnswer Answer(ConsentMode mode) {
    switch (mode) {
        case ConsentMode::None:
            return ConsentAnswer::NoFormNeeded;
        case ConsentMode::Accept:
            return ConsentAnswer::FormAccepted;
        case ConsentMode::Refuse:
            return ConsentAnswer::Refused;
        case ConsentMode::Fail:
            return ConsentAnswer::UpdateFails;
    }
    return ConsentAnswer::NoFormNeeded;
}

}  // namespace

void DesktopServices::Configure(engine::Engine& engine, const Options& options) {
    engine.MakeCurrent();
    // The run's set-up has installed the settings already; a world without it gets them here.
    QuillmereSDK::ServiceSettings* settings = &engine.Install<QuillmereSDK::ServiceSettings>();
    // Without a file or URL the source stays as the settings had it, while the fields below are
    // overwritten each time.
    if (!options.remoteConfigFile.empty()) {
        settings->remoteConfigSource = options.remoteConfigFile;
    }
    settings->offline = options.offline;
    settings->ads = Behaviour(options.ads);
    settings->flakyFailures = options.adsFlakyFailures;
    settings->consent = Answer(options.consent);
}

}  // namespace app
