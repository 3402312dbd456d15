/*
 * Passes drawing calls given in unit coordinates on to the painter in pixels: points go through
 * At, lengths are scaled by the frame's size, and angles and colours stay as they are.
 */
#include "Pen.h"

#include <vector>

using glm::vec2;
using plat::Rgba8;

void Pen::Circle(vec2 c, float r, Rgba8 colour) const { painter_->Circle(At(c), Len(r), colour); }

void Pen::Ring(vec2 c, float r, float thickness, Rgba8 colour) const {
    painter_->Ring(At(c), Len(r), Len(thickness), colour);
}

void Pen::Ellipse(vec2 c, vec2 radii, float angle, Rgba8 colour) const {
    painter_->Ellipse(At(c), radii * size_, angle, colour);
}

void Pen::Box(vec2 c, vec2 half, float corner, Rgba8 colour) const {
    painter_->RoundedRect(At(c - half), At(c + half), Len(corner), colour);
}

void Pen::Line(vec2 a, vec2 b, float thickness, Rgba8 colour) const {
    painter_->Line(At(a), At(b), Len(thickness), colour);
}

void Pen::Arc(vec2 c, float r, float from, float to, float thickness, Rgba8 colour) const {
    painter_->Arc(At(c), Len(r), from, to, Len(thickness), colour);
}

void Pen::Polygon(std::initializer_list<vec2> points, Rgba8 colour) const {
    Polygon(std::span<const vec2>(points.begin(), points.size()), colour);
}

void Pen::Polygon(std::span<const vec2> points, Rgba8 colour) const {
    std::vector<vec2> pixels;
    pixels.reserve(points.size());
    for (vec2 p : points) pixels.push_back(At(p));
    painter_->Polygon(pixels, colour);
}

void Pen::Star(vec2 c, float outer, float inner, int points, Rgba8 colour) const {
    painter_->Star(At(c), Len(outer), Len(inner), points, colour);
}

void Pen::Leaf(vec2 c, float length, float width, float angle, Rgba8 colour) const {
    // The leaf reaches only half its length from the centre, so these bounds contain it at
    // whatever angle it is turned.
    Shape([=](vec2 p) { return LeafDistance(p, c, length, width, angle); }, colour, c - vec2(length), c + vec2(length));
}

void Pen::Shape(const UnitDistance& distance, Rgba8 colour, vec2 lo, vec2 hi) const {
    // The painter's pixel is mapped back to unit coordinates, and the result is scaled up to
    // pixels again. In a frame of 200, a distance of 0.01 becomes 2 pixels; unscaled, edges would
    // smear.
    painter_->Fill([&](vec2 p) { return distance((p - centre_) / size_) * size_; }, At(lo), At(hi), colour);
}
