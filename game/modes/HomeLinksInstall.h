#pragma once

class MainView;

// Installs the home screen's and the session's entry points into the shell's HomeLinks, for
// the progression popups built beside them.
void InstallHomeLinks(MainView* mainView);
