/*
 * Keeps templates, raw bytes and typed assets under string paths. A template is built on first
 * load in the storage scene and kept there, and Instantiate clones it. Bytes come from the
 * registered table first and from disk second, while an asset comes from its table or from the
 * loader for its type, whose result is then stored. A path with nothing behind it gives null or
 * nullopt, and is logged once per kind and path until Clear.
 */
#include "engine/Resources.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace eng {
namespace {

std::string TypeName(std::type_index type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it is released with free, which also
    // accepts the null of a failed call.
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && readable ? readable : type.name();
    std::free(readable);
    return out;
}

std::string_view LastSegment(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // A path that ends in a slash has an empty last part, so the whole path is used:
    // "units/archer" gives "archer", but "units/" stays "units/".
    return last.empty() ? path : last;
}

}  // namespace

Resources& Resources::Get() { return Engine::Get().resources(); }

void Resources::RegisterTemplate(std::string path, Builder builder) {
    if (!builder) {
        Log::Error("Resources: template '{}' registered without a builder", path);
        return;
    }
    TemplateEntry& entry = templates_[std::move(path)];
    // An object built by the earlier builder is dropped, so the next load runs the new one. Clones
    // already made from it are not touched here.
    if (GameObject* old = entry.built.get()) GameObject::Destroy(old);
    entry.built.reset();
    entry.builder = std::move(builder);
}

bool Resources::HasTemplate(std::string_view path) const { return templates_.find(path) != templates_.end(); }

GameObject* Resources::LoadTemplate(std::string_view path) {
    auto it = templates_.find(path);
    if (it == templates_.end()) {
        if (FirstReport("template", path)) Log::Error("Resources: no template at '{}'", path);
        return nullptr;
    }
    GameObject* built = it->second.built.get();
    // Destroy is deferred, so the handle can still give an object that is about to go. Such a one
    // is built anew.
    if (built && !built->IsDestroyPending()) return built;
    // A builder that loads its own path arrives here with the flag set. Without this check it
    // would recurse without end.
    if (it->second.building) {
        Log::Error("Resources: template '{}' loads itself while it is being built", path);
        return nullptr;
    }
    // The builder may register or load other templates; hold our own copy and find the entry again.
    const Builder builder = it->second.builder;
    // The key is copied too, because the entry that owns it may be gone when the builder returns.
    const std::string key = it->first;
    it->second.building = true;
    GameObject* root = GameObject::CreateRoot(std::string(LastSegment(key)), Engine::Get().storageScene());
    builder(*root);
    it = templates_.find(key);
    if (it == templates_.end()) {
        // Cleared or replaced away while building: do not keep an orphan.
        GameObject::Destroy(root);
        return nullptr;
    }
    it->second.building = false;
    it->second.built = root;
    return root;
}

GameObject* Resources::Instantiate(std::string_view path, Transform* parent) {
    GameObject* tpl = LoadTemplate(path);
    return tpl ? GameObject::Instantiate(tpl, parent) : nullptr;
}

void Resources::RegisterBytes(std::string path, Bytes bytes) {
    // LoadBytes applies the same test, so bytes stored under a refused path could never be read
    // back.
    if (!IsSafePath(path)) {
        Log::Error("Resources: bytes path '{}' rejected (must be relative, without '..' or '\\')", path);
        return;
    }
    bytes_[std::move(path)] = std::move(bytes);
}

std::optional<Resources::Bytes> Resources::LoadBytes(std::string_view path) {
    if (!IsSafePath(path)) {
        if (FirstReport("unsafe", path)) {
            Log::Error("Resources: bytes path '{}' rejected (must be relative, without '..' or '\\')", path);
        }
        return std::nullopt;
    }
    // Registered bytes win over a file with the same path.
    if (auto it = bytes_.find(path); it != bytes_.end()) return it->second;
    if (std::optional<Bytes> file = ReadFile(path)) return file;
    if (FirstReport("bytes", path)) Log::Error("Resources: no bytes at '{}'", path);
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    std::optional<Bytes> bytes = LoadBytes(path);
    if (!bytes) return std::nullopt;
    // The bytes are copied as they are, without any change of encoding or line ends. An empty
    // entry gives an empty string, not nullopt.
    return std::string(bytes->begin(), bytes->end());
}

std::optional<Resources::Bytes> Resources::ReadFile(std::string_view path) {
    // Without a root folder only registered bytes can be found.
    if (root_.empty()) return std::nullopt;
    const std::filesystem::path base = root_ / std::filesystem::path(path);
    // The exact path is tried first, then the path with each known extension added, in the order
    // of kExtensions.
    std::vector<std::filesystem::path> candidates{base};
    for (const char* ext : kExtensions) candidates.emplace_back(base.string() + ext);
    for (const auto& file : candidates) {
        std::error_code ec;
        // The error_code form does not throw, so a file that is missing or can't be examined just
        // moves on to the next candidate.
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        std::ifstream in(file, std::ios::binary);
        Bytes data;
        if (in.is_open()) data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!in.is_open() || in.bad()) {
            Log::Error("Resources: cannot read '{}'", file.string());
            // A file that exists but fails to read ends the search. Later candidates are not tried
            // in its place.
            return std::nullopt;
        }
        return data;
    }
    return std::nullopt;
}

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    // The length 3 is given because the set contains a zero character, where a plain C string
    // would end.
    if (path.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos) return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        // Whole segments are compared, so "a/../b" is refused while "a..b" passes. On the last
        // segment slash is npos, and substr cuts the oversized count at the end of the path.
        if (path.substr(start, slash - start) == "..") return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

void Resources::RegisterAnyAsset(std::string path, std::type_index type, std::shared_ptr<Asset> asset) {
    if (!asset) {
        Log::Error("Resources: null {} registered at '{}' is ignored", TypeName(type), path);
        return;
    }
    // The type is part of the key, so one path can hold an asset of each type. Registering the
    // same pair again replaces the asset.
    assets_[AssetKey(std::move(path), type)] = std::move(asset);
}

std::shared_ptr<Asset> Resources::FindAsset(std::string_view path, std::type_index type) {
    AssetKey key(std::string(path), type);
    if (auto it = assets_.find(key); it != assets_.end()) return it->second;
    if (auto l = loaders_.find(type); l != loaders_.end()) {
        // A copy: the loader may set loaders while it runs.
        const AnyLoader loader = l->second;
        // A null result is not stored, so the loader runs again on the next request.
        if (std::shared_ptr<Asset> made = loader(path)) {
            assets_[std::move(key)] = made;
            return made;
        }
    }
    const std::string kind = TypeName(type);
    if (FirstReport(kind, path)) Log::Error("Resources: no {} at '{}'", kind, path);
    return nullptr;
}

bool Resources::FirstReport(std::string_view kind, std::string_view path) {
    // insert reports true only for a new entry, which makes the first call the one that logs. The
    // line break keeps kind and path apart, so "ab" with "c" and "a" with "bc" stay different.
    return reported_.insert(fmt::format("{}\n{}", kind, path)).second;
}

void Resources::Clear() {
    // Deferred Destroy: at shutdown the engine's storage clear deletes them, and the queue only
    // holds weak handles, so nothing is deleted twice.
    for (auto& [path, entry] : templates_) {
        if (GameObject* go = entry.built.get()) GameObject::Destroy(go);
    }
    // Loaders and the root folder are kept, so assets and files can be loaded again afterwards.
    templates_.clear();
    bytes_.clear();
    assets_.clear();
    reported_.clear();
}

}  // namespace eng
