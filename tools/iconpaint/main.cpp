// Icon painter: draws every icon the game names into <out>/Icon/<Kind>/<Name>.png at build time,
// from shapes alone. The per-row icons (skins, wings, equipment) follow the design tables.
#include "IconSet.h"
#include "config/ConfigError.h"
#include "config/GameConfigurationsImporter.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Written beside the target and renamed over it, so an interrupted run leaves no half picture.
bool WritePicture(const plat::Image& image, const fs::path& file, std::string& error) {
    // The error_code overloads report failures as values, so they reach the caller through error
    // instead of as exceptions. A directory that already exists is not a failure.
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    // concat adds to the whole name, so Coin.png becomes Coin.png.tmp in the same directory, and
    // the rename stays within one file system.
    const fs::path temp = fs::path(file).concat(".tmp");
    if (!image.WritePng(temp.string(), &error)) return false;
    fs::rename(temp, file, ec);
    if (ec) error = ec.message();
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Draws the game's icons into the resources");
    std::string tablesDir, outDir, sheetPath;
    app.add_option("--tables", tablesDir, "directory of the design tables (<Table>.tsv)")->required();
    app.add_option("--out", outDir, "resource directory; icons go to <out>/Icon/...")->required();
    app.add_option("--sheet", sheetPath, "also write every icon on one contact sheet PNG");
    // This macro returns from main by itself for --help or bad arguments.
    CLI11_PARSE(app, argc, argv);

    const auto started = std::chrono::steady_clock::now();
    GameConfigurations tables;
    try {
        // The tables are read before anything is painted, so a ConfigError ends the run with no
        // icon written.
        tables = GameConfigurationsImporter::ImportDirectory(tablesDir);
    } catch (const ConfigError& e) {
        fmt::print(stderr, "iconpaint: {}: {}\n", tablesDir, e.what());
        return 1;
    }

    const std::vector<Icon> icons = IconSet::For(tables);
    std::vector<plat::Image> painted;
    painted.reserve(icons.size());
    for (const Icon& icon : icons) {
        // The pictures are kept in the same order as icons because the contact sheet needs them
        // all later.
        painted.push_back(IconSet::Paint(icon));
        const fs::path file = fs::path(outDir) / (icon.path + ".png");
        std::string error;
        if (!WritePicture(painted.back(), file, error)) {
            fmt::print(stderr, "iconpaint: cannot write {}: {}\n", file.string(), error);
            // The first failure ends the run, and icons already written stay in place.
            return 1;
        }
    }
    if (!sheetPath.empty()) {
        std::string error;
        // Uses the pictures already in memory, and is reached only when every icon has been
        // written.
        if (!WritePicture(IconSet::ContactSheet(painted, IconSet::kSize / 2), sheetPath, error)) {
            fmt::print(stderr, "iconpaint: cannot write {}: {}\n", sheetPath, error);
            return 1;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    fmt::print("iconpaint: {} icons in {:.2f} s\n", icons.size(), seconds);
    return 0;
}
