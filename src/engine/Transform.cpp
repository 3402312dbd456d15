/*
 * Keeps a local position, rotation and scale under an optional parent, and derives world values
 * from them. Setters store local values and call MarkDirty, which spreads down the children;
 * localToWorldMatrix rebuilds the cached matrix on the next read, parents first. World setters
 * convert into the parent's space and go through the local setters. Parentless transforms are
 * listed as roots of their scene, so changing parent also moves the object in or out of that list.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// fmod keeps the sign, so -90 becomes 270; values a hair under 360 snap to 0, so rounding noise
// does not read as a full turn.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d >= 359.9999f) d = 0.0f;
    return d;
}

}  // namespace

// The parent and children are not copied; the copy starts with the local values alone.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

Transform::~Transform() = default;

// The rightmost factor acts first: z, then x, then y. ToEuler relies on this same order.
glm::quat Transform::Euler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::ToEuler(const glm::quat& q) {
    // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // For this order the entry equals -sin(x), which gives x directly.
    const float r12 = m[2][1];
    float x, y, z;
    if (std::abs(r12) < 0.99999f) {
        x = std::asin(-r12);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // At x = 90 or -90 degrees, y and z turn about the same axis and cannot be told apart, so
        // z is set to 0 and y takes the whole turn.
        x = r12 < 0.0f ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::quat Transform::LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const float len = glm::length(forward);
    if (len < 1e-6f) return glm::quat(1, 0, 0, 0);
    const glm::vec3 f = forward / len;
    glm::vec3 u = up;
    // An up that is zero or parallel to forward defines no sideways axis. The world axis chosen
    // instead is never parallel to f: looking straight up, f.y is 1 and z is used.
    if (glm::length(glm::cross(u, f)) < 1e-6f) {
        u = std::abs(f.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
    }
    return glm::quatLookAtLH(f, u);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("GetChild({}) on '{}' with {} children", index, gameObject()->name(), childCount());
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const Transform* at = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        // For "Body/Arm" the first step is "Body" and the rest "Arm"; the last step leaves the
        // path empty, which ends the loop.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (const Transform* c : at->children_) {
            if (c->gameObject()->name() == step) {
                next = c;
                // The first child with the name is taken, with no return to a later sibling of the
                // same name if the rest of the path fails.
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// A transform counts as a child of itself, so SetParent also refuses to make it its own parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        const Scene* s = gameObject()->scene();
        if (!s) return 0;
        const auto& roots = s->roots();
        return static_cast<int>(std::find(roots.begin(), roots.end(), gameObject()) - roots.begin());
    }
    const auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    // The range is taken after the erase: with three children the highest index is 2, so the size
    // passed by SetAsLastSibling is clamped to the end.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
    parent_->OnTransformChanged();
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// Leaves the object with neither parent nor root entry; SetParent then attaches it or adds it back
// as a root.
void Transform::DetachFromParent() {
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::find(sib.begin(), sib.end(), this));
        parent_ = nullptr;
    } else if (Scene* s = gameObject()->scene_) {
        s->RemoveRoot(gameObject());
        gameObject()->scene_ = nullptr;
    }
}

void Transform::AttachTo(Transform* parent, int index) {
    parent_ = parent;
    auto& sib = parent->children_;
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) {
        Log::Error("SetParent: '{}' cannot become a child of its own descendant '{}'",
                   gameObject()->name(), parent->gameObject()->name());
        return;
    }
    // World values and the scene must be read before detaching, which clears the parent link or
    // scene_ they come from.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();
    Scene* scene = gameObject()->scene();

    DetachFromParent();
    if (parent) {
        AttachTo(parent, parent->childCount());
    } else if (scene) {
        gameObject()->scene_ = scene;
        scene->AddRoot(gameObject());
    }
    if (worldPositionStays) {
        set_position(worldPos);
        set_rotation(worldRot);
        const glm::vec3 ps = parent ? parent->lossyScale() : glm::vec3(1.0f);
        // Dividing by the parent's scale keeps the world scale: 2 under a parent of 4 gives 0.5.
        // An axis where the parent is 0 gets 0 instead of a division by zero.
        set_localScale({ps.x != 0 ? worldScale.x / ps.x : 0.0f, ps.y != 0 ? worldScale.y / ps.y : 0.0f,
                        ps.z != 0 ? worldScale.z / ps.z : 0.0f});
    }
    // When worldPositionStays is false no setter has run, so the cached matrix would still belong
    // to the old parent.
    MarkDirty();
    OnParentChanged();
    gameObject()->RefreshLiveState();
}

void Transform::MarkDirty() {
    // Stopping at a dirty transform relies on its descendants being dirty too, which holds because
    // reading a child's matrix cleans its parents first.
    if (!dirty_) {
        dirty_ = true;
        for (Transform* c : children_) c->MarkDirty();
    }
    OnTransformChanged();
}

void Transform::set_localPosition(const glm::vec3& p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::set_localRotation(const glm::quat& q) {
    localRotation_ = glm::normalize(q);
    MarkDirty();
}

void Transform::set_localScale(const glm::vec3& s) {
    localScale_ = s;
    MarkDirty();
}

glm::vec3 Transform::localEulerAngles() const { return ToEuler(localRotation_); }
void Transform::set_localEulerAngles(const glm::vec3& degrees) { set_localRotation(Euler(degrees)); }

const glm::mat4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        // Scale acts first, then rotation, then translation; the parent's matrix goes on the left,
        // so it acts last.
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1.0f), localScale_);
        world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        dirty_ = false;
    }
    return world_;
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::position() const {
    // Roots skip the matrix: tweens and bodies read this every frame.
    return parent_ ? glm::vec3(localToWorldMatrix()[3]) : localPosition_;
}

void Transform::set_position(const glm::vec3& p) {
    set_localPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

// Composed from the quaternions up the chain, not taken from the matrix, whose columns also carry
// scale.
glm::quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::set_rotation(const glm::quat& q) {
    // Solves parent * local = q for local, so the inverse must stand on the left.
    set_localRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

glm::vec3 Transform::eulerAngles() const { return ToEuler(rotation()); }
void Transform::set_eulerAngles(const glm::vec3& degrees) { set_rotation(Euler(degrees)); }

// A per-axis product that ignores rotation between levels, so it is approximate when a turned
// child sits under an unevenly scaled parent.
glm::vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}

// Directions use rotation alone, so they keep their length and ignore position and scale, unlike
// TransformPoint.
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return rotation() * d; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }

void Transform::Translate(const glm::vec3& delta, bool worldSpace) {
    set_position(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, bool worldSpace) {
    const glm::quat r = Euler(eulerDegrees);
    if (worldSpace) {
        // Multiplying on the left turns about the world axes, on the right about the object's own.
        set_rotation(r * rotation());
    } else {
        set_localRotation(localRotation_ * r);
    }
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    // A target at the object's own position makes LookRotation return identity, which resets the
    // world rotation.
    set_rotation(LookRotation(worldTarget - position(), worldUp));
}

}  // namespace eng
