#include <cstdlib>
#include <iostream>

#include "app/game_session.h"
#include "app/options.h"

int main(int argc, char** argv)
{
    const app::ParseResult parsed = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "concourse: " << parsed.error << "\n" << app::Usage();
        return 2;
    }
    app::Options options = parsed.options;
    if (options.help) {
        std::cout << app::Usage();
        return 0;
    }
    if (options.dataDir.empty()) options.dataDir = app::DefaultDataDir();
    if (options.contentDir.empty()) options.contentDir = app::FindContentDir(argv[0]);
    if (options.display == app::DisplayMode::Window) {
        std::cerr << "concourse: this build has no window yet; running headless\n";
    } else if (options.display == app::DisplayMode::Auto) {
        std::cerr << "concourse: no window front-end yet; running headless\n";
    }
    return app::RunHeadless(options);
}
