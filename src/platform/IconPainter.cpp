/*
 * Paints icon shapes by sampling a signed distance at pixel centres and turning it into coverage.
 * Drawing methods wrap one or more of the Sd functions in a lambda and pass it to Fill, either
 * directly in pixels or through FillUnit in a unit frame. Fill hands its pixels to Blend, which
 * composites over what the target already holds, so later calls land on top. Outline and Shadow
 * instead read the alpha drawn so far, build a second image and slide it beneath, so they belong
 * after the shapes they should surround. The target image is the only state carried between calls.
 */
#include "platform/IconPainter.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace plat {

namespace {

using glm::vec2;

float SdCircle(vec2 p, vec2 c, float r) { return glm::length(p - c) - r; }

// The box is shrunk by r and the distance then reduced by r, which rounds the corners without
// moving the sides. With half (10, 5), r 2 and p 12 to the right of c, q is (4, -3) and the result
// 4 + 0 - 2 = 2. r must not exceed the shorter half side.
float SdBox(vec2 p, vec2 c, vec2 half, float r) {
    const vec2 q = glm::abs(p - c) - (half - vec2(r));
    // The first term counts outside the shrunk box, the second only inside it, where it is the
    // negative distance to the nearest side.
    return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float SdSegment(vec2 p, vec2 a, vec2 b, float thickness) {
    const vec2 pa = p - a, ba = b - a;
    const float len2 = glm::dot(ba, ba);
    // h is the nearest point's position along the segment, clamped to the ends, which gives the
    // round caps. When a equals b there is nothing to divide by, so h stays 0 and the shape is a
    // dot of diameter thickness.
    const float h = len2 > 0.0f ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(pa - ba * h) - thickness * 0.5f;
}

// Distance to the nearest edge, negative inside by the crossing rule; any winding.
float SdPolygon(vec2 p, std::span<const vec2> v) {
    // Too few points enclose nothing; the huge distance makes Fill's coverage 0.
    if (v.size() < 3) return 1e9f;
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const vec2 e = v[j] - v[i], w = p - v[i];
        const vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        // An edge flips the sign when the horizontal line through p crosses it on one side of p.
        // The test takes one end's height with >= and the other's with <, so a vertex exactly
        // level with p is not counted twice.
        const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    // d is kept squared through the loop, so one square root is enough.
    return s * std::sqrt(d);
}

// Inigo Quilez's approximation: exact on the axes, close elsewhere, which is all anti-aliasing needs.
float SdEllipse(vec2 p, vec2 c, vec2 radii, float angle) {
    const float cs = std::cos(angle), sn = std::sin(angle);
    const vec2 d = p - c;
    // Turns the offset back by angle, so the rest can work along the ellipse's own axes.
    const vec2 q(d.x * cs + d.y * sn, -d.x * sn + d.y * cs);
    const vec2 r = glm::max(radii, vec2(1e-4f));
    const float k0 = glm::length(q / r);
    const float k1 = glm::length(q / (r * r));
    // k1 is 0 only at the centre, where the formula would divide by zero; the smaller radius is
    // the depth there.
    return k1 > 0.0f ? k0 * (k0 - 1.0f) / k1 : -std::min(r.x, r.y);
}

// A span of a full turn or more closes the circle, while to at or below from gives a sweep of 0
// and leaves a round dot at from.
float SdArc(vec2 p, vec2 c, float radius, float from, float to, float thickness) {
    constexpr float kTurn = 6.28318531f;
    const vec2 d = p - c;
    // Angle of p measured from `from`, in 0..turn; inside the sweep the rim is nearest.
    const float sweep = std::clamp(to - from, 0.0f, kTurn);
    float a = std::atan2(d.y, d.x) - from;
    // Wraps into one turn whatever the sign of from. With from 5 and p at angle -1, a is -6, the
    // floor is -1 and a becomes about 0.28, which lies inside a sweep of 1.
    a -= kTurn * std::floor(a / kTurn);
    if (a <= sweep) return std::abs(glm::length(d) - radius) - thickness * 0.5f;
    // Beyond the sweep the nearest part is one of the two ends, so the distance to those points
    // forms the caps.
    const vec2 e0 = c + radius * vec2(std::cos(from), std::sin(from));
    const vec2 e1 = c + radius * vec2(std::cos(from + sweep), std::sin(from + sweep));
    return std::min(glm::length(p - e0), glm::length(p - e1)) - thickness * 0.5f;
}

// Squared distances along one row or column to the nearest zero cell (Felzenszwalb and
// Huttenlocher's lower envelope of parabolas); f holds 0 inside and a large value outside.
void DistanceTransform1D(std::vector<float>& f, std::vector<float>& out, std::vector<int>& v, std::vector<float>& z) {
    const int n = static_cast<int>(f.size());
    constexpr float kInf = 1e20f;
    int k = 0;
    v[0] = 0;
    z[0] = -kInf;
    z[1] = kInf;
    for (int q = 1; q < n; ++q) {
        // Where the parabolas rooted at q and r cross. Two zero cells at 0 and 3 meet at (9 - 0) /
        // 6 = 1.5, halfway between them.
        const auto meet = [&](int r) {
            return ((f[q] + static_cast<float>(q * q)) - (f[r] + static_cast<float>(r * r))) / static_cast<float>(2 * (q - r));
        };
        // A new parabola that crosses at or before the start of the last one's range hides it, so
        // that one is popped. The loop stops at k = 0 because z[0] is -1e20, while with inputs up
        // to 1e20 a crossing is no lower than about -5e19.
        float s = meet(v[k]);
        while (s <= z[k]) s = meet(v[--k]);
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = kInf;
    }
    // Reads the envelope from left to right; k only moves forward, so the whole transform takes
    // linear time.
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < static_cast<float>(q)) ++k;
        const float dq = static_cast<float>(q - v[k]);
        out[q] = dq * dq + f[v[k]];
    }
}

// Euclidean distance of every pixel centre to the nearest pixel that is at least half opaque.
std::vector<float> DistanceToOpaque(const Image& img) {
    const int w = img.width(), h = img.height();
    std::vector<float> grid(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) grid[static_cast<std::size_t>(y) * w + x] = img.At(x, y).a >= 128 ? 0.0f : 1e20f;
    }
    // v and z serve both passes, so they are sized for the longer side. f and out are resized in
    // each pass because the transform takes its length from f.
    const int n = std::max(w, h);
    std::vector<float> f, out;
    std::vector<int> v(n);
    std::vector<float> z(n + 1);
    const auto pass = [&](int count, int length, auto index) {
        f.resize(length);
        out.resize(length);
        for (int i = 0; i < count; ++i) {
            for (int j = 0; j < length; ++j) f[j] = grid[index(i, j)];
            DistanceTransform1D(f, out, v, z);
            for (int j = 0; j < length; ++j) grid[index(i, j)] = out[j];
        }
    };
    // Rows first, then columns over the row results, which adds the two squared distances. A pixel
    // 3 across and 4 down from the only opaque one gets 9, then 9 + 16 = 25, and the root taken
    // after both passes gives 5. Without an opaque pixel the values stay huge.
    pass(h, w, [w](int y, int x) { return static_cast<std::size_t>(y) * w + x; });
    pass(w, h, [w](int x, int y) { return static_cast<std::size_t>(y) * w + x; });
    for (float& d : grid) d = std::sqrt(d);
    return grid;
}

// One box blur of radius r along rows (step 1) or columns (step w), edges clamped.
void BoxBlur(std::vector<float>& a, int w, int h, int r, bool rows) {
    const int count = rows ? h : w, length = rows ? w : h;
    const std::size_t step = rows ? 1 : static_cast<std::size_t>(w), stride = rows ? static_cast<std::size_t>(w) : 1;
    std::vector<float> line(length);
    const float scale = 1.0f / static_cast<float>(2 * r + 1);
    for (int i = 0; i < count; ++i) {
        float* base = &a[i * stride];
        // The line is copied because the output overwrites the input while old values are still
        // needed for the running sum.
        for (int j = 0; j < length; ++j) line[j] = base[j * step];
        float sum = 0.0f;
        for (int j = -r; j <= r; ++j) sum += line[std::clamp(j, 0, length - 1)];
        for (int j = 0; j < length; ++j) {
            base[j * step] = sum * scale;
            // Slides the window by one: the next cell enters and the oldest leaves, so the cost
            // does not depend on r. Both indexes are clamped just as in the first sum, or the
            // total would drift near the ends.
            sum += line[std::min(j + r + 1, length - 1)] - line[std::max(j - r, 0)];
        }
    }
}

float Union(float a, float b) { return std::min(a, b); }
// Inside only where a is inside and b is outside, hence the larger of a and the negated b.
float Subtract(float a, float b) { return std::max(a, -b); }

// p turned so that `direction` becomes +x.
vec2 Turn(vec2 p, IconPainter::Direction direction) {
    switch (direction) {
        case IconPainter::Direction::Down: return {p.y, -p.x};
        case IconPainter::Direction::Left: return {-p.x, -p.y};
        case IconPainter::Direction::Up: return {-p.y, p.x};
        case IconPainter::Direction::Right: break;
    }
    return p;
}

// c at coverage over d, straight alpha.
Rgba8 Over(Rgba8 c, float coverage, Rgba8 d) {
    const float sa = static_cast<float>(c.a) / 255.0f * coverage;
    // Nothing to add, and with d transparent too the division by oa below would be by zero.
    if (sa <= 0.0f) return d;
    const float da = static_cast<float>(d.a) / 255.0f * (1.0f - sa);
    const float oa = sa + da;
    const auto mix = [&](std::uint8_t s, std::uint8_t t) {
        // Colours are weighted by their alpha and divided by the total, so a transparent backdrop
        // does not darken the result. Opaque white at coverage 0.5 over opaque black gives 127.5,
        // rounded to 128.
        return static_cast<std::uint8_t>(std::lround((static_cast<float>(s) * sa + static_cast<float>(t) * da) / oa));
    };
    return {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), static_cast<std::uint8_t>(std::lround(oa * 255.0f))};
}

void Blend(Image& img, int x, int y, Rgba8 c, float coverage) {
    if (c.a == 0 || coverage <= 0.0f) return;
    img.Set(x, y, Over(c, coverage, img.At(x, y)));
}

}  // namespace

Rgba8 IconPainter::Shade(Rgba8 c, float factor) {
    const auto f = [&](std::uint8_t v) {
        const float x = static_cast<float>(v);
        // From 1 to 2 the channel moves towards 255, below 1 it is scaled down, and factors
        // outside 0..2 are clamped. A channel of 100 becomes 154 at 1.35 and 72 at 0.72.
        const float out = factor >= 1.0f ? x + (255.0f - x) * std::min(factor - 1.0f, 1.0f) : x * std::max(factor, 0.0f);
        return static_cast<std::uint8_t>(std::lround(out));
    };
    return {f(c.r), f(c.g), f(c.b), c.a};
}

float IconPainter::CircleDistance(vec2 p, vec2 c, float r) { return SdCircle(p, c, r); }
float IconPainter::BoxDistance(vec2 p, vec2 c, vec2 half, float r) { return SdBox(p, c, half, r); }
float IconPainter::SegmentDistance(vec2 p, vec2 a, vec2 b, float t) { return SdSegment(p, a, b, t); }
float IconPainter::PolygonDistance(vec2 p, std::span<const vec2> points) { return SdPolygon(p, points); }
float IconPainter::EllipseDistance(vec2 p, vec2 c, vec2 radii, float angle) { return SdEllipse(p, c, radii, angle); }
float IconPainter::ArcDistance(vec2 p, vec2 c, float radius, float from, float to, float thickness) {
    return SdArc(p, c, radius, from, to, thickness);
}

void IconPainter::Fill(const Distance& shape, vec2 lo, vec2 hi, Rgba8 colour) {
    // lo and hi may come in either order. The extra pixel on each side leaves room for the soft
    // edge, and clipping to the target lets a shape hang partly or wholly off it.
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min(lo.x, hi.x))) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min(lo.y, hi.y))) - 1);
    const int x1 = std::min(target_.width(), static_cast<int>(std::ceil(std::max(lo.x, hi.x))) + 1);
    const int y1 = std::min(target_.height(), static_cast<int>(std::ceil(std::max(lo.y, hi.y))) + 1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float d = shape(vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
            // An edge running through the pixel centre gives half coverage; half a pixel further
            // in gives 1, half a pixel out gives 0.
            Blend(target_, x, y, colour, std::clamp(0.5f - d, 0.0f, 1.0f));
        }
    }
}

// The point is divided by size and the distance multiplied back, so Fill still sees pixels and the
// soft edge stays one pixel wide at any size. The painted area reaches 0.6 of size each way, a
// little past the unit square; whatever a shape has beyond that is cut off. A zero, negative or
// NaN size paints nothing.
void IconPainter::FillUnit(vec2 centre, float size, const Distance& shape, Rgba8 colour) {
    if (!(size > 0.0f)) return;
    Fill([&](vec2 p) { return shape((p - centre) / size) * size; }, centre - vec2(size * 0.6f),
         centre + vec2(size * 0.6f), colour);
}

void IconPainter::Circle(vec2 c, float r, Rgba8 colour) {
    Fill([&](vec2 p) { return SdCircle(p, c, r); }, c - vec2(r), c + vec2(r), colour);
}

void IconPainter::Ring(vec2 c, float r, float thickness, Rgba8 colour) {
    const float half = thickness * 0.5f;
    // The absolute value turns the disc's edge into a band around it. That edge sits half a
    // thickness inside r, so radius 10 and thickness 2 fill 8 to 10.
    Fill([&](vec2 p) { return std::abs(SdCircle(p, c, r - half)) - half; }, c - vec2(r), c + vec2(r), colour);
}

void IconPainter::RoundedRect(vec2 lo, vec2 hi, float radius, Rgba8 colour) {
    const vec2 c = (lo + hi) * 0.5f, half = glm::abs(hi - lo) * 0.5f;
    // The limit of half the shorter side keeps SdBox valid; at that limit the short ends become
    // semicircles.
    const float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    Fill([&](vec2 p) { return SdBox(p, c, half, r); }, lo, hi, colour);
}

void IconPainter::RoundedRectOutline(vec2 lo, vec2 hi, float radius, float thickness, Rgba8 colour) {
    const vec2 c = (lo + hi) * 0.5f, half = glm::abs(hi - lo) * 0.5f;
    const float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    const float t = thickness * 0.5f;
    // Adding t moves the band wholly inside the rectangle. With thickness 4, distances 0 and -4
    // both give 0 and -2 gives -2, the middle of the band.
    Fill([&](vec2 p) { return std::abs(SdBox(p, c, half, r) + t) - t; }, lo, hi, colour);
}

void IconPainter::Ellipse(vec2 c, vec2 radii, float angle, Rgba8 colour) {
    // The larger radius is used on both axes so the bounds hold at any angle.
    const vec2 reach(std::max(radii.x, radii.y));
    Fill([&](vec2 p) { return SdEllipse(p, c, radii, angle); }, c - reach, c + reach, colour);
}

void IconPainter::Arc(vec2 c, float radius, float from, float to, float thickness, Rgba8 colour) {
    const vec2 reach(radius + thickness * 0.5f);
    Fill([&](vec2 p) { return SdArc(p, c, radius, from, to, thickness); }, c - reach, c + reach, colour);
}

void IconPainter::Line(vec2 a, vec2 b, float thickness, Rgba8 colour) {
    const vec2 pad(thickness * 0.5f);
    Fill([&](vec2 p) { return SdSegment(p, a, b, thickness); }, glm::min(a, b) - pad, glm::max(a, b) + pad, colour);
}

void IconPainter::Polygon(std::span<const vec2> points, Rgba8 colour) {
    // Also protects the read of points[0] below.
    if (points.size() < 3) return;
    vec2 lo = points[0], hi = points[0];
    for (vec2 v : points) lo = glm::min(lo, v), hi = glm::max(hi, v);
    Fill([&](vec2 p) { return SdPolygon(p, points); }, lo, hi, colour);
}

void IconPainter::Star(vec2 c, float outerRadius, float innerRadius, int points, Rgba8 colour) {
    if (points < 2) return;
    std::vector<vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        // Outer and inner corners alternate every half step, clockwise on screen. Five points give
        // ten corners 36 degrees apart.
        const float a = static_cast<float>(i) * 3.14159265f / static_cast<float>(points);
        const float r = i % 2 ? innerRadius : outerRadius;
        v.push_back(c + r * vec2(std::sin(a), -std::cos(a)));
    }
    Polygon(v, colour);
}

void IconPainter::Underlay(const Image& layer) {
    for (int y = 0; y < target_.height(); ++y) {
        for (int x = 0; x < target_.width(); ++x) {
            const Rgba8 top = target_.At(x, y);
            target_.Set(x, y, Over(top, 1.0f, layer.At(x, y)));
        }
    }
}

// The band is also painted under the shape itself, so half-transparent edge pixels blend with it
// instead of leaving a gap. A Shadow called afterwards includes the band in its silhouette.
void IconPainter::Outline(float width, Rgba8 colour) {
    if (!(width > 0.0f) || target_.empty()) return;
    const std::vector<float> distance = DistanceToOpaque(target_);
    Image band(target_.width(), target_.height());
    for (int y = 0; y < band.height(); ++y) {
        for (int x = 0; x < band.width(); ++x) {
            // Distances run between pixel centres; the silhouette's edge lies half a pixel nearer.
            const float d = distance[static_cast<std::size_t>(y) * band.width() + x];
            // The distance to the band's outer edge is (d - 0.5) - width, and coverage is 0.5
            // minus that. For width 2, pixels at distance 1 and 2 are full, 2.5 gets half and 3
            // gets none.
            Blend(band, x, y, colour, std::clamp(width + 1.0f - d, 0.0f, 1.0f));
        }
    }
    Underlay(band);
}

void IconPainter::Shadow(vec2 offset, float blur, Rgba8 colour) {
    const int w = target_.width(), h = target_.height();
    if (target_.empty()) return;
    std::vector<float> alpha(static_cast<std::size_t>(w) * h, 0.0f);
    const int dx = static_cast<int>(std::lround(offset.x)), dy = static_cast<int>(std::lround(offset.y));
    for (int y = 0; y < h; ++y) {
        // Reading at x - dx moves the copy by +dx. Positions off the target read as transparent,
        // so the offset needs no range check; it is rounded to whole pixels.
        for (int x = 0; x < w; ++x) alpha[static_cast<std::size_t>(y) * w + x] = target_.At(x - dx, y - dy).a / 255.0f;
    }
    // Three box blurs come close to a Gaussian of the same reach.
    const int r = std::max(0, static_cast<int>(std::lround(blur / 3.0f)));
    // Each round spreads the alpha by r, so blur 6 gives r = 2 and a reach of 6 pixels. A blur
    // below 1.5 rounds to r = 0 and leaves the shadow sharp.
    for (int i = 0; r > 0 && i < 3; ++i) {
        BoxBlur(alpha, w, h, r, true);
        BoxBlur(alpha, w, h, r, false);
    }
    Image shade(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) Blend(shade, x, y, colour, alpha[static_cast<std::size_t>(y) * w + x]);
    }
    Underlay(shade);
}

void IconPainter::Heart(vec2 centre, float size, Rgba8 colour) {
    // Two round lobes over a point: the classic distance field in a unit frame with y up, the tip
    // at the origin and the lobes reaching 1.1 high and 1.2 wide.
    FillUnit(centre, size, [](vec2 l) {
        constexpr float k = 1.2f;
        // Mirrors the left half onto the right and maps the unit square to the heart's frame: the
        // tip lands at y = 0.52 / 1.2, about 0.43, and the lobes end near -0.49.
        vec2 p(std::abs(l.x) * k, 0.52f - l.y * k);
        float d = 0.0f;
        // Above this diagonal the round lobe is nearest. Below it the nearest is either the notch
        // at (0, 1) or the straight side x = y, with m measured from p's foot on that side and
        // held at the tip. The point (0.5, 0.1) gives m = (0.2, -0.2), about 0.28 outside.
        if (p.x + p.y > 1.0f) {
            d = glm::length(p - vec2(0.25f, 0.75f)) - std::sqrt(2.0f) / 4.0f;
        } else {
            const float a = glm::dot(p - vec2(0.0f, 1.0f), p - vec2(0.0f, 1.0f));
            const vec2 m = p - 0.5f * std::max(p.x + p.y, 0.0f);
            d = std::sqrt(std::min(a, glm::dot(m, m))) * (p.x > p.y ? 1.0f : -1.0f);
        }
        return d / k;
    }, colour);
}

void IconPainter::Arrow(vec2 centre, float size, Direction direction, Rgba8 colour) {
    FillUnit(centre, size, [direction](vec2 l) {
        const vec2 p = Turn(l, direction);
        static constexpr std::array<vec2, 3> head{vec2(0.0f, -0.34f), vec2(0.44f, 0.0f), vec2(0.0f, 0.34f)};
        // The shaft runs from -0.44 to 0.04 and so overlaps the head, whose base is at 0, leaving
        // no seam.
        return Union(SdBox(p, {-0.2f, 0.0f}, {0.24f, 0.08f}, 0.02f), SdPolygon(p, head));
    }, colour);
}

void IconPainter::Coin(vec2 c, float size, Rgba8 gold) {
    // Painted from the outside in, each layer covering the middle of the last. At size 100 the
    // dark disc has radius 50 and the gold one 42, which leaves an 8 pixel rim; the light ring
    // fills 29 to 33.
    const float r = size * 0.5f;
    Circle(c, r, Shade(gold, 0.72f));
    Circle(c, r * 0.84f, gold);
    Ring(c, r * 0.66f, r * 0.08f, Shade(gold, 1.35f));
    Star(c, r * 0.42f, r * 0.18f, 5, Shade(gold, 0.8f));
}

void IconPainter::Gem(vec2 centre, float size, Rgba8 colour) {
    static constexpr std::array<vec2, 5> stone{vec2(-0.28f, -0.36f), vec2(0.28f, -0.36f), vec2(0.46f, -0.12f),
                                               vec2(0.0f, 0.44f), vec2(-0.46f, -0.12f)};
    static constexpr std::array<vec2, 4> crown{vec2(-0.28f, -0.36f), vec2(0.28f, -0.36f), vec2(0.46f, -0.12f),
                                               vec2(-0.46f, -0.12f)};
    static constexpr std::array<vec2, 3> facet{vec2(-0.16f, -0.12f), vec2(0.16f, -0.12f), vec2(0.0f, 0.44f)};
    // The whole stone goes down first in the dark shade; the crown and the middle facet then cover
    // their parts, so the order matters.
    FillUnit(centre, size, [](vec2 p) { return SdPolygon(p, stone); }, Shade(colour, 0.7f));
    FillUnit(centre, size, [](vec2 p) { return SdPolygon(p, crown); }, Shade(colour, 1.35f));
    FillUnit(centre, size, [](vec2 p) { return SdPolygon(p, facet); }, colour);
}

void IconPainter::Lock(vec2 centre, float size, Rgba8 colour) {
    FillUnit(centre, size, [](vec2 p) {
        // The body's top is at 0.16 - 0.28 = -0.12, the height of the shackle's hub, so the half
        // ring meets it there.
        const float body = SdBox(p, {0.0f, 0.16f}, {0.36f, 0.28f}, 0.06f);
        // Shackle: the upper half of a ring with straight legs down into the body.
        const vec2 hub(0.0f, -0.12f);
        // The max keeps only the part of the ring above the hub. Its band is 0.1 wide, the same as
        // the legs.
        const float arc = std::max(std::abs(SdCircle(p, hub, 0.22f)) - 0.05f, p.y - hub.y);
        const float legs = std::min(SdSegment(p, {-0.22f, hub.y}, {-0.22f, 0.0f}, 0.1f),
                                    SdSegment(p, {0.22f, hub.y}, {0.22f, 0.0f}, 0.1f));
        const float keyhole = Union(SdCircle(p, {0.0f, 0.1f}, 0.07f), SdBox(p, {0.0f, 0.2f}, {0.03f, 0.09f}, 0.0f));
        // The keyhole is cut out of the body rather than painted, so whatever lies beneath shows
        // through.
        return Union(Subtract(body, keyhole), Union(arc, legs));
    }, colour);
}

void IconPainter::Clock(vec2 centre, float size, Rgba8 colour) {
    FillUnit(centre, size, [](vec2 p) {
        const float rim = std::abs(SdCircle(p, {0.0f, 0.0f}, 0.41f)) - 0.05f;
        // The longer hand points up and the shorter one right, as at three o'clock. The face
        // between rim and hands stays unpainted.
        const float hands = Union(SdSegment(p, {0.0f, 0.0f}, {0.0f, -0.28f}, 0.08f),
                                  SdSegment(p, {0.0f, 0.0f}, {0.2f, 0.0f}, 0.08f));
        return Union(rim, hands);
    }, colour);
}

void IconPainter::Play(vec2 centre, float size, Rgba8 colour) {
    static constexpr std::array<vec2, 3> tri{vec2(-0.26f, -0.36f), vec2(0.38f, 0.0f), vec2(-0.26f, 0.36f)};
    // Taking 0.03 off the distance grows the triangle by that much and rounds its corners.
    FillUnit(centre, size, [](vec2 p) { return SdPolygon(p, tri) - 0.03f; }, colour);
}

void IconPainter::Check(vec2 centre, float size, Rgba8 colour) {
    FillUnit(centre, size, [](vec2 p) {
        // Both strokes share the point (-0.1, 0.27), where their round caps form the joint.
        return Union(SdSegment(p, {-0.34f, 0.02f}, {-0.1f, 0.27f}, 0.14f),
                     SdSegment(p, {-0.1f, 0.27f}, {0.36f, -0.3f}, 0.14f));
    }, colour);
}

void IconPainter::Cross(vec2 centre, float size, Rgba8 colour) {
    FillUnit(centre, size, [](vec2 p) {
        // Both strokes go through one fill, so a translucent colour is blended once where they
        // cross, not twice.
        return Union(SdSegment(p, {-0.3f, -0.3f}, {0.3f, 0.3f}, 0.14f), SdSegment(p, {-0.3f, 0.3f}, {0.3f, -0.3f}, 0.14f));
    }, colour);
}

void IconPainter::Plus(vec2 centre, float size, Rgba8 colour) {
    FillUnit(centre, size, [](vec2 p) {
        return Union(SdBox(p, {0.0f, 0.0f}, {0.09f, 0.38f}, 0.04f), SdBox(p, {0.0f, 0.0f}, {0.38f, 0.09f}, 0.04f));
    }, colour);
}

void IconPainter::Lightning(vec2 centre, float size, Rgba8 colour) {
    // The points must stay in this order round the outline; swapping two would make the edges
    // cross.
    static constexpr std::array<vec2, 6> bolt{vec2(0.12f, -0.48f), vec2(-0.3f, 0.06f), vec2(-0.02f, 0.06f),
                                              vec2(-0.12f, 0.48f), vec2(0.3f, -0.08f), vec2(0.02f, -0.08f)};
    FillUnit(centre, size, [](vec2 p) { return SdPolygon(p, bolt); }, colour);
}

void IconPainter::Shield(vec2 centre, float size, Rgba8 colour) {
    static constexpr std::array<vec2, 8> outline{vec2(-0.38f, -0.4f), vec2(0.0f, -0.46f), vec2(0.38f, -0.4f),
                                                 vec2(0.36f, 0.06f),  vec2(0.2f, 0.3f),   vec2(0.0f, 0.46f),
                                                 vec2(-0.2f, 0.3f),   vec2(-0.36f, 0.06f)};
    FillUnit(centre, size, [](vec2 p) { return SdPolygon(p, outline) - 0.02f; }, colour);
    // A lighter inner face, the same outline at two thirds.
    FillUnit(centre, size, [](vec2 p) { return SdPolygon(p * 1.5f, outline) / 1.5f; }, Shade(colour, 1.3f));
}

void IconPainter::Gift(vec2 centre, float size, Rgba8 box, Rgba8 ribbon) {
    FillUnit(centre, size, [](vec2 p) {
        // The box starts at -0.05 and the lid ends at -0.02, so they overlap and join without a
        // gap.
        return Union(SdBox(p, {0.0f, 0.2f}, {0.38f, 0.25f}, 0.02f), SdBox(p, {0.0f, -0.11f}, {0.45f, 0.09f}, 0.02f));
    }, box);
    FillUnit(centre, size, [](vec2 p) {
        // The ribbon is painted second and runs from just above the lid to the foot of the box.
        // Each loop reaches 0.135 from a centre 0.13 off the middle, so the two meet there.
        const float band = SdBox(p, {0.0f, 0.12f}, {0.07f, 0.33f}, 0.0f);
        const float bow = Union(std::abs(SdCircle(p, {-0.13f, -0.29f}, 0.1f)) - 0.035f,
                                std::abs(SdCircle(p, {0.13f, -0.29f}, 0.1f)) - 0.035f);
        return Union(band, bow);
    }, ribbon);
}

void IconPainter::Sword(vec2 centre, float size, Rgba8 blade, Rgba8 hilt) {
    // Drawn upright, then turned 45 degrees so the tip points to the top right; the diagonal is
    // longer than a side, so the upright sword is scaled up to fill it.
    constexpr float kScale = 1.35f;
    // Maps a point on the icon back to the upright sword, so the tip at (0, -0.5) appears near
    // (0.48, -0.48). The map shrinks lengths by kScale, which is why the distances below are
    // multiplied by it.
    const auto upright = [](vec2 p) { return vec2(p.x + p.y, p.y - p.x) * (0.70710678f / kScale); };
    static constexpr std::array<vec2, 5> edge{vec2(-0.07f, 0.12f), vec2(-0.07f, -0.36f), vec2(0.0f, -0.5f),
                                              vec2(0.07f, -0.36f), vec2(0.07f, 0.12f)};
    FillUnit(centre, size, [&](vec2 p) { return SdPolygon(upright(p), edge) * kScale; }, blade);
    FillUnit(centre, size, [&](vec2 p) {
        const vec2 q = upright(p);
        const float guard = SdSegment(q, {-0.19f, 0.15f}, {0.19f, 0.15f}, 0.08f);
        const float grip = SdSegment(q, {0.0f, 0.17f}, {0.0f, 0.36f}, 0.07f);
        return Union(Union(guard, grip), SdCircle(q, {0.0f, 0.42f}, 0.06f)) * kScale;
    }, hilt);
}

}  // namespace plat
