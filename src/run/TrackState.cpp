/*
 * Takes a snapshot of the loaded track as JSON by walking the component tree under the control's
 * Map. Nothing is kept between calls: each call starts again from RunGameControl::Inst and only
 * reads the components it finds. Doors, traps and belts are gathered in three arrays, which are
 * moved into the result at the end.
 */
#include "run/TrackState.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "run/ConveyerBelt.h"
#include "run/Door.h"
#include "run/RunGameControl.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

using Json = nlohmann::json;

namespace {

// "#rrggbb", the way the layouts write colours.
std::string TrackStateHex(const eng::Color& c) {
    // Clamping keeps each channel at two hex digits: 0.5 gives 127.5, rounded to 128 and written
    // "80", while an unclamped 1.2 would give 306, the three digits "132".
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(c.r), byte(c.g), byte(c.b));
}

}  // namespace

nlohmann::json TrackStateSection() {
    const RunGameControl* control = RunGameControl::Inst;
    // Returning nullptr yields a JSON null, not an empty object.
    if (!control || !control->Map) return nullptr;
    const eng::GameObject* track = control->Map->gameObject();
    nlohmann::json doors = nlohmann::json::array(), traps = nlohmann::json::array(), belts = nlohmann::json::array();
    for (const Door* d : track->GetComponentsInChildren<Door>(true)) {
        const glm::vec3 p = d->transform()->position();
        doors.push_back({{"name", d->gameObject()->name()}, {"value", d->Value}, {"x", p.x}, {"z", p.z},
                         {"active", d->gameObject()->activeSelf()}, {"rewarded", d->Rewarded()},
                         {"text", d->Num ? Json(d->Num->text()) : Json(nullptr)},
                         {"color", d->DoorColor ? Json(TrackStateHex(d->DoorColor->color())) : Json(nullptr)}});
    }
    for (const BaseTrap* t : track->GetComponentsInChildren<BaseTrap>(true)) {
        // A door is found by the BaseTrap search as well; it is already in the doors list and must
        // not show up twice.
        if (dynamic_cast<const Door*>(t)) continue;
        traps.push_back({{"name", t->gameObject()->name()}, {"backNum", t->BackNum}, {"isTrap", t->IsTrap},
                         {"armed", t->m_Collider && t->m_Collider->enabled()}});
    }
    for (const ConveyerBelt* b : track->GetComponentsInChildren<ConveyerBelt>(true)) {
        belts.push_back({{"name", b->gameObject()->name()}, {"speedMultiple", b->SpeedMultiple}, {"inside", b->RunnerInside()}});
    }
    return {{"name", track->name()}, {"doors", std::move(doors)}, {"traps", std::move(traps)}, {"belts", std::move(belts)}};
}
