#include <cstdio>

#include "app/Application.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    app::ParseResult parsed = app::ParseOptions(argc, argv);
    if (!parsed.options) {
        std::fputs(parsed.output.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    app::Application application(*parsed.options);
    return application.Run();
}
