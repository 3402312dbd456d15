#pragma once
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The sections of the state a script dumps and checks, each made by its own provider when asked,
// in the order they were first set. A section can be built alone, so a check that reads one
// section each frame does not build the others.
class StateSections {
public:
    using Json = nlohmann::json;
    using Provider = std::function<Json()>;

    // Adds the section, or replaces the provider of one already there (keeping its place).
    void Set(std::string name, Provider provider);
    bool Has(std::string_view name) const;
    std::vector<std::string> Names() const;

    // Every section, as one object.
    Json Build() const;
    // One section; nothing when there is no such section.
    std::optional<Json> Build(std::string_view name) const;

private:
    std::vector<std::pair<std::string, Provider>> sections_;
};
