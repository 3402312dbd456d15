#pragma once
#include "engine/Color.h"
#include "engine/Renderer.h"

#include <glm/glm.hpp>

#include <vector>

namespace eng {

// A small CPU particle effect drawn as camera-facing quads: bursts and a steady rate, a random
// lifetime, speed and size per particle, gravity, and size and colour that change over life.
// Enough for saliva, deaths, level-ups, explosions, footprints and crashes.
class ParticleSystem : public Renderer {
public:
    struct Range {
        float min = 1.0f;
        float max = 1.0f;
    };
    struct Burst {
        float time = 0.0f;
        int count = 10;
    };
    enum class Shape { Sphere, Hemisphere, Cone, Point };

    float duration = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    Range startLifetime{1.0f, 1.0f};
    Range startSpeed{2.0f, 4.0f};
    Range startSize{0.2f, 0.4f};
    Color startColor{1.0f};
    float gravityModifier = 0.0f;
    float rateOverTime = 0.0f;
    std::vector<Burst> bursts{{0.0f, 20}};
    Shape shape = Shape::Sphere;
    float shapeRadius = 0.2f;
    float shapeAngle = 25.0f;  // cone half-angle, degrees, around +y
    float endSizeMultiplier = 0.0f;
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};  // multiplies startColor at the end of life
    int maxParticles = 500;

    void Play();
    // Stops emitting; living particles play out unless clear is set.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void Draw(RenderQueue& queue, const Camera& camera) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age;
        float life;
        float size;
    };
    void Simulate(float dt);

    std::vector<Particle> particles_;
    float elapsed_ = 0.0f;
    float rateCarry_ = 0.0f;
    std::size_t nextBurst_ = 0;
    bool playing_ = false;
};

}  // namespace eng
