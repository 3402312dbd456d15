/*
 * Turns named text values into typed ad settings through one table that pairs a name with its
 * format text and a parsing function. ReadFile passes the members of a JSON object to Set, which
 * looks up the name and lets the table entry store the value if it passes its check. Settings are
 * applied one by one, so a later value replaces an earlier one, and a file refused halfway leaves
 * the values before the bad one in place.
 */
#include "sdk/ADSettings.h"

#include <nlohmann/json.hpp>

#include <array>
#include <fstream>
#include <optional>
#include <sstream>

namespace {

using Settings = eng::AdSettings;

struct Field {
    std::string_view name;
    std::string_view format;
    // Stores text into settings; false when it does not match the format.
    bool (*take)(Settings&, std::string_view);
};

// The check comes before the write, so refused text leaves the earlier value as it was.
bool TakeId(std::string& into, std::string_view text, bool (*ok)(std::string_view)) {
    if (!ok(text)) return false;
    into = std::string(text);
    return true;
}

template <class T>
bool TakeParsed(T& into, std::optional<T> value) {
    if (!value) return false;
    into = *value;
    return true;
}

// Two gates: the text must parse as seconds, then ok must accept the number. v is tested first
// because reading an empty optional is undefined.
bool TakeSeconds(double& into, std::string_view text, bool (*ok)(double)) {
    const std::optional<double> v = plat::ParseSeconds(text);
    return v && ok(*v) && TakeParsed(into, v);
}

// The array size is written out, so an added entry needs it raised. KnownNames lists the names in
// this order.
const std::array<Field, 7> kFields{{
    {"AppId", Settings::kAppIdFormat,
     [](Settings& s, std::string_view t) { return TakeId(s.appId, t, &Settings::IsAppId); }},
    {"AppKey", Settings::kAppKeyFormat,
     [](Settings& s, std::string_view t) { return TakeId(s.appKey, t, &Settings::IsAppKey); }},
    {"RewardedVideoID", Settings::kPlacementFormat,
     [](Settings& s, std::string_view t) { return TakeId(s.rewardedVideoId, t, &Settings::IsPlacementId); }},
    {"Fill", Settings::kFillFormat, [](Settings& s, std::string_view t) { return TakeParsed(s.fill, plat::ParseAdFill(t)); }},
    {"LoadDelay", Settings::kLoadDelayFormat,
     [](Settings& s, std::string_view t) { return TakeSeconds(s.loadDelay, t, &Settings::IsLoadDelay); }},
    {"VideoSeconds", Settings::kVideoSecondsFormat,
     [](Settings& s, std::string_view t) { return TakeSeconds(s.videoSeconds, t, &Settings::IsVideoSeconds); }},
    {"Mode", Settings::kModeFormat, [](Settings& s, std::string_view t) { return TakeParsed(s.mode, plat::ParseAdMode(t)); }},
}};

// The result points into kFields, which lives as long as the program; null means the name is
// unknown.
const Field* FindField(std::string_view name) {
    for (const Field& f : kFields) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

std::string KnownNames() {
    std::string out;
    for (const Field& f : kFields) out += (out.empty() ? "" : ", ") + std::string(f.name);
    return out;
}

}  // namespace

bool ADSettings::IsKnown(std::string_view name) { return FindField(name) != nullptr; }

std::string ADSettings::Set(std::string_view name, std::string_view text) {
    const Field* field = FindField(name);
    if (!field) return "unknown ad setting " + std::string(name) + " (known: " + KnownNames() + ")";
    if (field->take(values, text)) return {};
    return std::string(field->name) + " must be " + std::string(field->format);
}

bool ADSettings::ReadFile(const std::filesystem::path& file, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = "ad settings " + file.string() + ": " + why;
        return false;
    };
    // A directory opens as a stream that reads nothing.
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) return fail("cannot be read (a directory)");
    std::ifstream in(file, std::ios::binary);
    if (!in) return fail("cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    // The false turns parse exceptions off: malformed text gives a discarded value, which the next
    // check refuses together with arrays and bare values.
    const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return fail("is not a JSON object");
    for (const auto& [key, value] : doc.items()) {
        // Numbers may be written as numbers; everything else must be a string.
        std::string cell;
        if (value.is_string()) {
            cell = value.get<std::string>();
        } else if (value.is_number()) {
            // The number goes back to its JSON text, so 2 becomes "2" and takes the same path
            // through Set as a quoted value.
            cell = value.dump();
        }
        // A value of another type stays empty, and empty matches no format.
        if (std::string problem = Set(key, cell); !problem.empty()) return fail(problem);
    }
    return true;
}

std::string ADSettings::Check() const {
    const std::vector<std::string> problems = values.Problems();
    return problems.empty() ? std::string() : problems.front();
}
