// trackgen: writes the runner's tracks from fixed seeds.
//   trackgen OUT_DIR
// Writes Track_1.json .. Track_4.json and Track_Test.json into OUT_DIR, so `trackgen content/tracks` updates the
// committed tracks. Exit status 1 when a track cannot be made or written, 2 for usage.
#include "ContentFile.h"
#include "TrackGenerator.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: trackgen OUT_DIR\n");
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    if (ec) {
        std::fprintf(stderr, "trackgen: cannot make %s: %s\n", outDir.string().c_str(), ec.message().c_str());
        return 1;
    }
    int status = 0;
    for (const std::string& name : TrackGenerator::TrackNames()) {
        try {
            const nlohmann::ordered_json track = TrackGenerator::Generate(name);
            const std::filesystem::path target = outDir / (name + ".json");
            if (!ContentFile::Write(target, ContentFile::ToText(track))) {
                std::fprintf(stderr, "trackgen: track %s: cannot write %s\n", name.c_str(), target.string().c_str());
                status = 1;
                continue;
            }
            std::printf("%s: %zu units, %zu objects\n", name.c_str(), track["Units"].size(), track["Objects"].size());
        } catch (const std::exception& e) {
            std::fprintf(stderr, "trackgen: %s\n", e.what());
            status = 1;
        }
    }
    return status;
}
