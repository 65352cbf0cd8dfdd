#pragma once

class PopupRegistry;

// The popups of the progression layer, registered under their resource names
// ("Popups\PopupTask", ...) so that the popup hub builds them on first use.
struct ProgressionPopups {
    // Registers every template whose path the registry does not hold yet, so a test's
    // stand-in registered before is kept.
    static void Register(PopupRegistry& registry);
    // The same, replacing what is there.
    static void RegisterReplacing(PopupRegistry& registry);
};
