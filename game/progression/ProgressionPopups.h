#pragma once

class PopupRegistry;

// The popups of the progression layer: each registered under its id with its template (at
// "Popups\PopupTask", ...) and how it opens, so that the popup hub builds them on first use.
struct ProgressionPopups {
    // Registers every popup, with its template where the registry does not hold one at that
    // path yet, so a test's stand-in registered before is kept.
    static void Register(PopupRegistry& registry);
    // The same, replacing the templates that are there.
    static void RegisterReplacing(PopupRegistry& registry);
    // How each popup opens, without its template: for a run that brings its own (stand-ins of
    // a run without the progression screens).
    static void RegisterOpenings(PopupRegistry& registry);
};
