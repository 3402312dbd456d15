/*
 * Spawns, moves and draws camera-facing particle quads. Play resets the clock; Update passes the
 * frame time to Simulate, which calls Emit for due bursts and the steady rate, then ages and moves
 * particles_. Positions and velocities are in world space, so moving the transform affects only
 * new particles. Draw leaves particles_ unchanged and appends quads to a dynamic batch of the
 * queue.
 */
#include "engine/ParticleSystem.h"

#include "engine/Engine.h"
#include "engine/RenderQueue.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include <glm/gtc/constants.hpp>

namespace eng {
namespace {

float Pick(Random& r, const ParticleSystem::Range& range) { return r.Range(range.min, range.max); }

// A soft round dot, so particles without a texture of their own are not squares.
const Material& DefaultParticleMaterial() {
    static const Material m = [] {
        plat::Image dot(32, 32);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const float d = glm::length(glm::vec2(x - 15.5f, y - 15.5f)) / 16.0f;
                const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
                // Squaring a softens the edge: the four centre pixels get alpha 232, the corners
                // 0.
                dot.Set(x, y, {255, 255, 255, static_cast<std::uint8_t>(a * a * 255.0f)});
            }
        }
        Material mat("Particle", Material::Kind::Sprite);
        mat.set_mainTexture(Texture::Make(std::move(dot)));
        return mat;
    }();
    return m;
}

}  // namespace

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Enabling again while playing does not restart the clock.
    if (playOnAwake && !playing_) Play();
}

void ParticleSystem::Play() {
    playing_ = true;
    elapsed_ = 0.0f;
    rateCarry_ = 0.0f;
    nextBurst_ = 0;
}

void ParticleSystem::Stop(bool clear) {
    // Only emission stops; unless cleared, live particles age out in Simulate.
    playing_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    Random& rnd = Engine::Get().random();
    const Transform* t = transform();
    const glm::vec3 origin = t->position();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        glm::vec3 dir;
        switch (shape) {
        case Shape::Sphere: dir = rnd.OnUnitSphere(); break;
        case Shape::Hemisphere: dir = rnd.OnUnitSphere(); dir.y = std::abs(dir.y); break;
        case Shape::Cone: {
            // The square root spreads directions over the cone instead of crowding its axis: a
            // Value of 0.25 gives half of shapeAngle.
            const float a = glm::radians(shapeAngle) * std::sqrt(rnd.Value());
            const float turn = rnd.Range(0.0f, glm::two_pi<float>());
            dir = glm::vec3(std::sin(a) * std::cos(turn), std::cos(a), std::sin(a) * std::sin(turn));
            break;
        }
        case Shape::Point: dir = glm::vec3(0, 1, 0); break;
        }
        dir = t->TransformDirection(dir);
        // Kept above zero because Draw divides by life.
        const float life = std::max(0.01f, Pick(rnd, startLifetime));
        particles_.push_back({origin + dir * (shapeRadius * rnd.Value()), dir * Pick(rnd, startSpeed), 0.0f, life, Pick(rnd, startSize)});
    }
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Simulate(float dt) {
    if (playing_) {
        // Bursts are taken in list order, so they need ascending times; one that is not yet due
        // holds back those after it.
        elapsed_ += dt;
        while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= elapsed_) Emit(bursts[nextBurst_++].count);
        // Carries fractions between steps: rate 10 at 0.016 s adds 0.16, so the seventh step
        // reaches 1.12, emits one and keeps 0.12.
        rateCarry_ += rateOverTime * dt;
        const int n = static_cast<int>(rateCarry_);
        rateCarry_ -= static_cast<float>(n);
        Emit(n);
        if (elapsed_ >= duration) {
            if (loop) {
                // The overshoot past duration is dropped; rateCarry_ runs on.
                elapsed_ = 0.0f;
                nextBurst_ = 0;
            } else {
                playing_ = false;
            }
        }
    }
    const glm::vec3 gravity(0.0f, -9.81f * gravityModifier, 0.0f);
    // Survivors are packed to the front in order; out never passes the particle being read, so
    // nothing unread is overwritten.
    std::size_t out = 0;
    for (Particle& p : particles_) {
        p.age += dt;
        if (p.age >= p.life) continue;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        particles_[out++] = p;
    }
    particles_.resize(out);
}

void ParticleSystem::Draw(RenderQueue& queue, const Camera& /*camera*/) {
    if (particles_.empty()) return;
    const Material& mat = sharedMaterial() ? *sharedMaterial() : DefaultParticleMaterial();
    plat::MaterialParams params = queue.Params(mat);
    // A material without a picture of its own draws the soft dot in its colour, not squares.
    if (!mat.mainTexture()) params.mainTexture = queue.TextureFor(*DefaultParticleMaterial().mainTexture());
    plat::DynamicBatch& b = queue.Dynamic(params);
    // Camera right and up from the view matrix rows, so quads face the camera.
    const glm::mat4& v = queue.view();
    // glm indexes column first, so v[0][0], v[1][0], v[2][0] is a row.
    const glm::vec3 right(v[0][0], v[1][0], v[2][0]), up(v[0][1], v[1][1], v[2][1]);
    for (const Particle& p : particles_) {
        const float k = p.age / p.life;
        // Half the quad's side, as corners lie at -1 and 1.
        const float s = p.size * glm::mix(1.0f, endSizeMultiplier, k) * 0.5f;
        const plat::Rgba8 c = ToRgba8(startColor * glm::mix(Color(1.0f), endColor, k));
        const auto base = static_cast<std::uint32_t>(b.vertices.size());
        const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const glm::vec2& q : corners) {
            plat::Vertex vert;
            vert.position = p.position + (right * q.x + up * q.y) * s;
            vert.uv = q * 0.5f + 0.5f;
            vert.color = c;
            b.vertices.push_back(vert);
        }
        b.indices.insert(b.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
}

}  // namespace eng
