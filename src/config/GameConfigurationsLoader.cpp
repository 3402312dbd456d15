/*
 * Chains decoding and validation, so a caller gets either tables that passed both or nothing.
 * Whichever step fails fills the same reason text, which is prefixed with the resource path at the
 * end.
 */
#include "config/GameConfigurationsLoader.h"

#include "config/GameConfigurationsCodec.h"
#include "config/GameConfigurationsValidator.h"

#include <fmt/core.h>

std::optional<GameConfigurations> GameConfigurationsLoader::Load(std::span<const std::uint8_t> bytes,
                                                                 std::string* error) {
    std::string reason;
    std::optional<GameConfigurations> data = GameConfigurationsCodec::Decode(bytes, &reason);
    if (data) {
        const std::vector<std::string> problems = GameConfigurationsValidator::Validate(*data);
        if (problems.empty()) return data;
        // Two problems give "2 problem(s) in the configuration tables:" followed by two indented
        // lines.
        reason = fmt::format("{} problem(s) in the configuration tables:", problems.size());
        for (const std::string& p : problems) reason += "\n  " + p;
        data.reset();
    }
    if (error) *error = fmt::format("{}: {}", kResourcePath, reason);
    return std::nullopt;
}
