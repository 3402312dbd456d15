#pragma once
#include <memory>

namespace eng {

// Lets the render system tell when the asset behind a cached GPU object is gone: it keeps a
// weak copy. A copied asset is a new asset, so copies get a fresh token.
struct GpuToken {
    std::shared_ptr<const char> alive = std::make_shared<const char>('\0');
    GpuToken() = default;
    GpuToken(const GpuToken&) : GpuToken() {}
    GpuToken& operator=(const GpuToken&) { return *this; }
};

}  // namespace eng
