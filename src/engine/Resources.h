#pragma once
#include "engine/Asset.h"
#include "engine/Ref.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace eng {

class GameObject;
class Transform;

// Registry from resource paths such as "UI/MainPanel" or "Music/eat" to object templates, raw
// bytes and typed assets. A missing resource reads as null and is logged once per path and kind.
class Resources {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Builder = std::function<void(GameObject& root)>;
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(std::string_view path)>;

    // The current engine's registry.
    static Resources& Get();
    // Lookup in the current engine: Load<GameObject> gives a template (GameObject*), an asset type
    // a std::shared_ptr to the asset.
    template <class T>
    static auto Load(std::string_view path);

    // Templates are built on their first load, once, as roots of the storage scene named after
    // the last path segment; they are never live. Instantiate them for live copies. Registering a
    // path again replaces its builder and drops the template built from the old one.
    void RegisterTemplate(std::string path, Builder builder);
    bool HasTemplate(std::string_view path) const;
    GameObject* LoadTemplate(std::string_view path);
    // A live copy of the template under parent, or a root of the active scene.
    GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);

    // Bytes come from the registry first, then from <root>/<path> or <root>/<path><ext> for the
    // extensions below. Paths that could leave the root are refused. An empty file is not missing.
    static constexpr const char* kExtensions[] = {".bytes", ".json", ".txt", ".wav", ".ogg", ".png"};
    void RegisterBytes(std::string path, Bytes bytes);
    void SetRoot(std::filesystem::path dir) { root_ = std::move(dir); }
    const std::filesystem::path& root() const { return root_; }
    std::optional<Bytes> LoadBytes(std::string_view path);
    std::optional<std::string> LoadText(std::string_view path);
    // Relative, '/'-separated, without ".." segments, backslashes or drive colons.
    static bool IsSafePath(std::string_view path);

    // Typed assets are keyed by (path, T): the same path may hold a sprite and an audio clip.
    template <class T>
    void Register(std::string path, std::shared_ptr<T> asset);
    // Makes assets of type T that are not registered (for example from LoadBytes); a result is
    // kept as if registered, a null one counts as missing.
    template <class T>
    void SetLoader(Loader<T> loader);
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view path);

    // Drops every template, bytes and asset registration and destroys the built templates (the
    // usual deferred Destroy). The root directory and the loaders stay: they are set-up, not content.
    void Clear();

private:
    struct TemplateEntry {
        Builder builder;
        Ref<GameObject> built;
        bool building = false;
    };
    using AssetKey = std::pair<std::string, std::type_index>;
    using AnyLoader = std::function<std::shared_ptr<Asset>(std::string_view path)>;

    void RegisterAnyAsset(std::string path, std::type_index type, std::shared_ptr<Asset> asset);
    std::shared_ptr<Asset> FindAsset(std::string_view path, std::type_index type);
    std::optional<Bytes> ReadFile(std::string_view path);
    // True the first time a problem with this path and kind is seen: callers log only then.
    bool FirstReport(std::string_view kind, std::string_view path);

    std::map<std::string, TemplateEntry, std::less<>> templates_;
    std::map<std::string, Bytes, std::less<>> bytes_;
    std::map<AssetKey, std::shared_ptr<Asset>> assets_;
    std::map<std::type_index, AnyLoader> loaders_;
    std::set<std::string, std::less<>> reported_;
    std::filesystem::path root_;
};

template <class T>
auto Resources::Load(std::string_view path) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return Get().LoadTemplate(path);
    } else {
        return Get().LoadAsset<T>(path);
    }
}

template <class T>
void Resources::Register(std::string path, std::shared_ptr<T> asset) {
    static_assert(std::is_base_of_v<Asset, T>, "Register takes a type derived from eng::Asset");
    RegisterAnyAsset(std::move(path), typeid(T), std::move(asset));
}

template <class T>
void Resources::SetLoader(Loader<T> loader) {
    static_assert(std::is_base_of_v<Asset, T>, "SetLoader takes a type derived from eng::Asset");
    if (!loader) {
        loaders_.erase(typeid(T));
        return;
    }
    loaders_[typeid(T)] = [l = std::move(loader)](std::string_view path) -> std::shared_ptr<Asset> {
        return l(path);
    };
}

template <class T>
std::shared_ptr<T> Resources::LoadAsset(std::string_view path) {
    static_assert(std::is_base_of_v<Asset, T>, "LoadAsset takes a type derived from eng::Asset");
    // dynamic: also correct when T reaches Asset through a virtual base.
    return std::dynamic_pointer_cast<T>(FindAsset(path, typeid(T)));
}

}  // namespace eng
