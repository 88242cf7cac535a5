/*
 * Turns the command line into options and runs the game with them; the exit code is 2 for bad
 * arguments, 1 for an exception during the run, otherwise the run's own result.
 */
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    app::Options options;
    try {
        options = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "wingline: %s\n%s", e.what(), app::Usage());
        return 2;
    }
    if (options.help) {
        std::fputs(app::Usage(), stdout);
        return 0;
    }
    try {
        return app::RunGame(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "wingline: %s\n", e.what());
        return 1;
    }
}
