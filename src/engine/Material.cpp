/*
 * Stores a material's properties by name and packs the ones the renderer uses into Params.
 * "_Color" and "_MainTex" are special names backed by their own fields, while other colours and
 * floats live in maps. Reading an unset property gives a default and adds nothing to the maps.
 */
#include "engine/Material.h"

#include "engine/Resources.h"

namespace eng {

std::shared_ptr<Material> Material::Fallback() {
    // One instance is shared by every failed Find, so changing it changes them all.
    static const std::shared_ptr<Material> fallback = Make("Fallback", Kind::Unlit, Color(1, 0, 1, 1));
    return fallback;
}

std::shared_ptr<Material> Material::Find(std::string_view path) {
    if (auto m = Resources::Get().LoadAsset<Material>(path)) return m;
    return Fallback();
}

void Material::SetColor(std::string_view name, const Color& c) {
    // The main colour never enters colors_, so color(), GetColor and Params agree on it.
    if (name == "_Color")
        color_ = c;
    else
        colors_.insert_or_assign(std::string(name), c);
}

Color Material::GetColor(std::string_view name) const {
    if (name == "_Color") return color_;
    auto it = colors_.find(name);
    // Opaque black also stands for an unset name; HasProperty tells the two apart.
    return it == colors_.end() ? Color(0, 0, 0, 1) : it->second;
}

void Material::SetFloat(std::string_view name, float value) { floats_.insert_or_assign(std::string(name), value); }

float Material::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

bool Material::HasProperty(std::string_view name) const {
    // The two special names count as present even when no texture is set.
    return name == "_Color" || name == "_MainTex" || floats_.count(name) || colors_.count(name);
}

void Material::SetTextureScale(std::string_view name, const glm::vec2& scale) {
    if (name != "_MainTex") return;
    // mainST_ packs the scale in x and y and the offset in z and w, so each setter leaves the
    // other half alone.
    mainST_.x = scale.x;
    mainST_.y = scale.y;
}

void Material::SetTextureOffset(std::string_view name, const glm::vec2& offset) {
    if (name != "_MainTex") return;
    mainST_.z = offset.x;
    mainST_.w = offset.y;
}

glm::vec2 Material::GetTextureScale(std::string_view name) const {
    return name == "_MainTex" ? glm::vec2(mainST_.x, mainST_.y) : glm::vec2(1.0f);
}

glm::vec2 Material::GetTextureOffset(std::string_view name) const {
    return name == "_MainTex" ? glm::vec2(mainST_.z, mainST_.w) : glm::vec2(0.0f);
}

void Material::EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }

void Material::DisableKeyword(std::string_view keyword) {
    auto it = keywords_.find(keyword);
    if (it != keywords_.end()) keywords_.erase(it);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const { return keywords_.count(keyword) > 0; }

plat::MaterialParams Material::Params() const {
    plat::MaterialParams p;
    p.kind = kind_;
    p.color = color_;
    p.outlineWidth = GetFloat("_Outline");
    auto oc = colors_.find("_OutlineColor");
    // Looked up directly rather than through GetColor, so an unset outline colour keeps the
    // default of MaterialParams instead of turning black.
    if (oc != colors_.end()) p.outlineColor = oc->second;
    p.mainTextureST = mainST_;
    p.shine = IsKeywordEnabled("SHINE_ON");
    p.flat = flat_;
    return p;
}

}  // namespace eng
