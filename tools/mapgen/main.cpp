// mapgen: writes the game's maps from fixed seeds.
//   mapgen OUT_DIR [TABLE_DIR]
// Writes Map_0.json .. Map_4.json and Map_Tutorial.json into OUT_DIR from the design tables in
// TABLE_DIR (default OUT_DIR/../tables), so `mapgen content/maps` updates the committed maps.
// Exit status 1 when a table cannot be read or a map cannot be made or written, 2 for usage.
#include "ContentFile.h"
#include "MapGenerator.h"

#include "config/GameConfigurationsImporter.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: mapgen OUT_DIR [TABLE_DIR]\n");
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    const std::filesystem::path tableDir = argc > 2 ? std::filesystem::path(argv[2]) : outDir / ".." / "tables";
    GameConfigurations tables;
    try {
        tables = GameConfigurationsImporter::ImportDirectory(tableDir);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mapgen: tables %s: %s\n", tableDir.string().c_str(), e.what());
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    if (ec) {
        std::fprintf(stderr, "mapgen: cannot make %s: %s\n", outDir.string().c_str(), ec.message().c_str());
        return 1;
    }
    const MapGenerator generator(tables);
    int status = 0;
    for (const std::string& name : MapGenerator::MapNames()) {
        try {
            const nlohmann::ordered_json map = generator.Generate(name);
            const std::filesystem::path target = outDir / (name + ".json");
            if (!ContentFile::Write(target, ContentFile::ToText(map))) {
                std::fprintf(stderr, "mapgen: map %s: cannot write %s\n", name.c_str(), target.string().c_str());
                status = 1;
                continue;
            }
            std::printf("%s: %zu units, %zu decor\n", name.c_str(), map["Units"].size(), map["Decor"].size());
        } catch (const std::exception& e) {
            std::fprintf(stderr, "mapgen: %s\n", e.what());
            status = 1;
        }
    }
    return status;
}
