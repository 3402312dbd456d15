// Slime Feast: the game's entry point, windowed or headless.
#include "app/App.h"
#include "app/AppOptions.h"

int main(int argc, char** argv) {
    AppOptions options;
    if (const std::optional<int> status = AppOptions::Parse(argc, argv, options)) return *status;
    App app(std::move(options));
    if (const std::optional<int> status = app.Start()) return *status;
    return app.Run();
}
