/*
 * Stateless helpers shared by game code: number and time text, rounding, object lifetime checks,
 * transform and fade shortcuts, and some geometry. Most accept null or unusable input and answer
 * with a neutral result, such as doing nothing or returning zero, so callers need not check first.
 * The number formatter relies on one suffix table, and the narrower overloads convert their
 * argument and pass it on. The hierarchy helpers recurse through child transforms, while the
 * lifetime check climbs through the parents.
 */
#include "core/GameExtension.h"

#include "engine/Graphic.h"
#include "engine/MeshRenderer.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tweens.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <vector>

// Entry k stands for 1000 to the power k: after the five fixed suffixes come "aa" (index 5, 10^15)
// to "bz" (index 56). The table is filled during static initialisation, so a static initialiser in
// another file must not format numbers.
const std::array<std::string, 57> GameExtension::units = [] {
    std::array<std::string, 57> u{"", "K", "m", "b", "t"};
    std::size_t i = 5;
    for (char first : {'a', 'b'}) {
        for (char second = 'a'; second <= 'z'; ++second) u[i++] = std::string{first, second};
    }
    return u;
}();

std::string GameExtension::ToNumString(float num, int index) { return ToNumString(static_cast<double>(num), index); }

std::string GameExtension::ToNumString(int num, int index) { return ToNumString(static_cast<float>(num), index); }

namespace {
// Fixed decimals with halves rounded away from zero (12.5 shows 13, 0.125 shows 0.13), as players
// read prices and bonuses.
std::string Fixed(double value, int decimals) {
    // Rounding happens before formatting because fmt takes exact ties to even, which would print
    // 12.5 as 12.
    const double scale = std::pow(10.0, decimals);
    return fmt::format("{:.{}f}", std::round(value * scale) / scale, decimals);
}
}  // namespace

// From 1000 up the number is divided down to its suffix and index is ignored: 1500 becomes 1.5,
// then "1.50", and shows "1.5K". Below 1000, index gives the decimals, limited to 0 to 2. Negative
// numbers take this branch whatever their size, so -5000 shows "-5000".
std::string GameExtension::ToNumString(double num, int index) {
    if (!std::isfinite(num)) return "0";
    std::size_t k = 0;
    std::string text;
    if (num < 1000) {
        text = Fixed(num, std::clamp(index, 0, 2));
    } else {
        // The second condition stops at the last suffix, so a still larger number keeps its extra
        // digits instead of reading past the table.
        while (num >= 1000 && k + 1 < units.size()) {
            num /= 1000;
            ++k;
        }
        text = Fixed(num, 2);
    }
    // Zeros are trimmed only after a decimal point; without this test "100" would shrink to "1".
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    // A tiny negative number rounds to "-0".
    if (text == "-0") text = "0";
    return text + units[k];
}

// Rounds halves differently from ToNumString: 0.125 to two decimals gives 0.12 here but shows as
// 0.13 there. A negative digit count acts as 0.
float GameExtension::NumRound(float value, int num) {
    if (!std::isfinite(value)) return value;
    const double scale = std::pow(10.0, std::clamp(num, 0, 15));
    // nearbyint in the default rounding mode takes halves to even.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * scale) / scale);
}

int GameExtension::NumRound(float value) {
    if (std::isnan(value)) return 0;
    const double r = std::nearbyint(static_cast<double>(value));
    // Converting an out-of-range double to int is undefined, so huge values and infinities are
    // first limited to the int range, whose ends a double holds exactly.
    return static_cast<int>(std::clamp(r, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// Each unit takes its whole part and leaves the rest to the next: 90061 seconds give 1 day, then
// 3661 left give 1 hour, 61 give 1 minute and 1 second. Fractions are dropped. Negative, infinite
// and NaN times count as zero.
GameExtension::TimeParts GameExtension::SplitTime(double seconds) {
    // Beyond about 30 million years the days would not fit; nobody waits that long.
    constexpr double kMaxSeconds = 1e15;
    if (!std::isfinite(seconds) || seconds < 0.0) seconds = 0.0;
    seconds = std::min(seconds, kMaxSeconds);
    TimeParts p;
    p.days = static_cast<std::int64_t>(seconds / 86400.0);
    double r = seconds - static_cast<double>(p.days) * 86400.0;
    p.hours = static_cast<int>(r / 3600.0);
    r -= p.hours * 3600.0;
    p.minutes = static_cast<int>(r / 60.0);
    p.secs = static_cast<int>(r - p.minutes * 60.0);
    return p;
}

std::string GameExtension::ToTimeStr(float seconds) {
    const TimeParts p = SplitTime(seconds);
    std::string out;
    if (p.days > 0) out += fmt::format("{:02}:", p.days);
    // Hours appear whenever days do, even at zero, so the fields keep their meaning: 86400 seconds
    // show "01:00:00:00", while 3600 show "01:00:00".
    if (p.days > 0 || p.hours > 0) out += fmt::format("{:02}:", p.hours);
    out += fmt::format("{:02}:{:02}", p.minutes, p.secs);
    return out;
}

// A float holds whole seconds exactly up to 16777216, about 194 days; longer times may be off
// slightly.
std::string GameExtension::ToTimeStr(int seconds) { return ToTimeStr(static_cast<float>(seconds)); }

// True for null too, which lets ComponentSingleton treat an empty reference like a dying instance.
// The pointer must still refer to a live Component or GameObject: whatever is not a Component is
// cast to GameObject unchecked.
bool GameExtension::IsDestroyed(const eng::Object* object) {
    if (!object) return true;
    if (object->IsDestroyPending()) return true;
    const auto* component = dynamic_cast<const eng::Component*>(object);
    const eng::GameObject* go = component ? component->gameObject() : static_cast<const eng::GameObject*>(object);
    // A pending destroy on an ancestor also dooms this object, whose own flag may not show it, so
    // the whole parent chain is checked.
    for (const eng::Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        if (t->gameObject()->IsDestroyPending()) return true;
    }
    return false;
}

void GameExtension::SetActiveBetter(eng::GameObject* object, bool active) {
    if (object && object->activeSelf() != active) object->SetActive(active);
}

namespace {
// One coordinate of the world or local position.
void SetAxis(eng::Transform* t, int axis, float value, bool local) {
    if (!t) return;
    glm::vec3 p = local ? t->localPosition() : t->position();
    p[axis] = value;
    local ? t->set_localPosition(p) : t->set_position(p);
}
}  // namespace

void GameExtension::SetX(eng::Transform* t, float x) { SetAxis(t, 0, x, false); }
void GameExtension::SetY(eng::Transform* t, float y) { SetAxis(t, 1, y, false); }
void GameExtension::SetZ(eng::Transform* t, float z) { SetAxis(t, 2, z, false); }
void GameExtension::SetLocalX(eng::Transform* t, float x) { SetAxis(t, 0, x, true); }
void GameExtension::SetLocalY(eng::Transform* t, float y) { SetAxis(t, 1, y, true); }

void GameExtension::SetColora(eng::Graphic* graphic, float alpha) {
    if (!graphic) return;
    eng::Color c = graphic->color();
    c.a = alpha;
    graphic->set_color(c);
}

// Brings all graphics and sprites found to the same alpha, each starting from its own current
// value. Zero or negative seconds apply it at once, without a tween.
void GameExtension::SetColorFade(eng::GameObject* root, float alpha, float seconds) {
    if (!root) return;
    for (eng::Graphic* g : root->GetComponentsInChildren<eng::Graphic>(true)) {
        if (seconds <= 0.0f) {
            SetColora(g, alpha);
            continue;
        }
        eng::DOFloat(g, [g] { return g->color().a; }, [g](float a) { SetColora(g, a); }, alpha, seconds)
            .SetEase(eng::Ease::Linear);
    }
    for (eng::SpriteRenderer* s : root->GetComponentsInChildren<eng::SpriteRenderer>(true)) {
        if (seconds <= 0.0f) {
            s->color.a = alpha;
            continue;
        }
        eng::DOFloat(s, [s] { return s->color.a; }, [s](float a) { s->color.a = a; }, alpha, seconds)
            .SetEase(eng::Ease::Linear);
    }
}

// Gives the vertical scroll position that centres the target in the view, 1 being the top and 0
// the bottom. With content 1000 high, a view of 200 and the target's centre 300 down, (300 - 100)
// / 800 is 0.25, so the result is 0.75. Targets near either end are clamped, since they cannot be
// centred.
float GameExtension::GetScrollViewPosValue(const eng::RectTransform* target, const eng::ScrollRect* scrollView) {
    if (!target || !scrollView || !scrollView->content) return 1.0f;
    const eng::RectTransform* content = scrollView->content.get();
    const eng::RectTransform* view = scrollView->viewport ? scrollView->viewport.get()
                                                          : dynamic_cast<const eng::RectTransform*>(scrollView->transform());
    if (!view) return 1.0f;
    const float contentHeight = content->rect().height;
    const float viewHeight = view->rect().height;
    // Content that fits has nothing to scroll; returning here also keeps the divisor below above
    // zero.
    if (contentHeight <= viewHeight) return 1.0f;
    // The target's centre, measured down from the content's top edge.
    const std::array<glm::vec3, 4> corners = target->GetWorldCorners();
    const glm::vec3 centre = content->InverseTransformPoint((corners[0] + corners[2]) * 0.5f);
    const float depth = content->rect().max().y - centre.y;
    const float scrolled = std::clamp((depth - viewHeight * 0.5f) / (contentHeight - viewHeight), 0.0f, 1.0f);
    return 1.0f - scrolled;
}

// Aims at the target's x and z at the object's own height, so it does not tilt up or down. A
// target straight above or below leaves no direction to face, and the rotation stays as it was.
void GameExtension::LookAtXZ(eng::Transform* t, const glm::vec3& target) {
    if (!t) return;
    const glm::vec3 from = t->position();
    const glm::vec3 flat(target.x, from.y, target.z);
    const glm::vec3 d = flat - from;
    if (glm::dot(d, d) < 1e-12f) return;
    t->LookAt(flat);
}

glm::vec3 GameExtension::Abs(const glm::vec3& v) { return glm::abs(v); }

bool GameExtension::IsINTriangle(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    // Barycentric coordinates from dot products: they are those of p's projection on the plane.
    const glm::vec3 v0 = c - a;
    const glm::vec3 v1 = b - a;
    const glm::vec3 v2 = p - a;
    const float d00 = glm::dot(v0, v0);
    const float d01 = glm::dot(v0, v1);
    const float d11 = glm::dot(v1, v1);
    const float d02 = glm::dot(v0, v2);
    const float d12 = glm::dot(v1, v2);
    const float denom = d00 * d11 - d01 * d01;
    // denom is four times the squared area, so thin or tiny triangles contain nothing. The negated
    // test also rejects NaN.
    if (!(std::abs(denom) > 1e-12f * std::max(1.0f, d00 * d11))) return false;
    const float u = (d11 * d02 - d01 * d12) / denom;
    const float v = (d00 * d12 - d01 * d02) / denom;
    // The small tolerance keeps points on an edge inside despite rounding: midway between b and c,
    // u and v are both 0.5 and their sum is 1.
    constexpr float kEdge = -1e-5f;
    return u >= kEdge && v >= kEdge && u + v <= 1.0f - kEdge;
}

// Encloses the mesh boxes in the object's own space, so its position, rotation and scale do not
// affect the result. With no mesh found, the default Bounds is returned.
GameExtension::Bounds GameExtension::GetLocalBounds_Prefab(const eng::GameObject* object, bool include_children) {
    Bounds out;
    if (!object) return out;
    const glm::mat4 toLocal = object->transform()->worldToLocalMatrix();
    glm::vec3 lo(std::numeric_limits<float>::max());
    glm::vec3 hi(std::numeric_limits<float>::lowest());
    bool any = false;
    auto add = [&](const eng::MeshRenderer* r) {
        const eng::Mesh* mesh = r->mesh().get();
        if (!mesh) return;
        const glm::mat4 m = toLocal * r->transform()->localToWorldMatrix();
        const glm::vec3& mn = mesh->boundsMin();
        const glm::vec3& mx = mesh->boundsMax();
        // All eight corners are needed because a rotated box's extremes need not come from its old
        // minimum and maximum corners.
        for (int i = 0; i < 8; ++i) {
            const glm::vec3 corner((i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z);
            const glm::vec3 q(m * glm::vec4(corner, 1.0f));
            lo = glm::min(lo, q);
            hi = glm::max(hi, q);
        }
        any = true;
    };
    if (include_children) {
        for (const eng::MeshRenderer* r : object->GetComponentsInChildren<eng::MeshRenderer>(true)) add(r);
    } else {
        for (const auto& c : object->components()) {
            if (const auto* r = dynamic_cast<const eng::MeshRenderer*>(c.get()); r && !r->IsDestroyPending()) add(r);
        }
    }
    if (!any) return out;
    out.center = (lo + hi) * 0.5f;
    out.size = hi - lo;
    return out;
}

// Visits the object itself first, then its children depth first. Children are read after the
// handler ran, so those it adds to this object are visited too. It must not free a sibling still
// waiting in the copied list.
void GameExtension::ForEachDescendant(eng::GameObject* object, const std::function<void(eng::GameObject*)>& handler) {
    if (!object) return;
    handler(object);
    // A copy, so a handler that reparents a child does not upset the walk.
    const std::vector<eng::Transform*> children = object->transform()->children();
    for (eng::Transform* child : children) ForEachDescendant(child->gameObject(), handler);
}

// Searches depth first without testing parent itself, so a match deep under an earlier child wins
// over a direct child further on.
eng::Transform* GameExtension::FindDescendant(const eng::Transform* parent, std::string_view name) {
    if (!parent) return nullptr;
    for (eng::Transform* child : parent->children()) {
        if (child->gameObject()->name() == name) return child;
        if (eng::Transform* t = FindDescendant(child, name)) return t;
    }
    return nullptr;
}
