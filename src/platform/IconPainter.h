#pragma once
#include "platform/Image.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <span>

namespace plat {

// Anti-aliased shapes drawn into an Image and blended over what is there, so icons need no image
// files. Positions and sizes are pixels, y down, with pixel centres at +0.5. Every shape is a
// signed distance (negative inside), so edges get partial coverage for free.
class IconPainter {
public:
    enum class Direction : std::uint8_t { Right, Down, Left, Up };
    // Signed distance in pixels from a point to a shape's edge.
    using Distance = std::function<float(glm::vec2)>;

    static constexpr Rgba8 kGold{255, 196, 40, 255};
    static constexpr Rgba8 kSteel{214, 222, 232, 255};
    static constexpr Rgba8 kWood{140, 88, 48, 255};

    explicit IconPainter(Image& target) : target_(target) {}
    Image& target() const { return target_; }

    // Any shape, painted where it can be within lo..hi.
    void Fill(const Distance& shape, glm::vec2 lo, glm::vec2 hi, Rgba8 colour);

    void Circle(glm::vec2 centre, float radius, Rgba8 colour);
    // radius is the outer edge; the band is thickness wide inwards.
    void Ring(glm::vec2 centre, float radius, float thickness, Rgba8 colour);
    void RoundedRect(glm::vec2 lo, glm::vec2 hi, float radius, Rgba8 colour);
    void RoundedRectOutline(glm::vec2 lo, glm::vec2 hi, float radius, float thickness, Rgba8 colour);
    // angle turns the radii clockwise on screen, in radians.
    void Ellipse(glm::vec2 centre, glm::vec2 radii, float angle, Rgba8 colour);
    void Line(glm::vec2 a, glm::vec2 b, float thickness, Rgba8 colour);  // round caps
    // Part of a circle's rim with round caps, from angle from to angle to (radians, 0 to the right,
    // growing clockwise on screen).
    void Arc(glm::vec2 centre, float radius, float from, float to, float thickness, Rgba8 colour);
    void Polygon(std::span<const glm::vec2> points, Rgba8 colour);      // any simple polygon
    // First point straight up.
    void Star(glm::vec2 centre, float outerRadius, float innerRadius, int points, Rgba8 colour);

    // The pictures below fit a square of side size centred on centre.
    void Heart(glm::vec2 centre, float size, Rgba8 colour);
    void Arrow(glm::vec2 centre, float size, Direction direction, Rgba8 colour);
    void Coin(glm::vec2 centre, float size, Rgba8 gold = kGold);  // disc, darker rim, star mark
    void Gem(glm::vec2 centre, float size, Rgba8 colour);          // cut stone, light crown, dark pavilion
    void Lock(glm::vec2 centre, float size, Rgba8 colour);
    void Clock(glm::vec2 centre, float size, Rgba8 colour);
    void Play(glm::vec2 centre, float size, Rgba8 colour);
    void Check(glm::vec2 centre, float size, Rgba8 colour);
    void Cross(glm::vec2 centre, float size, Rgba8 colour);
    void Plus(glm::vec2 centre, float size, Rgba8 colour);
    void Lightning(glm::vec2 centre, float size, Rgba8 colour);
    void Shield(glm::vec2 centre, float size, Rgba8 colour);
    void Gift(glm::vec2 centre, float size, Rgba8 box, Rgba8 ribbon);
    void Sword(glm::vec2 centre, float size, Rgba8 blade = kSteel, Rgba8 hilt = kWood);

    // Whole-picture effects, painted beneath what is there so a picture reads on any background:
    // a band width pixels wide around everything at least half opaque, and a blurred copy of the silhouette
    // moved by offset.
    void Outline(float width, Rgba8 colour);
    void Shadow(glm::vec2 offset, float blur, Rgba8 colour);

    // Lighter above 1 (towards white), darker below; alpha kept.
    static Rgba8 Shade(Rgba8 colour, float factor);

    // The distances the shapes are made of, for pictures composed elsewhere and painted with Fill.
    static float CircleDistance(glm::vec2 p, glm::vec2 centre, float radius);
    static float BoxDistance(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float cornerRadius);
    static float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b, float thickness);
    static float PolygonDistance(glm::vec2 p, std::span<const glm::vec2> points);
    static float EllipseDistance(glm::vec2 p, glm::vec2 centre, glm::vec2 radii, float angle);
    static float ArcDistance(glm::vec2 p, glm::vec2 centre, float radius, float from, float to, float thickness);

private:
    // A shape given in a unit square (-0.5..0.5, y down) scaled to size around centre.
    void FillUnit(glm::vec2 centre, float size, const Distance& shape, Rgba8 colour);
    // Puts layer (same size as the target) beneath the target's pixels.
    void Underlay(const Image& layer);

    Image& target_;
};

}  // namespace plat
