// Table compiler: reads the design tables (<dir>/<Table>.tsv), validates them and writes the binary
// configuration resource. Runs at build time; a problem fails the build with table, row and column.
#include "config/ConfigError.h"
#include "config/GameConfigurationsCodec.h"
#include "config/GameConfigurationsImporter.h"
#include "config/GameConfigurationsValidator.h"

#include <fmt/core.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Written beside the target and renamed over it, so a failed run never leaves half a resource.
bool WriteAtomically(const fs::path& out, const std::vector<std::uint8_t>& bytes) {
    std::error_code ec;
    fs::create_directories(out.parent_path(), ec);
    const fs::path temp = fs::path(out).concat(".tmp");
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file.flush()) return false;
    }
    fs::rename(temp, out, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: {} TABLE_DIR OUTPUT_FILE\n", argc > 0 ? argv[0] : "tablec");
        return 2;
    }
    const fs::path tables = argv[1];
    const fs::path out = argv[2];

    const auto mismatches = GameConfigurationsCodec::SchemaMismatches();
    for (const auto& m : mismatches) fmt::print(stderr, "tablec: GameConfigurations.proto: {}\n", m);
    if (!mismatches.empty()) return 1;

    GameConfigurations data;
    try {
        data = GameConfigurationsImporter::ImportDirectory(tables);
    } catch (const ConfigError& e) {
        fmt::print(stderr, "tablec: {}: {}\n", tables.string(), e.what());
        return 1;
    }
    const auto problems = GameConfigurationsValidator::Validate(data);
    for (const auto& p : problems) fmt::print(stderr, "tablec: {}\n", p);
    if (!problems.empty()) {
        fmt::print(stderr, "tablec: {} problem(s) in {}\n", problems.size(), tables.string());
        return 1;
    }
    const auto bytes = GameConfigurationsCodec::Encode(data);
    if (!WriteAtomically(out, bytes)) {
        fmt::print(stderr, "tablec: cannot write {}\n", out.string());
        return 1;
    }
    return 0;
}
