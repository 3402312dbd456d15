#pragma once

namespace eng {

// Base of shared, non-scene resources (sprites, audio clips, materials, meshes) that Resources
// registers by path and type. Deleted through the base, hence the virtual destructor.
class Asset {
public:
    Asset() = default;
    Asset(const Asset&) = default;
    Asset& operator=(const Asset&) = default;
    virtual ~Asset() = default;
};

}  // namespace eng
