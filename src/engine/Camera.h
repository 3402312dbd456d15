#pragma once
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Texture.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <memory>

namespace eng {

// A plane as normal and distance: points p with dot(normal, p) + distance >= 0 are inside.
struct Plane {
    glm::vec3 normal{0, 1, 0};
    float distance = 0.0f;
};

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0, 0, 1};
};

// A perspective camera looking along its transform's +z. Screen points are pixels with the
// origin at the bottom left and z the distance in front of the camera.
class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    // A sky material draws a vertical gradient from its "_TopColor" down to its main colour.
    std::shared_ptr<Material> skyMaterial;
    bool clear = true;
    float depth = 0.0f;                 // cameras draw in rising depth
    std::uint32_t cullingMask = ~0u;    // layers this camera draws
    std::shared_ptr<RenderTexture> targetTexture;

    // The enabled camera tagged "MainCamera", else the first enabled camera; null if none.
    static Camera* main();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const;

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    Ray ScreenPointToRay(const glm::vec2& screen) const;

    // Left, right, bottom, top, near, far, with normals pointing inwards.
    std::array<Plane, 6> CalculateFrustumPlanes() const;
    static std::array<Plane, 6> FrustumPlanes(const glm::mat4& viewProjection);
    // True when the box touches the inside of the planes.
    static bool TestPlanesAABB(const std::array<Plane, 6>& planes, const glm::vec3& center, const glm::vec3& size);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
