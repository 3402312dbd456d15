#pragma once
#include "platform/IconPainter.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <span>

// Draws in a square frame given in unit coordinates (-0.5..0.5 across, y down), so that a picture
// can be drawn at any size and place, or inside another one.
class Pen {
public:
    using UnitDistance = std::function<float(glm::vec2)>;

    Pen(plat::IconPainter& painter, glm::vec2 centre, float size) : painter_(&painter), centre_(centre), size_(size) {}

    // A frame scale times this one's size, centred on the unit point at.
    Pen Inset(glm::vec2 at, float scale) const { return Pen(*painter_, At(at), size_ * scale); }
    glm::vec2 At(glm::vec2 unit) const { return centre_ + unit * size_; }
    float Len(float unit) const { return unit * size_; }
    plat::IconPainter& painter() const { return *painter_; }

    void Circle(glm::vec2 c, float r, plat::Rgba8 colour) const;
    void Ring(glm::vec2 c, float r, float thickness, plat::Rgba8 colour) const;
    void Ellipse(glm::vec2 c, glm::vec2 radii, float angle, plat::Rgba8 colour) const;
    void Box(glm::vec2 c, glm::vec2 half, float corner, plat::Rgba8 colour) const;
    void Line(glm::vec2 a, glm::vec2 b, float thickness, plat::Rgba8 colour) const;
    void Arc(glm::vec2 c, float r, float from, float to, float thickness, plat::Rgba8 colour) const;
    void Polygon(std::initializer_list<glm::vec2> points, plat::Rgba8 colour) const;
    void Polygon(std::span<const glm::vec2> points, plat::Rgba8 colour) const;
    void Star(glm::vec2 c, float outer, float inner, int points, plat::Rgba8 colour) const;
    // A pointed leaf, see LeafDistance.
    void Leaf(glm::vec2 c, float length, float width, float angle, plat::Rgba8 colour) const;
    // Any distance given in unit coordinates, painted where it can be within lo..hi.
    void Shape(const UnitDistance& distance, plat::Rgba8 colour, glm::vec2 lo = glm::vec2(-0.5f),
               glm::vec2 hi = glm::vec2(0.5f)) const;

private:
    plat::IconPainter* painter_;
    glm::vec2 centre_;
    float size_;
};

// The painter's distances, short.
inline float SdCircle(glm::vec2 p, glm::vec2 c, float r) { return plat::IconPainter::CircleDistance(p, c, r); }
inline float SdBox(glm::vec2 p, glm::vec2 c, glm::vec2 half, float corner) {
    return plat::IconPainter::BoxDistance(p, c, half, corner);
}
inline float SdSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float thickness) {
    return plat::IconPainter::SegmentDistance(p, a, b, thickness);
}
inline float SdPolygon(glm::vec2 p, std::span<const glm::vec2> points) {
    return plat::IconPainter::PolygonDistance(p, points);
}
inline float SdEllipse(glm::vec2 p, glm::vec2 c, glm::vec2 radii, float angle = 0.0f) {
    return plat::IconPainter::EllipseDistance(p, c, radii, angle);
}

// Combinations of distances.
inline float Union(float a, float b) { return std::min(a, b); }
inline float Intersect(float a, float b) { return std::max(a, b); }
inline float Subtract(float a, float b) { return std::max(a, -b); }
// A union with a fillet of about k between the two shapes.
inline float SmoothUnion(float a, float b, float k) {
    const float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
    return b + (a - b) * h - k * h * (1.0f - h);
}

// p turned clockwise on screen by angle (radians) about c.
inline glm::vec2 Turn(glm::vec2 p, glm::vec2 c, float angle) {
    const float cs = std::cos(angle), sn = std::sin(angle);
    const glm::vec2 d = p - c;
    return c + glm::vec2(d.x * cs - d.y * sn, d.x * sn + d.y * cs);
}

// A pointed leaf (two circle arcs) length long and width wide, its axis turned by angle from +x.
inline float LeafDistance(glm::vec2 p, glm::vec2 centre, float length, float width, float angle) {
    const glm::vec2 q = Turn(p, centre, -angle) - centre;
    const float half = length * 0.5f, sag = width * 0.5f;
    const float r = (half * half + sag * sag) / (2.0f * sag);
    const float off = r - sag;
    return Intersect(glm::length(q - glm::vec2(0.0f, off)) - r, glm::length(q + glm::vec2(0.0f, off)) - r);
}

inline constexpr plat::Rgba8 Rgb(int r, int g, int b, int a = 255) {
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b),
            static_cast<std::uint8_t>(a)};
}
inline plat::Rgba8 Shade(plat::Rgba8 c, float factor) { return plat::IconPainter::Shade(c, factor); }
inline plat::Rgba8 WithAlpha(plat::Rgba8 c, int a) { return {c.r, c.g, c.b, static_cast<std::uint8_t>(a)}; }
