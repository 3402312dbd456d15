/*
 * Checks how resources are found by path: object templates, raw bytes, text and typed assets. The
 * fixture reaches the engine's Resources through res(), and tests that need disk files call
 * MakeRoot first, then fill the folder it returns through Write. Templates come from registered
 * builders, bytes from a registry or the disk, and assets from registrations or a per-type loader.
 * Failed lookups are judged by their empty result and by the lines they leave in the log.
 */
#include "EngineFixture.h"

#include "engine/Asset.h"
#include "engine/Ref.h"
#include "engine/Resources.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

namespace fs = std::filesystem;
using eng::Resources;
using Bytes = Resources::Bytes;

class Probe : public eng::Component {
public:
    int awakes = 0;
    int updates = 0;
    void Awake() override { ++awakes; }
    void Update() override { ++updates; }
};

struct Sprite : eng::Asset {
    explicit Sprite(int i) : id(i) {}
    int id;
};
struct Clip : eng::Asset {
    explicit Clip(std::size_t n) : samples(n) {}
    std::size_t samples;
};

Bytes ToBytes(std::string_view s) { return Bytes(s.begin(), s.end()); }

class ResourcesTest : public EngineTest {
public:
    void TearDown() override {
        EngineTest::TearDown();
        if (!dir.empty()) fs::remove_all(dir);
    }
    Resources& res() { return engine->resources(); }
    int LogCount(const std::string& part) const {
        const auto has = [&](const std::string& l) { return l.find(part) != std::string::npos; };
        return static_cast<int>(std::count_if(logged.begin(), logged.end(), has));
    }
    // A scratch directory with the resource root "res" inside it.
    fs::path MakeRoot() {
        // The process id keeps test processes that run side by side apart. Tests in one process
        // share the name, so remove_all first clears whatever an earlier run left behind.
        dir = fs::temp_directory_path() / ("slime_res_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "res");
        res().SetRoot(dir / "res");
        return dir / "res";
    }
    void Write(const fs::path& file, std::string_view content) {
        fs::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so a load on the next line sees
        // the whole file.
        std::ofstream(file, std::ios::binary) << content;
    }
    fs::path dir;
};

TEST_F(ResourcesTest, TemplateIsBuiltOnceInStorageAndCopiesAreLive) {
    int builds = 0;
    res().RegisterTemplate("Pool/Pool_OBJ", [&](eng::GameObject& root) {
        ++builds;
        root.AddComponent<Probe>();
        eng::GameObject::Create("Body", root.transform())->transform()->set_localPosition({0, 1, 0});
    });
    // Registering stores the builder without running it; the first LoadTemplate runs it, and the
    // loads after that return the same object.
    EXPECT_EQ(builds, 0);
    eng::GameObject* tpl = res().LoadTemplate("Pool/Pool_OBJ");
    ASSERT_NE(tpl, nullptr);
    EXPECT_EQ(res().LoadTemplate("Pool/Pool_OBJ"), tpl);
    EXPECT_EQ(Resources::Load<eng::GameObject>("Pool/Pool_OBJ"), tpl);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(tpl->name(), "Pool_OBJ");
    EXPECT_EQ(tpl->scene(), &engine->storageScene());

    auto* parent = eng::GameObject::Create("parent");
    eng::GameObject* a = res().Instantiate("Pool/Pool_OBJ");
    eng::GameObject* b = res().Instantiate("Pool/Pool_OBJ", parent->transform());
    ASSERT_TRUE(a && b);
    // Two frames give a live copy one Awake and two Updates. The template has the same component
    // but is inactive in the hierarchy, so both its counters stay at 0.
    Frames(2);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(a->scene(), &engine->activeScene());
    EXPECT_EQ(b->transform()->parent(), parent->transform());
    EXPECT_EQ(a->GetComponent<Probe>()->awakes, 1);
    EXPECT_EQ(b->GetComponent<Probe>()->updates, 2);
    EXPECT_FALSE(tpl->activeInHierarchy());
    EXPECT_EQ(tpl->GetComponent<Probe>()->awakes, 0);
    EXPECT_EQ(tpl->GetComponent<Probe>()->updates, 0);

    // The child must be a separate object in each copy: moving it in a leaves (0, 1, 0) in b and
    // in the template.
    a->transform()->Find("Body")->set_localPosition({5, 5, 5});
    EXPECT_EQ(b->transform()->Find("Body")->localPosition(), glm::vec3(0, 1, 0));
    EXPECT_EQ(tpl->transform()->Find("Body")->localPosition(), glm::vec3(0, 1, 0));
    eng::GameObject::Destroy(a);
    Frames(1);
    EXPECT_EQ(res().LoadTemplate("Pool/Pool_OBJ"), tpl);
    EXPECT_TRUE(b->activeInHierarchy());

    // Destroyed by someone else: rebuilt at once rather than handing out the dying one.
    eng::Ref<eng::GameObject> old(tpl);
    eng::GameObject::Destroy(tpl);
    // No frame has run since Destroy, so the old object still exists here; the load must notice
    // its state and run the builder a second time.
    eng::GameObject* rebuilt = res().LoadTemplate("Pool/Pool_OBJ");
    EXPECT_EQ(builds, 2);
    Frames(1);
    EXPECT_FALSE(old);
    EXPECT_EQ(res().LoadTemplate("Pool/Pool_OBJ"), rebuilt);
    EXPECT_EQ(rebuilt->GetComponent<Probe>()->awakes, 0);
}

TEST_F(ResourcesTest, MissingResourcesReturnNullAndLogOncePerPathAndKind) {
    MakeRoot();
    const std::size_t storageRoots = engine->storageScene().roots().size();
    const std::size_t activeRoots = engine->activeScene().roots().size();
    // Each path is missed six times, twice in each of three rounds. LoadTemplate and Instantiate
    // share one report, as do LoadBytes and LoadText, while Sprite and Clip count as two kinds.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(res().LoadTemplate("UI/NoPanel"), nullptr);
        EXPECT_EQ(res().Instantiate("UI/NoPanel"), nullptr);
        EXPECT_FALSE(res().LoadBytes("Map/NoMap").has_value());
        EXPECT_FALSE(res().LoadText("Map/NoMap").has_value());
        EXPECT_EQ(res().LoadAsset<Sprite>("Icon/NoIcon"), nullptr);
        EXPECT_EQ(Resources::Load<Clip>("Icon/NoIcon"), nullptr);
    }
    EXPECT_EQ(LogCount("UI/NoPanel"), 1);
    EXPECT_EQ(LogCount("Map/NoMap"), 1);
    // Two kinds at one path: one line each.
    EXPECT_EQ(LogCount("Icon/NoIcon"), 2);
    EXPECT_TRUE(LogContains("Sprite"));
    EXPECT_EQ(engine->storageScene().roots().size(), storageRoots);
    EXPECT_EQ(engine->activeScene().roots().size(), activeRoots);
}

TEST_F(ResourcesTest, BytesComeFromTheRegistryThenFromDisk) {
    const fs::path root = MakeRoot();
    Write(root / "ExcleData/GameConfigurations.json", R"({"speed":3})");
    // The explicit length 6 covers four letters, a zero byte and a one; without it the string
    // would end at the zero and hold 4 bytes.
    Write(root / "Music/eat.wav", std::string("RIFF\0\x01", 6));
    Write(root / "Map/Map_0.bytes", "disk");
    Write(root / "Empty.txt", "");
    Write(root / "plain", "no extension");
    Write(root / "Icon/Skin/1.png", "png");
    // This path also exists on disk with other content, so the expected "registry" proves which
    // source is asked first.
    res().RegisterBytes("Map/Map_0", ToBytes("registry"));
    // An entry with no bytes still counts as found: the result is an empty buffer, not a missing
    // value.
    res().RegisterBytes("Reg/Empty", {});

    struct Case {
        const char* path;
        std::optional<std::string> expected;
    };
    // A path without an extension finds a file that has one, and a full file name works too. An
    // extension that is given must match: "Music/eat.mp3" does not fall back to eat.wav.
    const Case cases[] = {
        {"ExcleData/GameConfigurations", R"({"speed":3})"},
        {"ExcleData/GameConfigurations.json", R"({"speed":3})"},
        {"Music/eat", std::string("RIFF\0\x01", 6)},
        {"Map/Map_0", "registry"},
        {"Reg/Empty", ""},
        {"Empty", ""},
        {"plain", "no extension"},
        {"Icon/Skin/1", "png"},
        {"Icon/Skin", std::nullopt},  // a directory
        {"Music/eat.mp3", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const std::optional<Bytes> got = res().LoadBytes(c.path);
        // ASSERT rather than EXPECT, because the comparison below reads c.expected whenever got
        // holds a value, so both must agree first.
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (got) {
            EXPECT_EQ(*got, ToBytes(*c.expected));
        }
    }
    EXPECT_EQ(res().LoadText("ExcleData/GameConfigurations"), R"({"speed":3})");
}

TEST_F(ResourcesTest, PathsThatLeaveTheRootAreRejected) {
    const fs::path root = MakeRoot();
    // The file really exists just above the root, so a refusal cannot be mistaken for a plain
    // miss.
    Write(dir / "secret.txt", "outside");
    Write(root / "Ok..Name/in.txt", "inside");
    const std::string absolute = (dir / "secret.txt").string();
    // The absolute entry points into the string declared above, which must live as long as this
    // array is used.
    const char* rejected[] = {"../secret", "../secret.txt", "Map/../../secret", "..", "..\\secret",
                              "Map\\x", "C:secret", absolute.c_str(), ""};
    for (const char* path : rejected) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(Resources::IsSafePath(path));
        EXPECT_FALSE(res().LoadBytes(path).has_value());
    }
    EXPECT_EQ(LogCount("rejected"), 9);
    // The path check also applies to the registry: bytes registered under such a path cannot be
    // loaded.
    res().RegisterBytes("../secret", ToBytes("sneaky"));
    EXPECT_FALSE(res().LoadBytes("../secret").has_value());

    EXPECT_TRUE(Resources::IsSafePath("Ok..Name/in"));
    EXPECT_TRUE(Resources::IsSafePath("./Ok..Name/in"));
    EXPECT_EQ(res().LoadText("Ok..Name/in"), "inside");
}

TEST_F(ResourcesTest, AssetsAreKeyedByPathAndType) {
    auto sprite = std::make_shared<Sprite>(1);
    auto clip = std::make_shared<Clip>(44100);
    res().Register<Sprite>("Icon/Skin/1", sprite);
    res().Register<Clip>("Icon/Skin/1", clip);
    EXPECT_EQ(res().LoadAsset<Sprite>("Icon/Skin/1"), sprite);
    EXPECT_EQ(Resources::Load<Clip>("Icon/Skin/1"), clip);
    EXPECT_EQ(res().LoadAsset<Clip>("Icon/Skin/2"), nullptr);

    auto replacement = std::make_shared<Sprite>(2);
    res().Register<Sprite>("Icon/Skin/1", replacement);
    EXPECT_EQ(res().LoadAsset<Sprite>("Icon/Skin/1")->id, 2);
    // Registering null is logged and ignored, so the earlier replacement stays in place instead of
    // being erased.
    res().Register<Sprite>("Icon/Skin/1", nullptr);
    EXPECT_EQ(res().LoadAsset<Sprite>("Icon/Skin/1"), replacement);
    EXPECT_TRUE(LogContains("null"));
}

TEST_F(ResourcesTest, LoaderMakesMissingAssetsOnceFromBytes) {
    int calls = 0;
    // Runs inside LoadAsset and calls back into the same Resources, so a lookup must allow nested
    // loads. A null result means the asset could not be made.
    res().SetLoader<Clip>([&](std::string_view path) -> std::shared_ptr<Clip> {
        ++calls;
        auto bytes = res().LoadBytes(path);
        return bytes ? std::make_shared<Clip>(bytes->size()) : nullptr;
    });
    res().RegisterBytes("Music/eat", Bytes(10));
    std::shared_ptr<Clip> eat = res().LoadAsset<Clip>("Music/eat");
    ASSERT_NE(eat, nullptr);
    EXPECT_EQ(eat->samples, 10u);
    EXPECT_EQ(res().LoadAsset<Clip>("Music/eat"), eat);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(res().LoadAsset<Sprite>("Music/eat"), nullptr);  // other types have no loader
    EXPECT_EQ(res().LoadAsset<Clip>("Music/none"), nullptr);
    EXPECT_TRUE(LogContains("Clip at 'Music/none'"));
}

TEST_F(ResourcesTest, ClearDropsRegistrationsAndDestroysTemplates) {
    res().RegisterTemplate("UI/MainPanel", [](eng::GameObject& root) { root.AddComponent<Probe>(); });
    res().RegisterBytes("Map/Map_0", ToBytes("x"));
    res().Register<Sprite>("Icon/Skin/1", std::make_shared<Sprite>(1));
    eng::Ref<eng::GameObject> tpl(res().LoadTemplate("UI/MainPanel"));
    eng::Ref<eng::GameObject> copy(res().Instantiate("UI/MainPanel"));
    res().LoadTemplate("UI/Gone");

    res().Clear();
    // Destruction takes effect with the next frame, so the Refs are checked after it. The copy
    // lives on because it is independent of its template.
    Frames(1);
    EXPECT_FALSE(tpl);
    EXPECT_TRUE(copy);
    EXPECT_TRUE(engine->storageScene().roots().empty());
    EXPECT_FALSE(res().HasTemplate("UI/MainPanel"));
    EXPECT_EQ(res().LoadTemplate("UI/MainPanel"), nullptr);
    EXPECT_FALSE(res().LoadBytes("Map/Map_0"));
    EXPECT_EQ(res().LoadAsset<Sprite>("Icon/Skin/1"), nullptr);
    // Forgotten reports: a path missing again is reported again.
    res().LoadTemplate("UI/Gone");
    EXPECT_EQ(LogCount("UI/Gone"), 2);
}

TEST_F(ResourcesTest, EngineShutdownDeletesBuiltTemplatesOnce) {
    res().RegisterTemplate("Pool/Pool_Effect", [](eng::GameObject& root) {
        eng::GameObject::Create("Spark", root.transform())->AddComponent<Probe>();
    });
    eng::Ref<eng::GameObject> tpl(res().LoadTemplate("Pool/Pool_Effect"));
    eng::Ref<eng::GameObject> copy(res().Instantiate("Pool/Pool_Effect"));
    engine.reset();
    EXPECT_FALSE(tpl);
    EXPECT_FALSE(copy);
}

TEST_F(ResourcesTest, ReRegisteringReplacesTheTemplate) {
    res().RegisterTemplate("UI/MainPanel", [](eng::GameObject& root) { root.set_tag("old"); });
    // Loading first makes sure a built template exists when the path is registered again, so the
    // test covers its removal and not just a swapped builder.
    eng::Ref<eng::GameObject> old(res().LoadTemplate("UI/MainPanel"));
    res().RegisterTemplate("UI/MainPanel", [](eng::GameObject& root) { root.set_tag("new"); });
    eng::GameObject* fresh = res().LoadTemplate("UI/MainPanel");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->tag(), "new");
    Frames(1);
    EXPECT_FALSE(old);
    EXPECT_EQ(engine->storageScene().roots().size(), 1u);
}

TEST_F(ResourcesTest, ATemplateThatLoadsItselfIsRefused) {
    eng::GameObject* inner = nullptr;
    // The builder asks for its own path while it is still running. The inner call must give null
    // instead of recursing without end, and the outer build then finishes normally.
    res().RegisterTemplate("UI/Loop", [&](eng::GameObject&) { inner = res().Instantiate("UI/Loop"); });
    eng::GameObject* tpl = res().LoadTemplate("UI/Loop");
    ASSERT_NE(tpl, nullptr);
    EXPECT_EQ(inner, nullptr);
    EXPECT_EQ(res().LoadTemplate("UI/Loop"), tpl);
    EXPECT_TRUE(LogContains("loads itself"));
}

}  // namespace
