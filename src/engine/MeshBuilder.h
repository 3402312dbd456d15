#pragma once
#include "engine/Color.h"
#include "engine/Mesh.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace eng {

enum class PrimitiveType { Box, Sphere, Cylinder, Cone, Capsule, Plane, Quad };

// Builds meshes from primitives placed by a matrix and tinted per part. Sizes follow the usual
// engine primitives: a unit box, a sphere of diameter 1, a cylinder and capsule of height 2 and
// diameter 1, a 10 x 10 plane facing up, a unit quad facing -z (towards a default camera).
class MeshBuilder {
public:
    MeshBuilder& Box(const glm::vec3& size = glm::vec3(1), const Color& color = Color(1), const glm::mat4& at = glm::mat4(1));
    MeshBuilder& Sphere(float radius = 0.5f, const Color& color = Color(1), const glm::mat4& at = glm::mat4(1), int segments = 16, int rings = 10);
    MeshBuilder& Cylinder(float radius = 0.5f, float height = 2.0f, const Color& color = Color(1), const glm::mat4& at = glm::mat4(1), int segments = 16);
    // Base at -height/2, apex at +height/2; topRadius > 0 makes a frustum.
    MeshBuilder& Cone(float radius = 0.5f, float height = 1.0f, const Color& color = Color(1), const glm::mat4& at = glm::mat4(1), int segments = 16, float topRadius = 0.0f);
    MeshBuilder& Capsule(float radius = 0.5f, float height = 2.0f, const Color& color = Color(1), const glm::mat4& at = glm::mat4(1), int segments = 16);
    MeshBuilder& Plane(const glm::vec2& size = glm::vec2(10), const Color& color = Color(1), const glm::mat4& at = glm::mat4(1));
    MeshBuilder& Quad(const glm::vec2& size = glm::vec2(1), const Color& color = Color(1), const glm::mat4& at = glm::mat4(1));
    MeshBuilder& Append(const plat::MeshData& part, const Color& color = Color(1), const glm::mat4& at = glm::mat4(1));

    // Flat shading: every triangle gets its own vertices and face normal (the low-poly look).
    MeshBuilder& set_flat(bool flat) {
        flat_ = flat;
        return *this;
    }
    bool empty() const { return data_.indices.empty(); }
    plat::MeshData TakeData();
    std::shared_ptr<Mesh> Build(std::string name = {});

    static std::shared_ptr<Mesh> Primitive(PrimitiveType type);

private:
    // Adds a ring-swept surface (sphere, cylinder, cone, capsule) from a profile of (radius, y).
    void Lathe(const std::vector<glm::vec2>& profile, int segments, const Color& color, const glm::mat4& at);
    void AddPart(plat::MeshData part, const Color& color, const glm::mat4& at);

    plat::MeshData data_;
    bool flat_ = false;
};

}  // namespace eng
