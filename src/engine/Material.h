#pragma once
#include "engine/Asset.h"
#include "engine/Color.h"
#include "engine/Texture.h"
#include "platform/RenderTypes.h"

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace eng {

// A named look: shader kind, colours, float properties ("_Outline"), the main texture with its
// scale and offset ("_MainTex") and keywords ("SHINE_ON"). Renderers share materials; copy one
// to change it for a single object.
class Material : public Asset {
public:
    using Kind = plat::ShaderKind;

    Material() = default;
    Material(std::string name, Kind kind, const Color& color = Color(1)) : name_(std::move(name)), kind_(kind), color_(color) {}
    static std::shared_ptr<Material> Make(std::string name, Kind kind, const Color& color = Color(1)) {
        return std::make_shared<Material>(std::move(name), kind, color);
    }

    // The material registered under path, or the magenta fallback (the registry logs the
    // missing path once).
    static std::shared_ptr<Material> Find(std::string_view path);
    static std::shared_ptr<Material> Fallback();

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    Kind kind() const { return kind_; }
    void set_kind(Kind kind) { kind_ = kind; }

    // Faceted lighting for welded meshes (the low-poly look at a third of the vertices).
    bool flat() const { return flat_; }
    void set_flat(bool flat) { flat_ = flat; }

    const Color& color() const { return color_; }
    void set_color(const Color& c) { color_ = c; }
    // "_Color" is the main colour; other names are extra colours ("_OutlineColor", "_TopColor").
    void SetColor(std::string_view name, const Color& c);
    Color GetColor(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    bool HasProperty(std::string_view name) const;

    const std::shared_ptr<Texture>& mainTexture() const { return mainTexture_; }
    void set_mainTexture(std::shared_ptr<Texture> t) { mainTexture_ = std::move(t); }
    // Only "_MainTex" has a scale and offset; other names are ignored.
    void SetTextureScale(std::string_view name, const glm::vec2& scale);
    void SetTextureOffset(std::string_view name, const glm::vec2& offset);
    glm::vec2 GetTextureScale(std::string_view name) const;
    glm::vec2 GetTextureOffset(std::string_view name) const;

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;

    // What the renderer needs, without the texture handle (the render system fills it in).
    plat::MaterialParams Params() const;

private:
    std::string name_;
    Kind kind_ = Kind::Lit;
    Color color_{1.0f};
    bool flat_ = false;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
    std::shared_ptr<Texture> mainTexture_;
    glm::vec4 mainST_{1.0f, 1.0f, 0.0f, 0.0f};
    std::set<std::string, std::less<>> keywords_;
};

}  // namespace eng
