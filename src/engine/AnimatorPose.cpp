/*
 * Writes sampled curves to the transforms that a controller's clips key, as one state's pose or as
 * a mix of two. Bind must come first: it resolves part paths and stores the rest poses, and Write
 * and Blend do nothing while unbound. A blend stores the first state's samples in scratch_, mixes
 * the second state's curves against them, then fades to rest whatever only the first state keyed.
 * Both scratch_ and stamp_ are indexed by slot, which is part * 3 + property.
 */
#include "engine/AnimatorPose.h"

#include "engine/AnimationClip.h"
#include "engine/AnimatorController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

using Property = AnimationClip::Property;

// A looping clip repeats; one that does not holds its last pose.
float ClipTime(const AnimationClip& clip, float t) {
    // Keeps the fraction only: 2.25 samples at 0.25, and a whole number such as 2.0 is back at the
    // start of the clip.
    if (clip.isLooping()) return t - std::floor(t);
    return t < 1.0f ? t : 1.0f;
}

glm::vec4 Current(const Transform& t, int property) {
    switch (static_cast<Property>(property)) {
        case Property::LocalPosition: return glm::vec4(t.localPosition(), 0.0f);
        case Property::LocalRotation: {
            const glm::quat& q = t.localRotation();
            return {q.x, q.y, q.z, q.w};
        }
        case Property::LocalScale: return glm::vec4(t.localScale(), 0.0f);
    }
    return glm::vec4(0.0f);
}

// Curves the state's clip has that the controller mapped to parts.
std::size_t MappedCurves(const AnimatorState& s) {
    // The smaller count keeps an index valid in both the curve list and the part list. A state
    // without a clip gives 0, so it writes nothing.
    return s.clip ? std::min(s.clip->curves().size(), s.curveParts.size()) : 0;
}

}  // namespace

void AnimatorPose::Bind(const AnimatorController& controller, Transform& root) {
    const auto& paths = controller.parts();
    parts_.assign(paths.size(), Part{});
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // An empty path stands for the animated object itself.
        Transform* t = paths[i].empty() ? &root : root.Find(paths[i]);
        if (!t) {
            if (controller.FirstMissingReport(static_cast<int>(i))) {
                Log::Warning("Animator on '{}' (controller '{}'): no part '{}'; its keys are ignored",
                             root.gameObject()->name(), controller.name(), paths[i]);
            }
            // The entry stays in place with a null transform, so part numbers still match the
            // controller's. Set and Rest check for that null.
            continue;
        }
        parts_[i].transform = t;
        // The rest pose is whatever the transform holds now, so binding halfway through an
        // animation would make that pose the rest.
        for (int p = 0; p < 3; ++p) parts_[i].rest[p] = Current(*t, p);
    }
    scratch_.assign(paths.size() * 3, glm::vec4(0.0f));
    stamp_.assign(paths.size() * 3, 0);
    // Stamp 0 means never sampled. The first blend uses 1 and 2, so cleared slots cannot match it.
    stampBase_ = 0;
    bound_ = true;
}

const glm::vec4* AnimatorPose::Rest(int part, int property) const {
    const Part& p = parts_[static_cast<std::size_t>(part)];
    return p.transform ? &p.rest[property] : nullptr;
}

void AnimatorPose::Set(int part, int property, const glm::vec4& v) {
    Transform* t = parts_[static_cast<std::size_t>(part)].transform.get();
    if (!t) return;
    // Skipping unchanged values keeps a held pose from marking the subtree dirty every frame.
    switch (static_cast<Property>(property)) {
        case Property::LocalPosition:
            if (t->localPosition() != glm::vec3(v)) t->set_localPosition(glm::vec3(v));
            break;
        case Property::LocalRotation: {
            // The vector holds x, y, z, w as Current packed them, but the glm constructor takes w
            // first.
            const glm::quat q(v.w, v.x, v.y, v.z);
            if (t->localRotation() != q) t->set_localRotation(q);
            break;
        }
        case Property::LocalScale:
            if (t->localScale() != glm::vec3(v)) t->set_localScale(glm::vec3(v));
            break;
    }
}

void AnimatorPose::Write(const AnimatorState& s, float t) {
    const std::size_t n = MappedCurves(s);
    if (n == 0 || !bound_) return;
    const float ct = ClipTime(*s.clip, t);
    const auto& curves = s.clip->curves();
    for (std::size_t i = 0; i < n; ++i) {
        Set(s.curveParts[i], static_cast<int>(curves[i].property), AnimationClip::Sample(curves[i], ct));
    }
}

void AnimatorPose::Blend(const AnimatorState& a, float ta, const AnimatorState& b, float tb, float w) {
    if (!bound_) return;
    // Two fresh values per blend make all older stamps stale without clearing the array: one blend
    // uses 1 and 2, the next 3 and 4.
    const std::uint32_t sampled = stampBase_ + 1, written = stampBase_ + 2;
    stampBase_ += 2;
    if (stampBase_ > 0xfffffff0u) {  // wrapped: old stamps could match again
        std::fill(stamp_.begin(), stamp_.end(), 0);
        // This blend goes on with the high values already taken above; the next one starts again
        // at 1 and 2.
        stampBase_ = 0;
    }
    const std::size_t na = MappedCurves(a), nb = MappedCurves(b);
    if (na) {
        const float ct = ClipTime(*a.clip, ta);
        for (std::size_t i = 0; i < na; ++i) {
            const auto& curve = a.clip->curves()[i];
            const std::size_t slot = static_cast<std::size_t>(a.curveParts[i]) * 3 + static_cast<std::size_t>(curve.property);
            // Only stored here. No transform is touched until it is known whether the second state
            // keys the same slot.
            scratch_[slot] = AnimationClip::Sample(curve, ct);
            stamp_[slot] = sampled;
        }
    }
    if (nb) {
        const float ct = ClipTime(*b.clip, tb);
        for (std::size_t i = 0; i < nb; ++i) {
            const auto& curve = b.clip->curves()[i];
            const int part = b.curveParts[i], property = static_cast<int>(curve.property);
            const std::size_t slot = static_cast<std::size_t>(part) * 3 + static_cast<std::size_t>(property);
            const glm::vec4* rest = Rest(part, property);
            if (!rest) continue;
            // A slot the first state has just sampled starts from that sample, any other from the
            // rest pose. For a plain linear mix with w 0.25, a sample of 2 going to 6 gives 3;
            // with a rest of 0 it gives 1.5.
            const glm::vec4& from = stamp_[slot] == sampled ? scratch_[slot] : *rest;
            Set(part, property, AnimationClip::Mix(curve.property, from, AnimationClip::Sample(curve, ct), w));
            // Marks the slot as finished, so the last loop does not overwrite it with a fade to
            // rest.
            stamp_[slot] = written;
        }
    }
    for (std::size_t i = 0; i < na; ++i) {
        const auto& curve = a.clip->curves()[i];
        const int part = a.curveParts[i], property = static_cast<int>(curve.property);
        const std::size_t slot = static_cast<std::size_t>(part) * 3 + static_cast<std::size_t>(property);
        // Passes over slots the second state wrote, and over a further curve of the first state
        // for a slot this loop has already handled.
        if (stamp_[slot] != sampled) continue;
        if (const glm::vec4* rest = Rest(part, property)) {
            // As w nears 1 the property settles at its rest value, the same one a later blend
            // would start from if its first state does not key it.
            Set(part, property, AnimationClip::Mix(curve.property, scratch_[slot], *rest, w));
        }
        stamp_[slot] = written;
    }
}

}  // namespace eng
