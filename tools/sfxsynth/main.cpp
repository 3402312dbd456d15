// sfxsynth: synthesises every sound clip the game plays into the resources.
//   sfxsynth [--summary] OUT_DIR
// Writes OUT_DIR/<key>.wav (16-bit mono PCM) for each key of SoundKeys::All; --summary prints a
// line per clip (length, levels, envelope, octave bands). A file that cannot be written is
// reported with its path and the exit status is 1.
#include "SfxRecipes.h"
#include "SfxSummary.h"
#include "platform/Wav.h"
#include "present/SoundKeys.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace {

int Usage() {
    std::fprintf(stderr, "usage: sfxsynth [--summary] OUT_DIR\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    bool summary = false;
    int at = 1;
    if (at < argc && std::string_view(argv[at]) == "--summary") {
        summary = true;
        ++at;
    }
    if (at + 1 != argc || argv[at][0] == '-') return Usage();
    const std::filesystem::path outDir = argv[at];

    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    if (ec) {
        std::fprintf(stderr, "sfxsynth: cannot make %s: %s\n", outDir.string().c_str(), ec.message().c_str());
        return 1;
    }
    int status = 0;
    for (std::string_view key : SoundKeys::All) {
        const std::filesystem::path path = outDir / (std::string(key) + ".wav");
        const auto clip = SfxRecipes::Make(key);
        if (!clip) {
            std::fprintf(stderr, "sfxsynth: no sound for the key '%.*s'\n", static_cast<int>(key.size()), key.data());
            status = 1;
            continue;
        }
        const std::vector<std::uint8_t> bytes = plat::EncodeWav16(*clip);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::fprintf(stderr, "sfxsynth: cannot write %s\n", path.string().c_str());
            status = 1;
            continue;
        }
        if (summary) std::printf("%-28s %s\n", std::string(key).c_str(), SfxSummary::Describe(*clip).c_str());
    }
    return status;
}
