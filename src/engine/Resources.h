#pragma once

namespace eng {

// Registry from resource path to templates, bytes and assets.
class Resources {
public:
    void Clear();
};

}  // namespace eng
