/*
 * Builds the tweens behind the DO... functions and forwards the Tweens helpers to the engine's
 * manager. Each DO... function checks its input, creates one of the tween classes below and passes
 * it to Start, which registers it and returns a handle. The classes share one pattern: Startup
 * reads the current value and works out the ends, then Apply writes the value for an eased
 * position and loop number. Because the start is read in Startup and not at creation, a tween
 * begins from wherever its object is by then. A from tween is the exception: ResolveFrom fixes its
 * ends early and moves the object at once.
 */
#include "engine/Tweens.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/TweenCore.h"
#include "engine/TweenManager.h"
#include "engine/TweenPath.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// ---- value arithmetic per type -------------------------------------------------------------

template <class V>
V Offset(const V& base, const V& by) {
    // Used for vectors and plain numbers; the quaternion overload below wins for rotations, where
    // adding components would not combine them.
    return base + by;
}
// The offset is multiplied on the right, so it turns about the axes of the base rotation and not
// those of the space around it.
glm::quat Offset(const glm::quat& base, const glm::quat& by) { return base * by; }

// loops > 0 continues incremental cycles from where the previous ones ended. The weighted form
// lands exactly on from and to at 0 and 1.
template <class V>
V Interpolate(const V& from, const V& to, float t, int loops) {
    V v = from * (1.0f - t) + to * t;
    // From 2 to 5 at t = 0.5 with loops = 2 gives 3.5 + 6 = 9.5, halfway through the third cycle.
    if (loops != 0) v += (to - from) * static_cast<float>(loops);
    return v;
}
int Interpolate(int from, int to, float t, int loops) {
    const double v = from + static_cast<double>(to - from) * (static_cast<double>(t) + loops);
    // Rounds to the nearest integer, halves away from zero: 0 to 10 at t = 0.25 is 2.5 and gives
    // 3. A plain cast would cut towards zero and reach the end value only at the last moment.
    return static_cast<int>(std::lround(v));
}

// The rotation q applied n times.
glm::quat Power(const glm::quat& q, int n) {
    // q and -q are the same rotation. Taking the one with w >= 0 keeps the angle within 180
    // degrees, so repeats go the short way round.
    const glm::quat u = q.w < 0.0f ? -q : q;
    const float angle = 2.0f * std::acos(std::min(1.0f, u.w));
    const float s = std::sqrt(std::max(0.0f, 1.0f - u.w * u.w));
    // Almost no rotation: the axis would come from a division by nearly zero, so the result is the
    // identity for every n.
    if (s < 1e-6f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 axis = glm::vec3(u.x, u.y, u.z) / s;
    return glm::angleAxis(angle * static_cast<float>(n), axis);
}

glm::quat Interpolate(const glm::quat& from, const glm::quat& to, float t, int loops) {
    // The ends are returned as given, without slerp's rounding. Between them glm::slerp takes the
    // shorter arc.
    const glm::quat q = t == 1.0f ? to : t == 0.0f ? from : glm::slerp(from, to, t);
    if (loops == 0) return q;
    // The step from one end to the other is applied once per finished loop, on the left of the
    // current rotation. From 0 to 90 degrees about Y, with t = 0.5 and loops = 1, 45 degrees
    // becomes 135.
    return glm::normalize(Power(to * glm::inverse(from), loops) * q);
}

float AngleDegrees(const glm::quat& a, const glm::quat& b) {
    // The absolute value treats q and -q as equal, so the angle stays within 0 to 180 degrees. The
    // cap at 1 keeps rounding from pushing acos out of its domain, which would give NaN.
    const float d = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
    return glm::degrees(2.0f * std::acos(d));
}

float Distance(float a, float b) { return std::abs(b - a); }
// Widened to double before the subtraction, so two far apart ints cannot overflow.
float Distance(int a, int b) { return static_cast<float>(std::abs(static_cast<double>(b) - a)); }
template <int N>
float Distance(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    return glm::distance(a, b);
}
float Distance(const glm::quat& a, const glm::quat& b) { return AngleDegrees(a, b); }

// ---- accessors: how a value tween reads and writes its value --------------------------------

template <class V>
struct FunctionAccess {
    // Both functions must be set, since calling an empty std::function throws; Function checks
    // this before it builds the access.
    std::function<V()> get;
    std::function<void(V)> set;

    V Get() const { return get(); }
    void Set(const V& v) const { set(v); }
    V End(const V& base, const V& arg, bool relative) const { return relative ? Offset(base, arg) : arg; }
};

// Position or scale of a transform, all axes or one (the others are left as they are).
struct TransformAccess {
    enum Channel : unsigned char { WorldPosition, LocalPosition, Scale };
    Transform* transform;
    Channel channel;
    int axis;  // -1: all

    glm::vec3 Get() const {
        switch (channel) {
            case WorldPosition: return transform->position();
            case LocalPosition: return transform->localPosition();
            case Scale: return transform->localScale();
        }
        return {};
    }
    void Set(glm::vec3 v) const {
        // The other axes are read again on each write, so an X tween and a Y tween can run on one
        // transform together without undoing each other's work.
        if (axis >= 0) {
            glm::vec3 current = Get();
            current[axis] = v[axis];
            v = current;
        }
        switch (channel) {
            case WorldPosition: transform->set_position(v); break;
            case LocalPosition: transform->set_localPosition(v); break;
            case Scale: transform->set_localScale(v); break;
        }
    }
    // Unused axes keep their base value, so they add nothing to the tween's distance. With base
    // (1, 2, 3), axis 0 and arg (5, 0, 0), the end is (5, 2, 3), or (6, 2, 3) when relative.
    glm::vec3 End(const glm::vec3& base, const glm::vec3& arg, bool relative) const {
        if (axis < 0) return relative ? base + arg : arg;
        glm::vec3 end = base;
        end[axis] = relative ? base[axis] + arg[axis] : arg[axis];
        return end;
    }
};

// ---- tween kinds ----------------------------------------------------------------------------

template <class V, class Access>
class ValueTween final : public detail::TweenCore {
public:
    // The given end is kept apart in arg_, because it may be a relative offset whose meaning
    // depends on a value not read yet. start_ and end_ hold it only as a filler until Startup or
    // ResolveFrom sets them.
    ValueTween(Object* target, Access access, const V& end, float duration)
        : TweenCore(target, duration), access_(std::move(access)), arg_(end), start_(end), end_(end) {}

protected:
    void Startup() override {
        if (from_) return;  // resolved when From() was called
        start_ = access_.Get();
        end_ = access_.End(start_, arg_, relative_);
    }
    void Apply(float eased, int loop, bool) override {
        // The loop number counts only for incremental loops; the other loop types pass 0 and stay
        // between the two ends.
        access_.Set(Interpolate(start_, end_, eased, loopType_ == LoopType::Incremental ? loop : 0));
    }
    float Distance() const override { return ::eng::Distance(start_, end_); }
    bool ResolveFrom() override {
        // The original value is read once. The first call already moves the object to the start,
        // so a second read would take that start for the original: an object at 10 tweened from 0
        // would then end at 0.
        if (!hasBase_) {
            base_ = access_.Get();
            hasBase_ = true;
        }
        end_ = base_;
        start_ = access_.End(base_, arg_, relative_);
        access_.Set(start_);
        return true;
    }

private:
    Access access_;
    V arg_;
    V start_;
    V end_;
    V base_{};
    bool hasBase_ = false;
};

// Turns a transform in local or world space. Beyond360 interpolates Euler angles, so full turns
// survive; the other kinds interpolate quaternions and take the short way. Resolve fills both
// pairs of ends, and kind_ decides which pair is used.
class RotateTween final : public detail::TweenCore {
public:
    enum Kind : unsigned char { Fast, Beyond360, Quaternion, LookAt };

    RotateTween(Transform* transform, bool local, Kind kind, float duration)
        : TweenCore(transform, duration), transform_(transform), local_(local), kind_(kind) {}

    // These three are plain inputs and must be set before Startup or ResolveFrom, as Rotate does,
    // because Resolve reads them there.
    glm::vec3 euler{0.0f};  // Fast, Beyond360: target angles; LookAt: the world point
    glm::quat quat{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};

protected:
    void Startup() override {
        if (!from_) Resolve(Get(), false);
    }
    void Apply(float eased, int loop, bool) override {
        const int k = loopType_ == LoopType::Incremental ? loop : 0;
        if (kind_ == Beyond360) {
            // Angles become a rotation only after interpolation. From 0 to 720 degrees, t = 0.25
            // gives 180, whereas quaternions for 0 and 720 would be the same orientation and show
            // no motion.
            Set(Transform::Euler(Interpolate(startEuler_, endEuler_, eased, k)));
        } else {
            Set(Interpolate(start_, end_, eased, k));
        }
    }
    float Distance() const override {
        // Degrees in both cases, but a literal turn counts in full: 0 to 720 about one axis is
        // 720, while the quaternion kinds give at most 180.
        return kind_ == Beyond360 ? glm::length(endEuler_ - startEuler_) : AngleDegrees(start_, end_);
    }
    bool ResolveFrom() override {
        if (!hasBase_) {
            // Read once for the same reason as in ValueTween: the Set below changes the rotation
            // that a later call would read.
            base_ = Get();
            hasBase_ = true;
        }
        Resolve(base_, true);
        Set(kind_ == Beyond360 ? Transform::Euler(startEuler_) : start_);
        return true;
    }

private:
    glm::quat Get() const { return local_ ? transform_->localRotation() : transform_->rotation(); }
    void Set(const glm::quat& q) const {
        if (local_) {
            transform_->set_localRotation(q);
        } else {
            transform_->set_rotation(q);
        }
    }

    // Finds the rotation the arguments name from base; a from tween swaps the two ends.
    void Resolve(const glm::quat& base, bool asFrom) {
        glm::quat other = base;
        glm::vec3 baseEuler = Transform::ToEuler(base);
        glm::vec3 otherEuler = baseEuler;
        switch (kind_) {
            case Fast: other = Transform::Euler(relative_ ? baseEuler + euler : euler); break;
            // Only the angles change here. The quaternion ends stay equal, and nothing reads them
            // for this kind.
            case Beyond360: otherEuler = relative_ ? baseEuler + euler : euler; break;
            case Quaternion: other = relative_ ? base * quat : quat; break;
            case LookAt: {
                // The direction runs from the object's world position at the time of resolving, so
                // later movement of the object does not change the goal. relative_ plays no part
                // for this kind.
                const glm::vec3 forward = euler - transform_->position();
                // A target on top of the object gives no direction to face, so the base rotation
                // stays as the goal.
                if (glm::length(forward) > 1e-6f) other = Transform::LookRotation(forward, up);
                break;
            }
        }
        start_ = asFrom ? other : base;
        end_ = asFrom ? base : other;
        startEuler_ = asFrom ? otherEuler : baseEuler;
        endEuler_ = asFrom ? baseEuler : otherEuler;
    }

    Transform* transform_;
    bool local_;
    Kind kind_;
    bool hasBase_ = false;
    glm::quat base_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat start_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat end_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 startEuler_{0.0f};
    glm::vec3 endEuler_{0.0f};
};

// Number of swings of a punch or shake: vibrato per second, at least two.
int Swings(int vibrato, float duration) {
    // A vibrato of 10 over 0.5 seconds gives 5 swings; a duration of 0 gives 0, raised to 2.
    // ShakeTween relies on that minimum, since it needs at least one point between its two resting
    // ends.
    const double n = std::round(static_cast<double>(std::max(vibrato, 1)) * std::max(duration, 0.0f));
    return static_cast<int>(std::clamp(n, 2.0, 10000.0));
}

// Base of punches and shakes: an offset from the start value of local position or scale.
class OscillationTween : public detail::TweenCore {
public:
    OscillationTween(Transform* transform, bool scale, float duration)
        : TweenCore(transform, duration), transform_(transform), scale_(scale) {
        ease_ = Ease::Linear;  // the oscillation has its own envelope
    }

protected:
    void Startup() override { start_ = scale_ ? transform_->localScale() : transform_->localPosition(); }
    void Apply(float eased, int, bool) override {
        // The end is exact, whatever rounding the offset has.
        const glm::vec3 v = eased >= 1.0f ? start_ : start_ + OffsetAt(std::max(eased, 0.0f));
        if (scale_) {
            transform_->set_localScale(v);
        } else {
            transform_->set_localPosition(v);
        }
    }
    // Offset from the start value at t, which Apply keeps at 0 or above and below 1. It should be
    // close to zero near both ends, or the value jumps there.
    virtual glm::vec3 OffsetAt(float t) const = 0;

    Transform* transform_;
    bool scale_;
    glm::vec3 start_{0.0f};
};

// A sine wave that fades out linearly along one direction, with the swings to the far side scaled
// down by elasticity.
class PunchTween final : public OscillationTween {
public:
    PunchTween(Transform* transform, bool scale, const glm::vec3& punch, float duration, int vibrato,
               float elasticity)
        : OscillationTween(transform, scale, duration),
          punch_(punch),
          swings_(Swings(vibrato, duration)),
          elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

protected:
    glm::vec3 OffsetAt(float t) const override {
        // Each swing is half a sine wave. With 5 swings, t = 0.1 is the first peak at 0.9 of the
        // punch; t = 0.3 is the first swing back, which at elasticity 0.5 reaches -0.35.
        // Elasticity 0 removes the far side altogether.
        float wave = std::sin(glm::pi<float>() * static_cast<float>(swings_) * t);
        if (wave < 0.0f) wave *= elasticity_;
        return punch_ * (wave * (1.0f - t));
    }

private:
    glm::vec3 punch_;
    int swings_;
    float elasticity_;
};

// Picks one random offset per swing in Startup and moves in straight lines between them. The first
// and last offsets are zero, so the shake leaves and returns to the start value without a jump.
class ShakeTween final : public OscillationTween {
public:
    ShakeTween(Transform* transform, bool scale, const glm::vec3& strength, float duration, int vibrato,
               float randomness, bool fadeOut)
        : OscillationTween(transform, scale, duration),
          strength_(strength),
          swings_(Swings(vibrato, duration)),
          randomness_(std::clamp(randomness, 0.0f, 180.0f)),
          fadeOut_(fadeOut) {}

protected:
    void Startup() override {
        OscillationTween::Startup();
        Random& random = Engine::Get().random();
        // One more point than swings, all zero. The loop fills only the inner ones, which leaves
        // both ends at rest even without fading.
        points_.assign(static_cast<std::size_t>(swings_) + 1, glm::vec3(0.0f));
        // Directions stay in the axes that have strength, so a flat shake keeps its full size.
        const glm::vec3 mask(strength_.x != 0.0f, strength_.y != 0.0f, strength_.z != 0.0f);
        glm::vec3 direction = random.OnUnitSphere();
        for (int i = 1; i < swings_; ++i) {
            if (i > 1) {
                const float r = randomness_;
                const glm::vec3 turn(random.Range(-r, r), random.Range(-r, r), random.Range(-r, r));
                // Each swing goes back the other way, turned by up to randomness_ degrees per
                // axis. With randomness 0 the shake runs back and forth along one line.
                direction = Transform::Euler(turn) * -direction;
            }
            const glm::vec3 flat = direction * mask;
            const float length = glm::length(flat);
            // Stretched back to length 1 after unused axes are removed. If almost nothing is left
            // the division is skipped, and that swing is simply very small.
            if (length > 1e-3f) direction = flat / length;
            // With 5 swings the fading amplitudes are 0.8, 0.6, 0.4 and 0.2.
            const float left = 1.0f - static_cast<float>(i) / static_cast<float>(swings_);
            const float amplitude = fadeOut_ ? left : 1.0f;
            points_[static_cast<std::size_t>(i)] = direction * strength_ * amplitude;
        }
    }
    glm::vec3 OffsetAt(float t) const override {
        const float at = t * static_cast<float>(swings_);
        // The cap keeps i + 1 inside the list if rounding lifts the product to the full swing
        // count. With 5 swings, t = 0.5 gives 2.5: halfway between points 2 and 3.
        const std::size_t i = std::min(static_cast<std::size_t>(at), points_.size() - 2);
        const float f = at - static_cast<float>(i);
        return points_[i] + (points_[i + 1] - points_[i]) * f;
    }
    void ReleaseResources() override { points_ = {}; }

private:
    glm::vec3 strength_;
    int swings_;
    float randomness_;
    bool fadeOut_;
    std::vector<glm::vec3> points_;  // offsets at each swing, zero at both ends
};

// Moves a transform along a TweenPath that begins at its position in Startup, and can turn it to
// face along the path. A negative lookAhead_ leaves the rotation alone.
class PathTween final : public detail::TweenCore {
public:
    PathTween(Transform* transform, bool local, std::vector<glm::vec3> waypoints, float duration,
              PathType type, float lookAhead)
        : TweenCore(transform, duration),
          transform_(transform),
          local_(local),
          waypoints_(std::move(waypoints)),
          type_(type),
          lookAhead_(lookAhead) {}

protected:
    void Startup() override {
        const glm::vec3 start = local_ ? transform_->localPosition() : transform_->position();
        std::vector<glm::vec3> points;
        points.reserve(waypoints_.size() + 1);
        points.push_back(start);
        // Relative waypoints are all measured from the start, not from the waypoint before: start
        // 1 with offsets 2 and 5 gives 3 and 6.
        for (const glm::vec3& w : waypoints_) points.push_back(relative_ ? start + w : w);
        path_ = TweenPath(std::move(points), type_);
        // The waypoints are used up once the path is built, so their memory is given back and the
        // path alone holds the points.
        waypoints_ = {};
    }
    void Apply(float eased, int loop, bool) override {
        const auto& points = path_.points();
        glm::vec3 p = path_.Evaluate(eased);
        if (loopType_ == LoopType::Incremental && loop > 0) {
            // Each finished cycle shifts the path by the gap between its first and last point: for
            // a path from x = 0 to x = 10, loop 2 adds 20. The list is never empty after Startup,
            // which always puts in the start.
            p += (points.back() - points.front()) * static_cast<float>(loop);
        }
        if (local_) {
            transform_->set_localPosition(p);
        } else {
            transform_->set_position(p);
        }
        if (lookAhead_ < 0.0f || path_.length() <= 0.0f) return;
        const float t = std::clamp(eased, 0.0f, 1.0f);
        // Near the end it keeps facing along the last stretch.
        const float from = std::min(t, std::max(0.0f, 1.0f - lookAhead_));
        // The loop shift is left out, since it would move both points equally and cancel. The
        // direction is in the same space as the path, which is why it is written to the matching
        // rotation below.
        const glm::vec3 forward = path_.Evaluate(std::min(1.0f, from + lookAhead_)) - path_.Evaluate(from);
        // No clear direction, as with a look-ahead of 0: the last rotation is kept.
        if (glm::length(forward) < 1e-6f) return;
        const glm::quat facing = Transform::LookRotation(forward);
        if (local_) {
            transform_->set_localRotation(facing);
        } else {
            transform_->set_rotation(facing);
        }
    }
    float Distance() const override { return path_.length(); }
    void ReleaseResources() override { path_ = TweenPath(); }

private:
    Transform* transform_;
    bool local_;
    std::vector<glm::vec3> waypoints_;
    PathType type_;
    float lookAhead_;
    TweenPath path_;
};

// ---- construction helpers -------------------------------------------------------------------

template <class Core>
Tween Start(std::shared_ptr<Core> core) {
    // The manager and the returned handle share ownership of the tween. Added during an update, it
    // gets its first step in the next one.
    Engine::Get().tweens().Add(core);
    return Tween(std::move(core));
}

// Callers test the transform before they build a tween, because the tween classes use the pointer
// unchecked. On failure they log the name and return an empty Tween.
bool Check(const void* p, const char* what) {
    if (p) return true;
    Log::Error("{}: no transform", what);
    return false;
}

template <class V>
Tween Function(const char* what, Object* target, std::function<V()> getter, std::function<void(V)> setter,
               const V& end, float duration) {
    // Tested here so the error names the DO... call, instead of an exception coming up later in
    // the middle of an update.
    if (!getter || !setter) {
        Log::Error("{}: a getter and a setter are needed", what);
        return {};
    }
    using Access = FunctionAccess<V>;
    Access access{std::move(getter), std::move(setter)};
    return Start(std::make_shared<ValueTween<V, Access>>(target, std::move(access), end, duration));
}

// Shared by the move and scale functions. An axis of -1 takes all of end; 0, 1 or 2 takes just
// that component, so the zeros OnAxis puts in the others are never read as goals.
Tween Vector(const char* what, Transform* t, TransformAccess::Channel channel, int axis, const glm::vec3& end,
             float duration) {
    if (!Check(t, what)) return {};
    using Core = ValueTween<glm::vec3, TransformAccess>;
    return Start(std::make_shared<Core>(t, TransformAccess{t, channel, axis}, end, duration));
}

glm::vec3 OnAxis(int axis, float value) {
    glm::vec3 v(0.0f);
    v[axis] = value;
    return v;
}

Tween Rotate(const char* what, Transform* t, bool local, RotateTween::Kind kind, float duration,
             const glm::vec3& euler, const glm::quat& quat, const glm::vec3& up) {
    if (!Check(t, what)) return {};
    // The inputs must be in place before Start hands the tween over, so they are filled in
    // between.
    auto core = std::make_shared<RotateTween>(t, local, kind, duration);
    core->euler = euler;
    core->quat = quat;
    core->up = up;
    return Start(std::move(core));
}

RotateTween::Kind KindOf(RotateMode mode) {
    return mode == RotateMode::Fast ? RotateTween::Fast : RotateTween::Beyond360;
}

// Fillers for the inputs a given kind of rotation does not read.
constexpr glm::quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);
constexpr glm::vec3 kUp(0.0f, 1.0f, 0.0f);

}  // namespace

Tween DOFloat(Object* target, std::function<float()> getter, std::function<void(float)> setter, float end,
              float duration) {
    return Function<float>("DOFloat", target, std::move(getter), std::move(setter), end, duration);
}

Tween DOInt(Object* target, std::function<int()> getter, std::function<void(int)> setter, int end,
            float duration) {
    return Function<int>("DOInt", target, std::move(getter), std::move(setter), end, duration);
}

Tween DOVector2(Object* target, std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter,
                const glm::vec2& end, float duration) {
    return Function<glm::vec2>("DOVector2", target, std::move(getter), std::move(setter), end, duration);
}

Tween DOVector3(Object* target, std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                const glm::vec3& end, float duration) {
    return Function<glm::vec3>("DOVector3", target, std::move(getter), std::move(setter), end, duration);
}

Tween DOVector4(Object* target, std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter,
                const glm::vec4& end, float duration) {
    return Function<glm::vec4>("DOVector4", target, std::move(getter), std::move(setter), end, duration);
}

// A relative end is multiplied onto the start rotation, and the turn takes the shorter arc; turns
// above 180 degrees need DORotate with FastBeyond360.
Tween DOQuaternion(Object* target, std::function<glm::quat()> getter, std::function<void(glm::quat)> setter,
                   const glm::quat& end, float duration) {
    return Function<glm::quat>("DOQuaternion", target, std::move(getter), std::move(setter), end, duration);
}

Tween DOMove(Transform* t, const glm::vec3& end, float duration) {
    return Vector("DOMove", t, TransformAccess::WorldPosition, -1, end, duration);
}
Tween DOMoveX(Transform* t, float end, float duration) {
    return Vector("DOMoveX", t, TransformAccess::WorldPosition, 0, OnAxis(0, end), duration);
}
Tween DOMoveY(Transform* t, float end, float duration) {
    return Vector("DOMoveY", t, TransformAccess::WorldPosition, 1, OnAxis(1, end), duration);
}
Tween DOMoveZ(Transform* t, float end, float duration) {
    return Vector("DOMoveZ", t, TransformAccess::WorldPosition, 2, OnAxis(2, end), duration);
}
Tween DOLocalMove(Transform* t, const glm::vec3& end, float duration) {
    return Vector("DOLocalMove", t, TransformAccess::LocalPosition, -1, end, duration);
}
Tween DOLocalMoveX(Transform* t, float end, float duration) {
    return Vector("DOLocalMoveX", t, TransformAccess::LocalPosition, 0, OnAxis(0, end), duration);
}
Tween DOLocalMoveY(Transform* t, float end, float duration) {
    return Vector("DOLocalMoveY", t, TransformAccess::LocalPosition, 1, OnAxis(1, end), duration);
}
Tween DOLocalMoveZ(Transform* t, float end, float duration) {
    return Vector("DOLocalMoveZ", t, TransformAccess::LocalPosition, 2, OnAxis(2, end), duration);
}

Tween DOScale(Transform* t, const glm::vec3& end, float duration) {
    return Vector("DOScale", t, TransformAccess::Scale, -1, end, duration);
}
Tween DOScale(Transform* t, float end, float duration) {
    return Vector("DOScale", t, TransformAccess::Scale, -1, glm::vec3(end), duration);
}
Tween DOScaleX(Transform* t, float end, float duration) {
    return Vector("DOScaleX", t, TransformAccess::Scale, 0, OnAxis(0, end), duration);
}
Tween DOScaleY(Transform* t, float end, float duration) {
    return Vector("DOScaleY", t, TransformAccess::Scale, 1, OnAxis(1, end), duration);
}
Tween DOScaleZ(Transform* t, float end, float duration) {
    return Vector("DOScaleZ", t, TransformAccess::Scale, 2, OnAxis(2, end), duration);
}

Tween DORotate(Transform* t, const glm::vec3& euler, float duration, RotateMode mode) {
    return Rotate("DORotate", t, false, KindOf(mode), duration, euler, kIdentity, kUp);
}
Tween DOLocalRotate(Transform* t, const glm::vec3& euler, float duration, RotateMode mode) {
    return Rotate("DOLocalRotate", t, true, KindOf(mode), duration, euler, kIdentity, kUp);
}
Tween DORotateQuaternion(Transform* t, const glm::quat& end, float duration) {
    return Rotate("DORotateQuaternion", t, false, RotateTween::Quaternion, duration, {}, end, kUp);
}
Tween DOLocalRotateQuaternion(Transform* t, const glm::quat& end, float duration) {
    return Rotate("DOLocalRotateQuaternion", t, true, RotateTween::Quaternion, duration, {}, end, kUp);
}
Tween DOLookAt(Transform* t, const glm::vec3& worldTarget, float duration, const glm::vec3& up) {
    // The world point travels in the euler argument, where Resolve expects it for this kind.
    return Rotate("DOLookAt", t, false, RotateTween::LookAt, duration, worldTarget, kIdentity, up);
}

Tween DOPunchPosition(Transform* t, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
    if (!Check(t, "DOPunchPosition")) return {};
    return Start(std::make_shared<PunchTween>(t, false, punch, duration, vibrato, elasticity));
}
Tween DOPunchScale(Transform* t, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
    if (!Check(t, "DOPunchScale")) return {};
    return Start(std::make_shared<PunchTween>(t, true, punch, duration, vibrato, elasticity));
}

Tween DOShakePosition(Transform* t, float duration, const glm::vec3& strength, int vibrato, float randomness,
                      bool fadeOut) {
    if (!Check(t, "DOShakePosition")) return {};
    return Start(std::make_shared<ShakeTween>(t, false, strength, duration, vibrato, randomness, fadeOut));
}
// Gives all three axes the same strength, so no direction is masked out; pass a vector with a zero
// to keep the shake flat.
Tween DOShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut) {
    return DOShakePosition(t, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}
Tween DOShakeScale(Transform* t, float duration, const glm::vec3& strength, int vibrato, float randomness,
                   bool fadeOut) {
    if (!Check(t, "DOShakeScale")) return {};
    return Start(std::make_shared<ShakeTween>(t, true, strength, duration, vibrato, randomness, fadeOut));
}
Tween DOShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness,
                   bool fadeOut) {
    return DOShakeScale(t, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}

// An empty list is accepted: the path is then just the start point, and the object stays where it
// is.
Tween DOPath(Transform* t, std::vector<glm::vec3> waypoints, float duration, PathType type, float lookAhead) {
    if (!Check(t, "DOPath")) return {};
    return Start(std::make_shared<PathTween>(t, false, std::move(waypoints), duration, type, lookAhead));
}
Tween DOLocalPath(Transform* t, std::vector<glm::vec3> waypoints, float duration, PathType type,
                  float lookAhead) {
    if (!Check(t, "DOLocalPath")) return {};
    return Start(std::make_shared<PathTween>(t, true, std::move(waypoints), duration, type, lookAhead));
}

namespace {

// Null when there is no current engine. The helpers below then return 0, so they can be called
// before the engine exists or after it has gone, for example from a destructor.
TweenManager* Manager() {
    Engine* e = Engine::Current();
    return e ? &e->tweens() : nullptr;
}

}  // namespace

int Tweens::Kill(const Object* target, bool complete) {
    TweenManager* m = Manager();
    return m ? m->Kill(target, complete) : 0;
}
int Tweens::Complete(const Object* target) {
    TweenManager* m = Manager();
    return m ? m->Complete(target) : 0;
}
int Tweens::KillById(std::string_view id, bool complete) {
    TweenManager* m = Manager();
    return m ? m->KillById(id, complete) : 0;
}
// Tweens created by callbacks during the call are not reached and keep running.
int Tweens::KillAll(bool complete) {
    TweenManager* m = Manager();
    return m ? m->KillAll(complete) : 0;
}
// A new tween counts as soon as its DO... call returns, before its first update.
std::size_t Tweens::ActiveCount() {
    TweenManager* m = Manager();
    return m ? m->ActiveCount() : 0;
}
std::size_t Tweens::PlayingCount() {
    TweenManager* m = Manager();
    return m ? m->PlayingCount() : 0;
}
std::size_t Tweens::CountOf(const Object* target) {
    TweenManager* m = Manager();
    return m ? m->CountOf(target) : 0;
}

}  // namespace eng
