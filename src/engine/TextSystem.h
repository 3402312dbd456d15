#pragma once
#include "engine/System.h"
#include "platform/Font.h"
#include "platform/GlyphAtlas.h"
#include "platform/RenderTypes.h"
#include "platform/TextLayout.h"

#include <memory>
#include <string>
#include <string_view>

namespace eng {

class RenderSystem;

// The game's one font with its glyph atlas. Text is laid out the same headless and windowed, so
// widget sizes never depend on whether anything is drawn.
class TextSystem : public System {
public:
    TextSystem() = default;
    ~TextSystem() override;

    // False with the reason, naming the path, in error; the previous font stays.
    bool LoadFont(const std::string& path, std::string* error = nullptr);
    // Loads the default font unless one is loaded; false (and logged) when it cannot.
    bool EnsureFont();
    bool hasFont() const { return static_cast<bool>(font_); }

    // Empty result when no font could be loaded.
    void Layout(std::string_view text, const plat::TextStyle& style, plat::TextLayoutResult& out);
    plat::GlyphAtlas* atlas() { return atlas_.get(); }
    // The atlas as a texture of the render system, uploaded again when glyphs were added.
    plat::TextureHandle AtlasTexture(RenderSystem& render);

private:
    void ReleaseTexture();

    std::unique_ptr<plat::Font> font_;
    std::unique_ptr<plat::GlyphAtlas> atlas_;
    std::unique_ptr<plat::TextLayout> layout_;
    bool triedDefault_ = false;
};

}  // namespace eng
