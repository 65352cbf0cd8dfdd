/*
 * Runs the application with the parsed options, then the theme pass if a game demo succeeded; the
 * last one run sets the exit code.
 */
#include <cstdio>

#include "app/Application.h"
#include "app/DemoThemes.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    app::ParseResult parsed = app::ParseOptions(argc, argv);
    if (!parsed.options) {
        std::fputs(parsed.output.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    int code = 0;
    {
        // The inner scope destroys the application before DemoThemes::Run can start.
        app::Application application(*parsed.options);
        code = application.Run();
    }
    // The game's tour ends with home in both of its looks.
    if (code == 0 && !parsed.options->demoDir.empty() && !parsed.options->showcase) {
        code = app::DemoThemes::Run(*parsed.options);
    }
    return code;
}
