#pragma once
#include "platform/Image.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace plat {

// Handles to GPU objects; 0 is "none". The null renderer hands out handles too, so engine code
// never branches on the backend.
using TextureHandle = std::uint32_t;
using MeshHandle = std::uint32_t;
using TargetHandle = std::uint32_t;

struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
    Rgba8 color{255, 255, 255, 255};
};

struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

enum class ShaderKind : std::uint8_t {
    Lit,          // directional light plus ambient, flat colours
    Unlit,
    Transparent,  // lit, alpha blended, no depth write
    Outline,      // lit, with an inflated back-face hull in the outline colour
    Sprite,       // unlit, textured, alpha blended (sprites, trails, particles)
};

struct MaterialParams {
    ShaderKind kind = ShaderKind::Lit;
    glm::vec4 color{1.0f};
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float outlineWidth = 0.0f;
    TextureHandle mainTexture = 0;
    glm::vec4 mainTextureST{1.0f, 1.0f, 0.0f, 0.0f};  // scale xy, offset zw
    bool shine = false;
    bool flat = false;  // faceted lighting from the triangles, whatever the vertex normals
    friend bool operator==(const MaterialParams&, const MaterialParams&) = default;
};

// Instances of one mesh with one material, drawn in a single call.
struct MeshBatch {
    MeshHandle mesh = 0;
    MaterialParams material;
    std::vector<glm::mat4> models;
};

// Vertices built on the CPU each frame (trails, particles, sprites) drawn as triangles.
struct DynamicBatch {
    MaterialParams material;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

struct Light {
    glm::vec3 direction{0.3f, -1.0f, 0.45f};  // travel direction of the light
    glm::vec3 color{1.0f, 0.97f, 0.92f};
    glm::vec3 ambient{0.45f, 0.47f, 0.52f};
};

struct CameraPass {
    TargetHandle target = 0;  // 0: the window
    glm::ivec4 viewport{0, 0, 0, 0};
    glm::vec4 clearColor{0.19f, 0.30f, 0.47f, 1.0f};
    bool clear = true;
    bool sky = false;  // vertical gradient skyTop..clearColor instead of a flat clear
    glm::vec4 skyTop{0.55f, 0.75f, 0.95f, 1.0f};
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    Light light;
    std::vector<MeshBatch> opaque;
    std::vector<MeshBatch> transparent;  // in back-to-front order, one model each
    std::vector<DynamicBatch> dynamic;   // after the opaque pass, in order
};

struct Vertex2D {
    glm::vec2 position{0.0f};
    glm::vec2 uv{0.0f};
    Rgba8 color{255, 255, 255, 255};
};

// GUI geometry in its own space; the matrix maps it to clip space (a pixel ortho projection for
// screen canvases, a camera's view-projection for world canvases). Layers draw in order.
struct Batch2D {
    TextureHandle texture = 0;  // 0: plain white
    bool shine = false;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

struct Layer2D {
    glm::mat4 matrix{1.0f};
    glm::ivec4 clip{0, 0, 0, 0};  // scissor in target pixels; zero size means none
    std::vector<Vertex2D> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch2D> batches;
};

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    int instances = 0;
};

}  // namespace plat
