#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/Application.h"
#include "app/DemoThemes.h"
#include "app/Options.h"

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Pictures (texture pages of 4 to 16 MiB, their reduced copies, photos) get memory of their
    // own from the system and give it back when released. Left to itself, glibc raises this
    // threshold after the first large free and carves later pages out of its heap, where a
    // released page stays resident as a hole the next page seldom fits.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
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
