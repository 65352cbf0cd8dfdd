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
    app::Options used = *parsed.options;
    {
        app::Application application(*parsed.options);
        code = application.Run();
        used = application.RunOptions();
    }
    // The game's tour ends with home in both of its looks, in the tour's own folders.
    if (code == 0 && !used.demoDir.empty() && !used.showcase) {
        code = app::DemoThemes::Run(used);
    }
    return code;
}
