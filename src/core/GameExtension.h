#pragma once
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace eng {
class Graphic;
class RectTransform;
class ScrollRect;
}  // namespace eng

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

// Number and time texts, badge node names and small scene helpers used all over the game.
class GameExtension {
public:
    // Magnitude suffixes: "", "K", "m", "b", "t", then "aa".."az" and "ba".."bz"; suffix k stands
    // for 1000^k.
    static const std::array<std::string, 57> units;

    // Compact number text: below 1000 with index decimals (0, 1, or 2 for 2 and more), else
    // divided by 1000 until below it, with two decimals and its suffix; trailing zeros go.
    // A non-finite number shows "0"; past the last suffix the number is not divided further.
    static std::string ToNumString(float num, int index = 0);
    static std::string ToNumString(int num, int index = 0);
    static std::string ToNumString(double num, int index = 0);

    // Rounded to num decimals (0..15), halves to the even neighbour.
    static float NumRound(float value, int num);
    // Rounded to an int, halves to the even neighbour; NaN gives 0, the ends of int clamp.
    static int NumRound(float value);

    // Whole days, hours, minutes and seconds of a duration; negative or non-finite counts as 0.
    struct TimeParts {
        std::int64_t days = 0;
        int hours = 0;
        int minutes = 0;
        int secs = 0;
    };
    static TimeParts SplitTime(double seconds);
    // "mm:ss", with "hh:" in front when there are hours or days and "dd:" when there are days.
    static std::string ToTimeStr(float seconds);
    static std::string ToTimeStr(int seconds);

    // base followed by "|" and each part (strings or integers): NewNodeName("Root|DayTask", 2).
    template <class... P>
    static std::string NewNodeName(std::string_view base, const P&... parts);

    // Null, destroyed, or to be destroyed at the end of this frame (itself, the object of a
    // component, or an ancestor).
    static bool IsDestroyed(const eng::Object* object);

    // Changes the object's own active flag only when it differs; nothing for null.
    static void SetActiveBetter(eng::GameObject* object, bool active);
    // One coordinate of the world position (SetX/Y/Z) or of the local position; nothing for null.
    static void SetX(eng::Transform* t, float x);
    static void SetY(eng::Transform* t, float y);
    static void SetZ(eng::Transform* t, float z);
    static void SetLocalX(eng::Transform* t, float x);
    static void SetLocalY(eng::Transform* t, float y);
    // Turns t towards target in the horizontal plane (target taken at t's height).
    static void LookAtXZ(eng::Transform* t, const glm::vec3& target);
    static glm::vec3 Abs(const glm::vec3& v);
    // Whether p, taken in the triangle's plane, lies inside abc or on its edges; false for a
    // degenerate triangle.
    static bool IsINTriangle(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);

    struct Bounds {
        glm::vec3 center{0.0f};
        glm::vec3 size{0.0f};
    };
    // The box around the meshes of the object's MeshRenderers (and of its descendants' when
    // include_children), in the object's own space, so not scaled by its own scale; inactive
    // parts and templates count. Zero when there is no mesh.
    static Bounds GetLocalBounds_Prefab(const eng::GameObject* object, bool include_children);

    // The alpha of one image or text (its colour's); nothing for null.
    static void SetColora(eng::Graphic* graphic, float alpha);
    // The alpha of every image, text and sprite under root (root included, inactive ones too):
    // at once when seconds is 0 or less, else animated linearly over seconds of scaled time.
    static void SetColorFade(eng::GameObject* root, float alpha, float seconds);
    // The vertical scroll value (1 at the top, 0 at the bottom) that brings target, a descendant
    // of the scroll view's content, into the middle of its viewport as far as the content allows;
    // 1 when the content fits the viewport or something is missing.
    static float GetScrollViewPosValue(const eng::RectTransform* target, const eng::ScrollRect* scrollView);

    // Calls handler for object and then each of its descendants, inactive ones too, depth first.
    static void ForEachDescendant(eng::GameObject* object, const std::function<void(eng::GameObject*)>& handler);
    // The first descendant (depth first, inactive ones too) called name, or null.
    static eng::Transform* FindDescendant(const eng::Transform* parent, std::string_view name);
    // The T on the first descendant called name, or null.
    template <class T>
    static T* Find(const eng::Transform* parent, std::string_view name);

private:
    template <class P>
    static void AppendPart(std::string& out, const P& part);
};

template <class P>
void GameExtension::AppendPart(std::string& out, const P& part) {
    out += '|';
    if constexpr (std::is_integral_v<P>) {
        out += std::to_string(part);
    } else {
        static_assert(std::is_convertible_v<const P&, std::string_view>, "node name parts are strings or integers");
        out += std::string_view(part);
    }
}

template <class... P>
std::string GameExtension::NewNodeName(std::string_view base, const P&... parts) {
    std::string name(base);
    (AppendPart(name, parts), ...);
    return name;
}

template <class T>
T* GameExtension::Find(const eng::Transform* parent, std::string_view name) {
    eng::Transform* t = FindDescendant(parent, name);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
