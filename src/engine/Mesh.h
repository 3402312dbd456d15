#pragma once
#include "engine/Asset.h"
#include "engine/GpuToken.h"
#include "platform/RenderTypes.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

// Triangles with normals, uvs and vertex colours; the colours let one mesh carry a whole
// multi-coloured prop so it draws in one call.
class Mesh : public Asset {
public:
    Mesh() = default;
    explicit Mesh(plat::MeshData data, std::string name = {});

    const plat::MeshData& data() const { return data_; }
    void SetData(plat::MeshData data);
    const std::string& name() const { return name_; }
    // Object-space bounds.
    const glm::vec3& boundsMin() const { return min_; }
    const glm::vec3& boundsMax() const { return max_; }
    std::uint64_t revision() const { return revision_; }
    bool isFallback() const { return fallback_; }
    const GpuToken& gpuToken() const { return token_; }

    // The mesh registered under path, or a box marked as the fallback (drawn magenta) when
    // there is none; the resource registry logs the missing path once.
    static std::shared_ptr<Mesh> Find(std::string_view path);
    static std::shared_ptr<Mesh> Fallback();

private:
    plat::MeshData data_;
    std::string name_;
    glm::vec3 min_{0.0f};
    glm::vec3 max_{0.0f};
    std::uint64_t revision_ = 1;
    bool fallback_ = false;
    GpuToken token_;
};

}  // namespace eng
