#pragma once
#include <map>
#include <string>
#include <string_view>

namespace eng {

// Float values one renderer puts over its material's, so objects sharing a material can differ
// (one sprite's hit flash) without a copy of it each.
class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float value) { floats_.insert_or_assign(std::string(name), value); }
    // 0 when not set.
    float GetFloat(std::string_view name) const {
        auto it = floats_.find(name);
        return it == floats_.end() ? 0.0f : it->second;
    }
    bool HasFloat(std::string_view name) const { return floats_.find(name) != floats_.end(); }
    bool isEmpty() const { return floats_.empty(); }
    void Clear() { floats_.clear(); }

private:
    std::map<std::string, float, std::less<>> floats_;
};

}  // namespace eng
