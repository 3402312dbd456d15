// mapbake: bakes map sources (content/maps/*.json) into the resources the game loads.
//   mapbake [--samples N] --tables DIR OUT_DIR MAP.json...
// The design tables (DIR, content/tables) give the size levels a unit may have.
// Each map is written to OUT_DIR/<file name>; a map that cannot be baked is reported with its
// name and unit, nothing is written for it, and the exit status is 1.
#include "MapBaker.h"

#include "config/GameConfigurationsImporter.h"

#include "engine/Engine.h"
#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
constexpr int kDefaultSamples = 40;

int Usage() {
    std::fprintf(stderr, "usage: mapbake [--samples N] --tables DIR OUT_DIR MAP.json...\n");
    return 2;
}
}  // namespace

// Options are read strictly from the front of args and erased once taken, so --samples must come
// before --tables. Bad arguments return 2; bad tables or an output directory that cannot be made
// return 1 before any map is read. After that a failing map only sets the status, and the loop
// goes on to the next one.
int main(int argc, char** argv) {
    int samples = kDefaultSamples;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 2 && args[0] == "--samples") {
        try {
            samples = std::stoi(args[1]);
        } catch (const std::exception&) {
            // stoi throws on text that is no number and on one too large for int; 0 sends both to
            // the same range check as a count below 1.
            samples = 0;
        }
        if (samples < 1) return Usage();
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() < 2 || args[0] != "--tables") return Usage();
    const std::filesystem::path tableDir = args[1];
    args.erase(args.begin(), args.begin() + 2);
    // What is left must be OUT_DIR, now args[0], and at least one map.
    if (args.size() < 2) return Usage();
    int topLevel = 0;
    try {
        // Casting before subtracting matters: an empty table gives 0 - 1 = -1, which the check
        // below catches, where an unsigned size would wrap. 21 rows give top level 20.
        topLevel = static_cast<int>(GameConfigurationsImporter::ImportDirectory(tableDir).m_MapData.size()) - 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mapbake: tables %s: %s\n", tableDir.string().c_str(), e.what());
        return 1;
    }
    if (topLevel < 1) {
        std::fprintf(stderr, "mapbake: tables %s: MapData needs at least two rows\n", tableDir.string().c_str());
        return 1;
    }
    const std::filesystem::path outDir = args[0];

    eng::Log::SetStderrLevel(eng::LogLevel::Warning);
    eng::Engine engine;
    // The scene itself is empty, but Bake builds into the active scene, so one must be loaded
    // before the first map.
    engine.RegisterScene("Bake", [] {});
    engine.LoadSceneNow("Bake");

    std::error_code ec;
    // A directory that already exists is no error here, so repeated runs into the same place work.
    std::filesystem::create_directories(outDir, ec);
    if (ec) {
        std::fprintf(stderr, "mapbake: cannot make %s: %s\n", outDir.string().c_str(), ec.message().c_str());
        return 1;
    }
    int status = 0;
    const MapBaker baker(samples, topLevel);
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::filesystem::path source = args[i];
        const std::string name = source.stem().string();
        std::ifstream in(source);
        if (!in) {
            std::fprintf(stderr, "mapbake: map %s: cannot read %s\n", name.c_str(), source.string().c_str());
            status = 1;
            continue;
        }
        std::stringstream text;
        text << in.rdbuf();
        // With exceptions off, bad JSON comes back as a discarded value instead of a throw that
        // would end the whole run.
        const nlohmann::json map = nlohmann::json::parse(text.str(), nullptr, false);
        if (map.is_discarded()) {
            std::fprintf(stderr, "mapbake: map %s: %s is not valid JSON\n", name.c_str(), source.string().c_str());
            status = 1;
            continue;
        }
        std::string error;
        const auto baked = baker.Bake(map, name, &error);
        // Runs before the result is checked, so whatever a failed bake left in the scene is ended
        // too.
        engine.Frame(0.0);  // ends the built map before the next one
        if (!baked) {
            std::fprintf(stderr, "mapbake: %s\n", error.c_str());
            status = 1;
            continue;
        }
        const std::filesystem::path target = outDir / source.filename();
        const std::filesystem::path temp = target.string() + ".tmp";
        {
            // The inner block closes the stream before the rename, which needs the finished file.
            std::ofstream out(temp);
            out << baked->dump(1) << '\n';
            if (!out) {
                std::fprintf(stderr, "mapbake: map %s: cannot write %s\n", name.c_str(), temp.string().c_str());
                status = 1;
                continue;
            }
        }
        // Replaces a target left by an earlier run; temp lies beside it, so the rename stays
        // within one directory.
        std::filesystem::rename(temp, target, ec);
        if (ec) {
            std::fprintf(stderr, "mapbake: map %s: cannot write %s: %s\n", name.c_str(), target.string().c_str(),
                         ec.message().c_str());
            status = 1;
        }
    }
    return status;
}
