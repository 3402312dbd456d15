#include "present/FollowTip.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Transform.h"

#include <fmt/core.h>

#include <cmath>

namespace {
// Whole part, forgiving the float error of a product (0.29f * 100 is 28.999998, shown as 29).
long long Whole(double value) { return static_cast<long long>(std::trunc(value + (value >= 0 ? 1e-4 : -1e-4))); }
}  // namespace

void FollowTip::FindParts() {
    if (eng::Transform* t = transform()->Find("Num")) Scale = t->gameObject()->GetComponent<eng::Text>();
    if (eng::Transform* t = transform()->Find("Progress/ProgressValue"))
        ProgressValue = t->gameObject()->GetComponent<eng::Image>();
    if (eng::Camera* cam = eng::Camera::main()) Cam = cam->transform();
}

void FollowTip::Awake() { FindParts(); }

// Labels made before the scene's camera exist find it here.
void FollowTip::Start() { FindParts(); }

void FollowTip::UpdateValue(float start, float end) {
    if (eng::Text* num = Scale.get()) num->set_text(fmt::format("{}/{}", Whole(start), Whole(end)));
    // A bar over nothing (end 0) reads as empty: the image takes NaN as 0.
    if (eng::Image* bar = ProgressValue.get()) bar->set_fillAmount(start / end);
}

void FollowTip::UpdateValue(float progress) {
    if (eng::Text* num = Scale.get()) num->set_text(fmt::format("{}%", Whole(static_cast<double>(progress) * 100.0)));
    if (eng::Image* bar = ProgressValue.get()) bar->set_fillAmount(progress);
}

void FollowTip::LateUpdate() {
    eng::Transform* cam = Cam.get();
    if (!cam) return;
    eng::Transform* own = transform();
    const glm::vec3 c = cam->position();
    own->LookAt(IsIgnoreX ? glm::vec3(own->position().x, c.y, c.z) : c);
}
