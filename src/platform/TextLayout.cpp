/*
 * Turns text into positioned glyph quads in three steps that share scratch vectors. ParseRichText
 * fills chars_, BreakLines gives the characters glyphs and pen positions and cuts them into
 * lines_, and EmitQuads aligns, places and clips the result. The steps must run in this order
 * within one Layout call, because glyphs_ and x_ run parallel to chars_ and lines_ holds index
 * ranges into them. Glyph pointers obtained while breaking lines must stay valid until the quads
 * are emitted.
 */
#include "platform/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

namespace plat {

namespace {

// Kinsoku: these never start a line, and the second list never ends one.
constexpr std::u32string_view kNoLineStart = U"，。、；：？！）」』》】〉…％”’,.;:!?)]}%";
constexpr std::u32string_view kNoLineEnd = U"（「『《【〈“‘([{";

const GlyphAtlas::Glyph kBlank{};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\u3000'; }

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Tells whether a line may end after a and the next begin with b. No break is allowed before a
// space, so a run of spaces stays on the old line and the break falls after its last one. Two
// non-CJK characters hold together as a word; if either is CJK, only the punctuation lists forbid
// the break.
bool CanBreakBetween(char32_t a, char32_t b) {
    if (IsSpace(b)) return false;
    if (IsSpace(a)) return true;
    if (!IsCjk(a) && !IsCjk(b)) return false;
    return kNoLineStart.find(b) == std::u32string_view::npos && kNoLineEnd.find(a) == std::u32string_view::npos;
}

// Share of the free space placed before the text. It relies on the order of the alignment enums: 0
// is left or top, 1 is the middle.
float AlignFactor(int a) { return a == 0 ? 0.0f : a == 1 ? 0.5f : 1.0f; }

}  // namespace

TextLayoutResult TextLayout::Layout(std::string_view text, const TextStyle& style) {
    TextLayoutResult out;
    Layout(text, style, out);
    return out;
}

void TextLayout::Layout(std::string_view text, const TextStyle& style, TextLayoutResult& out) {
    out.quads.clear();
    out.width = out.height = 0.0f;
    out.lineCount = 0;
    ParseRichText(text, style.colour, style.richText, chars_);
    if (chars_.empty()) return;

    const int px = GlyphAtlas::PixelSize(style.size);
    const bool bounded = style.wrap && style.boxWidth > 0.0f;
    // The small allowance keeps a line that fits exactly from breaking on rounding.
    BreakLines(px, bounded ? style.boxWidth + 0.01f : std::numeric_limits<float>::infinity());

    const FontVMetrics m = atlas_.font().VMetrics(static_cast<float>(px));
    const float lineAdvance = (m.ascent - m.descent + m.lineGap) * std::max(0.0f, style.lineSpacing);
    out.lineCount = static_cast<int>(lines_.size());
    // The last line adds no gap below it. With ascent 20, descent -5, line gap 2 and spacing 1 the
    // advance is 27, so three lines are 25 + 2 * 27 = 79 high.
    out.height = (m.ascent - m.descent) + static_cast<float>(out.lineCount - 1) * lineAdvance;
    for (const Line& line : lines_) out.width = std::max(out.width, line.width);
    EmitQuads(style, m.ascent, lineAdvance, out);
}

// Greedy: each character goes on the current line unless it would cross maxWidth; then the line
// ends at the last break opportunity (or before this character when the line has none) and what
// followed the break moves to the next line.
void TextLayout::BreakLines(int pixelSize, float maxWidth) {
    const std::size_t n = chars_.size();
    glyphs_.resize(n);
    x_.resize(n);
    lines_.clear();
    std::size_t start = 0;
    std::size_t lastBreak = 0;
    float pen = 0.0f;
    // Closes the line [start, end). Its width runs to the end of the last character that is not a
    // space, so trailing spaces do not shift centred or right-aligned text; a line of spaces only
    // has width 0.
    const auto endLine = [&](std::size_t end) {
        float width = 0.0f;
        for (std::size_t k = end; k > start; --k) {
            if (!IsSpace(chars_[k - 1].cp)) {
                width = x_[k - 1] + glyphs_[k - 1]->advance;
                break;
            }
        }
        lines_.push_back({start, end, width});
    };
    for (std::size_t i = 0; i < n; ++i) {
        char32_t& cp = chars_[i].cp;
        if (cp == U'\n') {
            glyphs_[i] = &kBlank;
            endLine(i);
            // The newline belongs to no line, so its x_ entry is never read. A newline at the very
            // end still yields an empty last line.
            start = lastBreak = i + 1;
            pen = 0.0f;
            continue;
        }
        // Written back through the reference, so later space tests on chars_ treat the tab as a
        // space too.
        if (cp == U'\t') cp = U' ';
        const GlyphAtlas::Glyph& g = cp < 0x20 || cp == 0x7F ? kBlank : atlas_.Get(cp, pixelSize);
        if (i > start) {
            // Ideographs are set on a fixed grid; only other pairs carry kerning worth a font lookup.
            if (glyphs_[i - 1]->index && g.index && !IsCjk(chars_[i - 1].cp) && !IsCjk(cp)) {
                pen += atlas_.font().Kerning(glyphs_[i - 1]->index, g.index, static_cast<float>(pixelSize));
            }
            if (CanBreakBetween(chars_[i - 1].cp, cp)) lastBreak = i;
        }
        // With 10-pixel glyphs in a 50-pixel box, "aaa bbb" overflows at the second b (50 + 10).
        // The line ends before the first b with width 30, that b moves from x 40 to 0, and the pen
        // drops from 50 to 10. Spaces may hang past the edge. The loop repeats in case the moved
        // part is still too wide, and stops once the character starts its own line, so an
        // oversized glyph cannot loop forever.
        while (i > start && !IsSpace(cp) && pen + g.advance > maxWidth) {
            const std::size_t at = lastBreak > start ? lastBreak : i;
            endLine(at);
            const float shift = at < i ? x_[at] : pen;
            for (std::size_t k = at; k < i; ++k) x_[k] -= shift;
            pen -= shift;
            start = lastBreak = at;
        }
        glyphs_[i] = &g;
        x_[i] = pen;
        pen += g.advance;
    }
    endLine(n);
}

void TextLayout::EmitQuads(const TextStyle& style, float ascent, float lineAdvance, TextLayoutResult& out) const {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const bool clip = style.overflow == TextOverflow::Clip;
    const float clipLeft = style.boxWidth > 0.0f ? 0.0f : -kInf;
    const float clipTop = style.boxHeight > 0.0f ? 0.0f : -kInf;
    const float clipRight = style.boxWidth > 0.0f ? style.boxWidth : kInf;
    const float clipBottom = style.boxHeight > 0.0f ? style.boxHeight : kInf;
    const float fx = AlignFactor(static_cast<int>(style.alignH));
    const float top = std::round((style.boxHeight - out.height) * AlignFactor(static_cast<int>(style.alignV)));
    for (std::size_t li = 0; li < lines_.size(); ++li) {
        const Line& line = lines_[li];
        const float left = std::round((style.boxWidth - line.width) * fx);
        const float baseline = top + std::round(ascent + static_cast<float>(li) * lineAdvance);
        for (std::size_t k = line.begin; k < line.end; ++k) {
            const GlyphAtlas::Glyph& g = *glyphs_[k];
            if (g.width == 0) continue;
            GlyphQuad q;
            q.x0 = left + std::round(x_[k]) + static_cast<float>(g.xoff);
            q.y0 = baseline + static_cast<float>(g.yoff);
            q.x1 = q.x0 + static_cast<float>(g.width);
            q.y1 = q.y0 + static_cast<float>(g.height);
            q.u0 = static_cast<float>(g.x);
            q.v0 = static_cast<float>(g.y);
            q.u1 = q.u0 + static_cast<float>(g.width);
            q.v1 = q.v0 + static_cast<float>(g.height);
            q.colour = chars_[k].colour;
            // A glyph from x -3 to 7 with u0 100 becomes 0 to 7 with u0 103. In each statement the
            // texture edge moves first, because it needs the old position.
            if (clip) {
                // Glyphs are drawn one texel per pixel, so the atlas rectangle shrinks by as much.
                if (q.x0 < clipLeft) q.u0 += clipLeft - q.x0, q.x0 = clipLeft;
                if (q.y0 < clipTop) q.v0 += clipTop - q.y0, q.y0 = clipTop;
                if (q.x1 > clipRight) q.u1 -= q.x1 - clipRight, q.x1 = clipRight;
                if (q.y1 > clipBottom) q.v1 -= q.y1 - clipBottom, q.y1 = clipBottom;
                // A glyph wholly outside the box ends up with crossed or equal edges and is
                // dropped.
                if (q.x0 >= q.x1 || q.y0 >= q.y1) continue;
            }
            out.quads.push_back(q);
        }
    }
}

}  // namespace plat
