#pragma once
#include "engine/Asset.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// A procedural animation: keys on the local position, rotation or scale of parts named by their
// path below the animated object ("Body/ArmL"; "" is the object itself), and events, both at
// normalised times 0..1 of a clip lasting length() seconds. Build it completely before handing it
// to a controller: the controller maps its curves to parts once.
class AnimationClip : public Asset {
public:
    enum class Property : std::uint8_t { LocalPosition, LocalRotation, LocalScale };
    struct Key {
        float time = 0.0f;
        glm::vec4 value{0.0f};  // xyz for position and scale; x, y, z, w of the quaternion
    };
    struct Curve {
        std::string path;
        Property property = Property::LocalPosition;
        std::vector<Key> keys;  // by rising time
    };
    struct Event {
        float time = 0.0f;
        std::string functionName;
        std::string stringParameter;
    };

    // A length of 0 or less (or not a number) is logged and taken as one frame at 60 Hz.
    AnimationClip(std::string name, float length, bool loop);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool isLooping() const { return loop_; }

    // Times outside 0..1 are clamped; a key at the time of an existing one replaces it.
    AnimationClip& AddPositionKey(std::string_view path, float time, const glm::vec3& position);
    AnimationClip& AddRotationKey(std::string_view path, float time, const glm::quat& rotation);
    AnimationClip& AddEulerKey(std::string_view path, float time, const glm::vec3& degrees);
    AnimationClip& AddScaleKey(std::string_view path, float time, const glm::vec3& scale);
    // Events at equal times keep the order they were added in.
    AnimationClip& AddEvent(float time, std::string functionName, std::string stringParameter = {});

    const std::vector<Curve>& curves() const { return curves_; }
    const std::vector<Event>& events() const { return events_; }

    // The curve's value at normalised time t (held before its first and after its last key;
    // rotations turn the shorter way).
    static glm::vec4 Sample(const Curve& curve, float t);
    // Blend of two values of a property: w = 0 gives a, w = 1 gives b.
    static glm::vec4 Mix(Property property, const glm::vec4& a, const glm::vec4& b, float w);

private:
    AnimationClip& AddKey(std::string_view path, Property property, float time, const glm::vec4& value);

    std::string name_;
    float length_;
    bool loop_;
    std::vector<Curve> curves_;
    std::vector<Event> events_;
};

}  // namespace eng
