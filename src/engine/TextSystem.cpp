/*
 * Owns the font, its glyph atlas and the layout engine built on them, and loads a default font at
 * the first layout if none was set. The atlas address is the key of its texture in the render
 * system, so the texture is released before the atlas is replaced or destroyed.
 */
#include "engine/TextSystem.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/RenderSystem.h"

namespace eng {

TextSystem::~TextSystem() { ReleaseTexture(); }

void TextSystem::ReleaseTexture() {
    Engine* e = Engine::Current();
    if (RenderSystem* rs = e && atlas_ ? e->FindService<RenderSystem>() : nullptr) rs->Forget(atlas_.get());
}

bool TextSystem::LoadFont(const std::string& path, std::string* error) {
    auto font = plat::Font::Load(path, error);
    if (!font) return false;
    // Must run while atlas_ still holds the old atlas, whose address Forget needs.
    ReleaseTexture();
    // The atlas refers to its font, so it goes first.
    layout_.reset();
    atlas_.reset();
    font_ = std::move(font);
    atlas_ = std::make_unique<plat::GlyphAtlas>(*font_);
    layout_ = std::make_unique<plat::TextLayout>(*atlas_);
    return true;
}

bool TextSystem::EnsureFont() {
    if (font_) return true;
    if (triedDefault_) return false;
    // Set before the attempt, so a failed default load is tried and logged once, not at every
    // layout.
    triedDefault_ = true;
    std::string error;
    if (LoadFont(plat::Font::FindDefaultPath(), &error)) return true;
    Log::Error("no font, texts stay empty: {}", error);
    return false;
}

void TextSystem::Layout(std::string_view text, const plat::TextStyle& style, plat::TextLayoutResult& out) {
    if (!EnsureFont()) {
        out = {};
        return;
    }
    layout_->Layout(text, style, out);
}

plat::TextureHandle TextSystem::AtlasTexture(RenderSystem& render) {
    if (!atlas_) return 0;
    return render.TextureForImage(atlas_.get(), atlas_->image(), atlas_->revision());
}

}  // namespace eng
