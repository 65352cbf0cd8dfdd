/*
 * Command-line entry point that either writes the launcher icons alone or fills the content
 * folders. For content, it prepares the folders, runs one thread per generator, waits for them all
 * and then reports their errors. The exit code is 0 on success, 1 when a generator fails and 2
 * when a required folder is missing.
 */
#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <thread>
#include <vector>

#include "tools/contentgen/AppIcon.h"
#include "tools/contentgen/Context.h"

int main(int argc, char** argv) {
    contentgen::Context ctx;
    std::filesystem::path iconsDir;
    // Options are read in pairs, so a last option without a value is ignored: "--out a --tables"
    // leaves the tables folder empty and ends in the usage text.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--out") == 0)
            ctx.outDir = argv[i + 1];
        else if (std::strcmp(argv[i], "--tables") == 0)
            ctx.tablesDir = argv[i + 1];
        else if (std::strcmp(argv[i], "--review") == 0)
            ctx.reviewDir = argv[i + 1];
        else if (std::strcmp(argv[i], "--icons") == 0)
            iconsDir = argv[i + 1];
    }
    // The launcher icons are a build step of their own: the package needs them, the game not.
    if (!iconsDir.empty() && ctx.outDir.empty()) {
        try {
            contentgen::GenerateAppIcons(iconsDir);
        } catch (const std::exception& ex) {
            std::fprintf(stderr, "contentgen: %s\n", ex.what());
            return 1;
        }
        return 0;
    }
    if (ctx.outDir.empty() || ctx.tablesDir.empty() || ctx.reviewDir.empty()) {
        std::fprintf(stderr,
                     "usage: contentgen --out DIR --tables DIR --review DIR | --icons DIR\n");
        return 2;
    }
    std::filesystem::create_directories(ctx.outDir);
    // The sheets of an older build lived inside the content; they are not shipped any more.
    std::filesystem::remove_all(ctx.outDir / "Review");
    // Must follow the removal above, or a review path pointing at that same folder would be
    // deleted again.
    std::filesystem::create_directories(ctx.reviewDir);
    // The generators write disjoint folders, so they run side by side.
    const std::vector<std::function<void(const contentgen::Context&)>> generators = {
        contentgen::GenerateDolls, contentgen::GenerateBackgrounds, contentgen::GenerateInterface,
        contentgen::GenerateAudio, contentgen::GenerateTables};
    std::vector<std::thread> workers;
    // One slot per generator, sized up front, lets the threads store errors without a lock.
    std::vector<std::exception_ptr> errors(generators.size());
    for (size_t i = 0; i < generators.size(); ++i) {
        // The index is copied because the loop changes it while workers run.
        workers.emplace_back([&, i] {
            try {
                generators[i](ctx);
            } catch (...) {
                // An exception leaving a thread function would terminate the whole process, so it
                // is kept for the main thread.
                errors[i] = std::current_exception();
            }
        });
    }
    for (auto& w : workers) w.join();
    int rc = 0;
    for (auto& e : errors) {
        if (!e) continue;
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            std::fprintf(stderr, "contentgen: %s\n", ex.what());
            rc = 1;
        }
    }
    return rc;
}
