/*
 * Keeps named providers in a vector and runs them only when state is built, so each build asks
 * them afresh. Set keeps the names unique, which lets the lookups stop at the first match.
 */
#include "app/StateSections.h"

#include <algorithm>

void StateSections::Set(std::string name, Provider provider) {
    const auto it = std::find_if(sections_.begin(), sections_.end(), [&name](const auto& s) { return s.first == name; });
    if (it != sections_.end()) {
        it->second = std::move(provider);
    } else {
        sections_.emplace_back(std::move(name), std::move(provider));
    }
}

bool StateSections::Has(std::string_view name) const {
    return std::any_of(sections_.begin(), sections_.end(), [name](const auto& s) { return s.first == name; });
}

std::vector<std::string> StateSections::Names() const {
    std::vector<std::string> names;
    for (const auto& s : sections_) names.push_back(s.first);
    return names;
}

StateSections::Json StateSections::Build() const {
    Json state = Json::object();
    // Calling an empty std::function would throw, so a section without a provider becomes null.
    for (const auto& [name, provider] : sections_) state[name] = provider ? provider() : Json();
    return state;
}

std::optional<StateSections::Json> StateSections::Build(std::string_view name) const {
    for (const auto& [n, provider] : sections_) {
        // A null value still means the section exists; only an unknown name gives nullopt.
        if (n == name) return provider ? provider() : Json();
    }
    return std::nullopt;
}
